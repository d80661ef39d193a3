/*
 * Checks how a player profile goes to disk and comes back: its exact text, its encryption, and
 * what loading does with damaged, odd or interrupted saves. A test typically changes the singleton
 * player or edits its JSON, passes that through the PlayerData file and Init or straight to
 * ReplaceProfile, then looks at both the live records and the written document. Two tests instead
 * drive the mission, guide and achievement managers, whose counts live in the same profile. The
 * file and the singleton are shared state, so the order of save, overwrite and Init matters in
 * each case.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/data/data_manager.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

// Both steps return an optional, and value() throws on an empty one, so a missing or undecryptable
// file fails the test here instead of comparing as empty text.
std::string SavedText() {
  return DesCode::DecryptDES(FileTool::ReadAllFile("PlayerData").value(), DesCode::PassWord()).value();
}

// Pins the text itself, not just its meaning, so a change in field order, spacing or number format
// shows up even when the values would still load.
TEST_F(ProfileTest, TheSavedDocumentIsExact) {
  player().SetCoin(150);
  player().playerInfo().rankFightTotal = 150;
  // Widened to double, 0.1f would print as 0.10000000149011612; the expected text is the short
  // form 0.1. In the same way rankFightTotal must keep its .0, while coin, a whole number, has
  // none.
  player().playerInfo().todayOnlineTime = 0.1f;
  player().UnLockMecha(1);
  // The quality is overwritten with 0 after the chip is added. It is expected in the file as the
  // bare number 0, next to an attribute written by its name, HP.
  player().AddChip(5013, ChipQualityType::Epic, ChipPropertyType::HP)->qualityType = static_cast<ChipQualityType>(0);
  ASSERT_TRUE(player().SaveData());
  const std::string text = SavedText();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_TRUE(text.starts_with("{\"playerInfo\":{\"infiniteLevelState\":false,\"playerExp\":0,")) << text;
  EXPECT_NE(text.find("\"rankFightTotal\":150.0,"), std::string::npos);
  EXPECT_NE(text.find("\"todayOnlineTime\":0.1,"), std::string::npos);
  EXPECT_NE(text.find("\"lastChangeJewelTime\":0,\"coin\":150,\"jewel\":"), std::string::npos);
  EXPECT_NE(text.find("\"lastLoginDate\":null"), std::string::npos);
  EXPECT_NE(text.find("\"skillGradeArr\":[1,1,0,0,0],\"grade\":5}"), std::string::npos);
  EXPECT_NE(text.find("\"qualityType\":0,\"attributeType\":\"HP\"}"), std::string::npos);
  const Json json = Json::parse(text);
  std::vector<std::string> keys;
  // The expected list is not alphabetical, so this comparison also needs Json to keep the keys in
  // document order.
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"playerInfo", "characterInfo", "levelInfo", "levelJsonInfo", "propInfo",
                                            "mechaPlanInfo", "guideData", "mechaInfo", "chipInfo", "shopData",
                                            "activityData", "achievementData", "missionData", "guideMissionData"}));
}

TEST_F(ProfileTest, ASaveReadsBackTheSame) {
  player().SetCoin(777);
  player().SetJewel(55);
  player().UnLockMecha(4);
  player().SignInThisDay(3);
  ASSERT_TRUE(player().SaveData());
  const std::string first = SavedText();
  // Init drops the state in memory and reads the file, so the values checked next come from disk.
  player().Init();
  EXPECT_EQ(player().Coin(), 777);
  EXPECT_EQ(player().Jewel(), 55);
  EXPECT_TRUE(player().MechaIsUnLock(4));
  // Saving again without a change must give identical text, which shows that loading neither
  // reorders, drops nor adds anything.
  player().SaveData();
  EXPECT_EQ(SavedText(), first);
}

TEST_F(ProfileTest, EnumNamesReadInAnyCase) {
  Json json = Json::parse(ProfileText(player().playerData));
  // One enum is given as a lower-case name and the other as a number, and both must be read. The
  // record leaves out mechaId, which then takes its default of -1.
  json["chipInfo"]["chipItemList"] = Json::parse(R"([{"itemId":5013,"qualityType":"epic","attributeType":2}])");
  ASSERT_TRUE(player().ReplaceProfile(json.dump()));
  const auto& chip = player().playerData.chipInfo->chipItemList.at(0);
  EXPECT_EQ(chip->qualityType, ChipQualityType::Epic);
  EXPECT_EQ(chip->attributeType, ChipPropertyType::ATK);
  EXPECT_EQ(chip->mechaId, -1);
  // The key is spelled ChapterId here but chapterID in the saved form, so key names must match in
  // any case too. The missing unLockLevelID becomes 1, and the empty record becomes chapter 0.
  json["levelJsonInfo"]["storyLevelInfoList"] = Json::parse(R"([{"ChapterId":2,"difficultType":3},{}])");
  ASSERT_TRUE(player().ReplaceProfile(json.dump()));
  const auto& chapters = player().levelJson().storyLevelInfoList;
  EXPECT_EQ(chapters.at(0)->chapterID, 2);
  EXPECT_EQ(chapters.at(0)->unLockLevelID, 1);
  // Chapter 0 has no table row: it is kept for the file, out of play.
  EXPECT_EQ(chapters.size(), 1u);
  EXPECT_EQ(Json::parse(player().DocumentText())["levelJsonInfo"]["storyLevelInfoList"].at(1)["chapterID"], 0);
}

// Covers five kinds of damage: a file cut in half, one encrypted with another key, a coin of the
// wrong type, a document without playerInfo, and an empty file.
TEST_F(ProfileTest, ABadSaveIsKeptAsideAndTheDefaultTakesOver) {
  player().SetCoin(1);
  player().SaveData();
  // The good text is taken before the loop starts overwriting the file, since the cut and wrongly
  // keyed variants are made from it.
  const std::string good = FileTool::ReadAllFile("PlayerData").value();
  const std::string wrongKey = DesCode::EncryptDES(SavedText(), "otherdev").value();
  const std::string illTyped = DesCode::EncryptDES("{\"playerInfo\":{\"coin\":\"many\"}}", DesCode::PassWord()).value();
  const std::string lacking = DesCode::EncryptDES("{\"characterInfo\":{}}", DesCode::PassWord()).value();
  for (const std::string& bad : {good.substr(0, good.size() / 2), wrongKey, illTyped, lacking, std::string("")}) {
    FileTool::createORwriteFile("PlayerData", bad);
    player().Init();
    // The coin was 1 before the first bad load, so 5000 shows that Init really went to the default
    // and did not keep what was in memory.
    EXPECT_EQ(player().Coin(), 5000) << "the default profile";
    // The rejected bytes must be kept unchanged, and each round's copy replaces the one before it.
    EXPECT_EQ(FileTool::ReadAllFile("PlayerData.broken"), bad);
    EXPECT_TRUE(player().SaveData());
  }
}

// A save from another version, or edited by hand, names what these tables do not have. Its records stay in the
// file, in their places, but out of play, and each current id that no table has gives way to an owned one.
TEST_F(ProfileTest, IdsThatNoTableHasStayInTheFileButOutOfPlay) {
  // The mecha and the chip are added first because the helper below copies a list's first record,
  // and at(0) throws on an empty list.
  player().UnLockMecha(4);
  player().AddChip(5011, ChipQualityType::Common, ChipPropertyType::HP);
  Json json = Json::parse(player().DocumentText());
  // Copies the first record, gives it an unknown id and puts it in front. A loader that moved
  // unknown records to the end would then be caught: the mecha grades go in as 31337, 4 and must
  // come out in that order.
  const auto stranger = [](Json list, const char* key, int id) {
    Json record = list.at(0);
    record[key] = id;
    list.insert(list.begin(), record);
    return list;
  };
  Json& mechas = json["mechaInfo"];
  mechas["mechaGradeInfoList"] = stranger(mechas["mechaGradeInfoList"], "id", 31337);
  mechas["mechaPartsGradeInfoList"] = stranger(mechas["mechaPartsGradeInfoList"], "id", 31337);
  mechas["currentMechaID"] = 31337;
  Json& heroes = json["characterInfo"];
  heroes["characterGradeInfoList"].push_back(Json{{"id", 99}, {"grade", 3}});
  heroes["currentCharacterId"] = 99;
  json["chipInfo"]["chipItemList"] = stranger(json["chipInfo"]["chipItemList"], "itemId", 9999);
  Json& levels = json["levelJsonInfo"];
  levels["storyLevelInfoList"].push_back(Json{{"chapterID", 77}});
  levels["curChapterId"] = 77;
  json["playerInfo"]["playerIconId"] = 500;
  // The checks after every win read an achievement's and a guide mission's target from its row.
  json["achievementData"]["dataList"].push_back(Json{{"id", 9999}, {"curCount", 0}, {"type", 1}, {"level", 1}});
  json["guideMissionData"]["dataList"].push_back(Json{{"id", 9999}, {"curCount", 0}, {"type", 0}});
  // Gift 2 sits beside the unknown 9999, yet the whole list is expected to be emptied. The refresh
  // time is set to a nonzero value so that its reset to 0 can be seen.
  json["shopData"]["limitTimeGiftIdList"] = Json::array({2, 9999});
  json["shopData"]["limitTimeGiftRefreshTime"] = 1773480891;
  FileTool::createORwriteFile("PlayerData", DesCode::EncryptDES(json.dump(), DesCode::PassWord()).value());

  player().Init();
  // Unknown ids do not make a save broken: it is loaded, not put aside for the default.
  EXPECT_FALSE(FileTool::IsFileExists("PlayerData.broken"));
  EXPECT_EQ(player().CurrentMechaID(), 4);
  EXPECT_FALSE(player().MechaIsUnLock(31337));
  EXPECT_EQ(player().playerData.mechaInfo->mechaPartsGradeInfoList.size(), 1u);
  EXPECT_EQ(player().CurrentCharacterId(), 1);
  EXPECT_EQ(player().playerData.chipInfo->chipItemList.size(), 1u);
  EXPECT_FALSE(player().GetStoryLevelIsUnLock(77));
  // This is the sum 1000 + 1 * 100 + 10 + 1, the first level of chapter 1 at difficulty 1, so the
  // current chapter 77 has given way to chapter 1.
  EXPECT_EQ(player().FullLevelId(), 1111);
  EXPECT_EQ(player().playerInfo().playerIconId, 1);
  const auto none = [](const auto& list) { return std::ranges::none_of(list, [](auto& r) { return r->id == 9999; }); };
  EXPECT_TRUE(none(*player().playerData.achievementData->dataList));
  EXPECT_TRUE(none(*player().playerData.guideMissionData->dataList));
  EXPECT_TRUE(player().playerData.shopData->limitTimeGiftIdList->empty()) << "the day's gifts are drawn again";
  EXPECT_EQ(player().playerData.shopData->limitTimeGiftRefreshTime, 0);
  DataManager::Instance().GetTotalProperty();  // What the menu's loading asks first.

  ASSERT_TRUE(player().SaveData());
  const std::string saved = SavedText();
  const Json back = Json::parse(saved);
  // The current id is saved as its fallback, 4, while the unknown records themselves are written
  // back where they stood.
  EXPECT_EQ(back["mechaInfo"]["currentMechaID"], 4);
  EXPECT_EQ(back["mechaInfo"]["mechaGradeInfoList"][0]["id"], 31337);
  EXPECT_EQ(back["mechaInfo"]["mechaGradeInfoList"][1]["id"], 4);
  EXPECT_EQ(back["mechaInfo"]["mechaPartsGradeInfoList"][0]["id"], 31337);
  EXPECT_EQ(back["characterInfo"]["characterGradeInfoList"].back()["grade"], 3);
  EXPECT_EQ(back["chipInfo"]["chipItemList"][0]["itemId"], 9999);
  EXPECT_EQ(back["levelJsonInfo"]["storyLevelInfoList"].back()["chapterID"], 77);
  EXPECT_EQ(back["achievementData"]["dataList"].back()["id"], 9999);
  EXPECT_EQ(back["guideMissionData"]["dataList"].back()["id"], 9999);
  // A second load and save must change nothing, so unknown records are neither lost nor doubled
  // however often the file goes round.
  player().Init();
  ASSERT_TRUE(player().SaveData());
  EXPECT_EQ(SavedText(), saved) << "loaded again, the file is the same";
}

// A server's backup goes through the same check before it replaces the profile, and is saved with its fallbacks.
TEST_F(ProfileTest, ABackupNamingAnUnknownMechaPlaysAStartingOne) {
  Json json = Json::parse(player().DocumentText());
  json["mechaInfo"]["currentMechaID"] = 31337;
  ASSERT_TRUE(player().ReplaceProfile(json.dump()));
  EXPECT_EQ(player().CurrentMechaID(), ToInt(kStarterMechas[0]));
  // The local json still names mecha 31337, since ReplaceProfile did not touch it. The only
  // difference from the first try is the chosen mecha, which must win over the first starter.
  json["playerInfo"]["firstSelectMechaID"] = 7;
  ASSERT_TRUE(player().ReplaceProfile(json.dump()));
  EXPECT_EQ(player().CurrentMechaID(), 7) << "the one chosen at the first start";
  EXPECT_EQ(player().playerData.levelJsonInfo->challengeLevelInfo.bossChallengeMechaID, 1) << "a known one stays";
}

// A story chapter's screen is made of the levels of its reached difficulty, up to its reached level: each names a
// row of the level table, but for the level past the last of a chapter played through.
TEST_F(ProfileTest, AStoryChapterReachedWhereNoLevelIsComesBackToOneThatIs) {
  // The first pair is what the document says, the second what the player must hold after loading.
  struct Case {
    int difficulty, level;
    int heldDifficulty, heldLevel;
  };
  // Difficulty is held within 1 to 5, so 9 becomes 5 and -2 becomes 1, and a level below 1 becomes
  // 1. Level 10 stays, being one past the ninth and meaning the chapter is played through.
  const Case cases[] = {
      {1, 0, 1, 1}, {1, -4, 1, 1}, {9, 3, 5, 3}, {0, 3, 1, 3}, {-2, 0, 1, 1}, {5, 10, 5, 10}, {3, 4, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("difficulty {}, level {}", c.difficulty, c.level));
    Json json = Json::parse(player().DocumentText());
    json["levelJsonInfo"]["storyLevelInfoList"] =
        Json::array({Json{{"chapterID", 1}, {"unLockLevelID", c.level}, {"difficultType", c.difficulty}}});
    ASSERT_TRUE(player().ReplaceProfile(json.dump()));
    const StoryLevelInfo& chapter = *player().GetStoryLevelInfo(1);
    EXPECT_EQ(chapter.difficultType, c.heldDifficulty);
    EXPECT_EQ(chapter.unLockLevelID, c.heldLevel);
    // What the chapter's screen asks first, for its frontier.
    const int frontier = std::min(chapter.unLockLevelID, 9);
    EXPECT_GT(UILevelData::Instance().LineOf(std::to_string(1000 + chapter.difficultType * 100 + 10 + frontier)), 0);
    EXPECT_EQ(Json::parse(player().DocumentText())["levelJsonInfo"]["storyLevelInfoList"][0]["unLockLevelID"],
              c.heldLevel)
        << "saved as it is held";
  }
}

TEST_F(ProfileTest, MutatedSavesLoadOrAreRefusedCleanly) {
  player().UnLockMecha(7);
  player().AddChip(5011, ChipQualityType::Common, ChipPropertyType::HP);
  // Taken once, so each round damages the same valid document and edits do not pile up. The fixed
  // seed below makes a failing round repeatable.
  const std::string text = ProfileText(player().playerData);
  RandomStream random(11);
  // Drawn from JSON punctuation, digits and the letters of null, so that many edits leave text
  // that is nearly valid and gets deep into the loader.
  const std::string noise = "{}[],:\"0123456789.-enull";
  for (int round = 0; round < 1500; ++round) {
    std::string mutated = text;
    const int edits = 1 + random.Range(0, 4);
    for (int e = 0; e < edits; ++e) {
      // The result is used as an index, so this relies on the upper end of Range being exclusive.
      // An erase that runs past the end is simply cut short by std::string.
      const int at = random.Range(0, static_cast<int>(mutated.size()));
      switch (random.Range(0, 3)) {
        case 0:
          mutated[at] = noise[random.Range(0, static_cast<int>(noise.size()))];
          break;
        case 1:
          mutated.erase(at, random.Range(1, 40));
          break;
        default:
          mutated.insert(at, 1, noise[random.Range(0, static_cast<int>(noise.size()))]);
      }
    }
    // The damage is done before encryption, so decryption succeeds and the parser has to deal with
    // it.
    FileTool::createORwriteFile("PlayerData", DesCode::EncryptDES(mutated, DesCode::PassWord()).value());
    player().Init();
    // Whatever was loaded answers the usual questions.
    player().GetPropCount(5011);
    DataManager::Instance().GetTotalProperty();
    ASSERT_TRUE(player().SaveData());
  }
}

TEST_F(ProfileTest, DailyMissionsResetAndRollUp) {
  Clock::Set(DateTime{2027, 1, 1, 9, 0, 0});  // a fresh profile's stamp 0 falls on this day of the year
  MissionCheckManager& missions = MissionCheckManager::Instance();
  missions.Init();
  auto& list = *player().playerData.missionData->missionList;
  ASSERT_EQ(list.size(), static_cast<size_t>(MissionData::Instance().GetDataRow()));
  const int target = MissionData::Instance().GetTargetCount(ToInt(MissionType::ChapterLevel));
  // Two checks beyond the target show that the count is not capped and that the finished state
  // holds.
  for (int i = 0; i < target + 2; ++i) missions.Check(MissionType::ChapterLevel, 1);
  // Mission types count from 1 and the list from 0, hence the subtraction here.
  const auto chapter = list[ToInt(MissionType::ChapterLevel) - 1];
  EXPECT_EQ(chapter->curCount, target + 2);
  EXPECT_EQ(chapter->state, MissionFinishState::Finish);
  // The first record counts finished missions. It must stand at 1 although the chapter mission was
  // checked twice more after reaching its target.
  EXPECT_EQ(list[0]->curCount, 1);
  // Collecting an unfinished mission must leave it as it is; only the finished one moves on to
  // GetAward.
  missions.SetGetState(*list[1]);
  EXPECT_EQ(list[1]->state, MissionFinishState::UnFinish);
  missions.SetGetState(*chapter);
  EXPECT_EQ(chapter->state, MissionFinishState::GetAward);

  // Moves the clock on by 86400 seconds, one day, after which Init must start the counts again.
  Clock::Advance(86400);
  missions.Init();
  EXPECT_EQ((*player().playerData.missionData->missionList)[2]->curCount, 0);
}

TEST_F(ProfileTest, GuideAndAchievementRecordsFollowTheTablesAndAReplacement) {
  GuideMissionCheckManager& guides = GuideMissionCheckManager::Instance();
  AchievementCheckManager& achievements = AchievementCheckManager::Instance();
  auto& guideList = player().playerData.guideMissionData->dataList.Ensure();
  guides.Init();
  achievements.Init();
  const size_t rows = static_cast<size_t>(GuideMissionData::Instance().GetDataRow());
  EXPECT_EQ(guideList.size(), rows);
  auto& achievementList = player().playerData.achievementData->dataList.Ensure();
  const size_t achievementRows = static_cast<size_t>(AchievementData::Instance().GetDataRow());
  // Tables that grew since the records were made: the new rows get records, in row order, with their columns.
  const auto lastAchievement = *achievementList.back();
  guideList.pop_back();
  achievementList.pop_back();
  guides.Init();
  achievements.Init();
  EXPECT_EQ(guideList.size(), rows);
  ASSERT_EQ(achievementList.size(), achievementRows);
  EXPECT_EQ(achievementList.back()->id, lastAchievement.id);
  EXPECT_EQ(achievementList.back()->type, lastAchievement.type);
  EXPECT_EQ(achievementList.back()->level, lastAchievement.level);

  guides.Check(GuideMissionType::BattleGuide, 3);
  // A smaller value after 3 leaves the count at 3, so this guide mission keeps the highest value
  // and does not add up to 4.
  guides.Check(GuideMissionType::BattleGuide, 1);
  EXPECT_EQ(guideList[0]->curCount, 3);
  guides.Check(1113);
  // No achievement check is called here; unlocking the character must raise the count by itself.
  player().UnLockCharacter(ToInt(CharacterType::Tolvi));
  const auto shown = achievements.GetShowAchievement();
  EXPECT_EQ(shown[0]->type, ToInt(AchievementType::Get1StarCharacter));
  EXPECT_EQ(shown[0]->curCount, 1);

  // Looks the list up afresh on each call, since ReplaceProfile puts new records in place, and
  // gives -1 when no such record exists.
  auto wins = [&] {
    for (const auto& record : *player().playerData.achievementData->dataList) {
      if (record->type == ToInt(AchievementType::ChapterLevel)) return record->curCount;
    }
    return -1;
  };
  achievements.Check(AchievementType::ChapterLevel, 1);
  // The text is the player's own, so the values stay the same but the records are new. An index
  // still pointing at the old ones would leave the count at 1 instead of 2.
  ASSERT_TRUE(player().ReplaceProfile(ProfileText(player().playerData)));
  achievements.Check(AchievementType::ChapterLevel, 1);
  EXPECT_EQ(wins(), 2) << "the index follows the new document";
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST_F(ProfileTest, KillingASaveNeverLosesTheLastCompletedOne) {
  RandomStream random(5);
  for (int round = 0; round < 12; ++round) {
    // The child gets its own copy of the player, so its coins never reach the parent's memory; the
    // two share only the files on disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no exit, so the child cannot run on into the rest of the test.
      for (int coin = 0;; ++coin) {
        player().SetCoin(coin);
        player().SaveData();
      }
    }
    // Waits from 1 to about 21 milliseconds, so the kill lands at varying points of a save.
    // SIGKILL cannot be caught, which leaves the child no chance to tidy up.
    usleep(1000 + random.Range(0, 20000));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child to be gone means nothing is still writing when the file is read.
    waitpid(child, &status, 0);
    std::string why;
    const std::optional<std::string> text = FileTool::ReadAllFile("PlayerData");
    ASSERT_TRUE(text);
    const std::optional<std::string> plain = DesCode::DecryptDES(*text, DesCode::PassWord());
    ASSERT_TRUE(plain) << "round " << round;
    // Decrypting is not enough: the text must also parse as a whole profile, since ProfileFromText
    // throws on one it cannot read.
    EXPECT_NO_THROW(ProfileFromText<PlayerDataParam>(*plain));
  }
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// Uses a separate DES implementation, so an error made alike in EncryptDES and DecryptDES, which a
// round trip would hide, is found here.
TEST_F(ProfileTest, OpensslDecryptsTheSavedFileToTheDocument) {
  player().SetCoin(4321);
  ASSERT_TRUE(player().SaveData());
  std::string key;
  // The -K option takes the raw key in hex, two digits a byte. The cast keeps bytes above 0x7f
  // from being formatted as negative numbers.
  for (char c : DesCode::PassWord()) key += fmt::format("{:02x}", static_cast<unsigned char>(c));
  // The options -a -A read base64 on a single line. OpenSSL 3 keeps single DES in its legacy
  // provider, and naming that one means the default must be named as well.
  const std::string command = "openssl enc -d -des-cbc -provider legacy -provider default -a -A -K " + key +
                              " -iv 3C9A41D70B6EF285 -in " + (folder / "PlayerData").string() + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string plain;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) plain.append(buffer, n);
  pclose(pipe);
  // If the tool is absent or rejects the file, its output is empty or incomplete and this
  // comparison fails.
  EXPECT_EQ(plain, ProfileText(player().playerData));
  EXPECT_NE(plain.find("\"coin\":4321"), std::string::npos);
}

}  // namespace
}  // namespace zenth
