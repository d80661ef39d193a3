/*
 * Takes a player profile through the changes a game makes to it: spending, upgrades, level wins,
 * shop purchases, a new day and replacement by a saved document. Each test starts from the
 * fixture's profile and reads results back through the player's getters, its records or its
 * serialized text. Listeners show which changes raise events and in what order. The later tests
 * edit the profile as JSON and load it again, to show what loading repairs and what it refuses.
 */
#include "game/data/player_data.h"

#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "game/core/public_scene_obj.h"
#include "game/data/data_manager.h"
#include "game/data/missions.h"
#include "game/data/tables.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

// An empty object that serves as the owner passed when a test adds an event handler.
class Listener : public Object {};

TEST_F(ProfileTest, TheDefaultProfileIsWhatANewPlayerStartsWith) {
  EXPECT_TRUE(player().CharacterIsUnLock(ToInt(CharacterType::Marek)));
  EXPECT_TRUE(player().playerData.mechaInfo->mechaGradeInfoList.empty());
  EXPECT_EQ(player().CurrentMechaID(), 1);
  // The starting stamina must pay for the first story level at least three times.
  EXPECT_GE(player().Vitality(), 3 * UILevelData::Instance().GetCostStength(1111));
  EXPECT_GT(player().GetPropCount(3011), 0);
  EXPECT_GT(player().GetPropCount(2001), 0);
  EXPECT_EQ(player().playerData.mechaPlanInfo->size(), 5u);
  for (const auto& plans : *player().playerData.mechaPlanInfo) EXPECT_EQ(plans->countList->size(), 10u);
  EXPECT_TRUE(player().playerData.shopData);
  EXPECT_EQ(player().levelJson().challengeLevelInfo.ResetTimes, 1);
}

TEST_F(ProfileTest, CountsRouteByPropIdAndIgnoreIdsOutsideTheirLists) {
  Listener listener;
  std::vector<int> coins;
  player().CoinChangeEvent.Add(&listener, [&](int value) { coins.push_back(value); });
  player().SetCoin(30);
  // SetPropCount adds its argument to the count, so 30 - 50 leaves -20; coins are not stopped at
  // zero. SetCoin replaces the value, and both raise the same event with the new total.
  player().SetPropCount(PropId::Coin, -50);
  EXPECT_EQ(player().Coin(), -20);
  EXPECT_EQ(coins, (std::vector<int>{30, -20}));

  // In 5032 the final digit 2 selects the second entry of the list, index 1.
  player().SetPropCount(5032, 4);  // attribute digit 3 counts in chip_PhysicalDefence
  EXPECT_EQ(player().PropInfo().chip_PhysicalDefence[1], 4);
  EXPECT_EQ(player().GetPropCount(5032), 4);

  std::vector<std::pair<int, int>> plans;
  player().MechaPlanCountChangeEvent.Add(&listener, [&](int add, int id) { plans.push_back({add, id}); });
  // Blueprint ids are 4000 plus the blueprint's number. Number 115 goes to the all-purpose counter
  // and not to a mecha, but the event reports it in the same form.
  player().SetPropCount(4115, 3);
  EXPECT_EQ(player().PropInfo().mechaPlan_AllPowerful, 3);
  player().SetPropCount(4042, 2);
  EXPECT_EQ(player().GetMechaPlanCount(42), 2);
  EXPECT_EQ(plans, (std::vector<std::pair<int, int>>{{3, 115}, {2, 42}}));

  // Comparing the whole serialized profile catches a stray write to any saved field, not just to
  // the count being asked for. The unchanged event list shows that the ignored ids raise nothing
  // either.
  const std::string before = ProfileText(player().playerData);
  for (int id : {2000, 3019, 4001, 4016, 7039, 9001, 5094, 5114, 6004}) {
    EXPECT_EQ(player().GetPropCount(id), 0) << id;
    player().SetPropCount(id, 5);
  }
  EXPECT_EQ(ProfileText(player().playerData), before);
  EXPECT_EQ(plans.size(), 2u);
}

TEST_F(ProfileTest, StaminaStopsAtTheCapButKeepsAStockAboveIt) {
  player().SetVitality(140);
  player().SetPropCount(PropId::Vitality, 30);
  // 140 + 30 would be 170, and the cap holds it at 150.
  EXPECT_EQ(player().Vitality(), 150);
  // The flag is static and lifts the cap for gains made while it is set, so it must be cleared
  // straight after the call.
  PlayerData::cancelMaxVatility = true;
  player().SetPropCount(PropId::Vitality, 50);
  PlayerData::cancelMaxVatility = false;
  EXPECT_EQ(player().Vitality(), 200);
  player().SetPropCount(PropId::Vitality, 10);
  // A stock above the cap neither grows nor gets cut down to 150; spending from it works as usual.
  EXPECT_EQ(player().Vitality(), 200);
  player().SetPropCount(PropId::Vitality, -10);
  EXPECT_EQ(player().Vitality(), 190);
}

TEST_F(ProfileTest, RechargeTellsOfANewVipLevelOnceAndBeforeTheMoney) {
  Listener listener;
  std::vector<std::string> events;
  player().vipLevelChangeEvent.Add(&listener, [&](int lv) { events.push_back("vip" + std::to_string(lv)); });
  player().RechargeMoneyEvent.Add(&listener, [&](float m) { events.push_back("money" + FloatText(m)); });
  player().SetPropCount(PropId::RechargeMoney, 10);
  player().SetPropCount(PropId::RechargeMoney, 5);
  player().SetPropCount(PropId::RechargeMoney, 100);
  // The amounts add up to 10, 15 and 115. The second passes no threshold and gives only a money
  // event, and the third jumps from level 1 to 3 with a single level event.
  EXPECT_EQ(events, (std::vector<std::string>{"vip1", "money10", "money15", "vip3", "money115"}));
  EXPECT_EQ(DataManager::Instance().GetMaxVitality(), 150 + VipData::Instance().GetAddStrengh(3));
}

TEST_F(ProfileTest, JewelsSpentCountForTheWeek) {
  player().SetJewel(1000);
  player().playerInfo().lastChangeJewelTime = static_cast<int>(DateTime{2026, 5, 1}.ToUnix());
  // This count belongs to the older date set above, so the next spending drops it and starts again
  // from 1000 - 900 = 100.
  player().playerInfo().rankJewelWeakly = 999;
  player().SetJewel(900);
  EXPECT_EQ(player().playerInfo().rankJewelWeakly, 100);
  player().SetJewel(850);
  EXPECT_EQ(player().playerInfo().rankJewelWeakly, 150);
  // A gain leaves the weekly count alone; only decreases add to it.
  player().SetJewel(2000);
  EXPECT_EQ(player().playerInfo().rankJewelWeakly, 150);
}

TEST_F(ProfileTest, HeroExpLevelsUpToTheStarCap) {
  const int hero = ToInt(CharacterType::Marek);
  // Reads the exp needed at each level from the table, so the checks below hold when the table's
  // numbers change.
  auto need = [&](int lv) { return static_cast<int>(CharacterPropertyData::GetExp(hero, lv)); };
  auto record = player().GetCharacterGradeInfo(hero);
  record->grade = 9;
  player().SetCharacterGradeInfoExp(hero, need(9));
  EXPECT_EQ(record->grade, 9) << "exp equal to the need gives no level";
  // Leaving level 9 uses up need(9), and need(10) + 5 remains. Level 10 is the cap for the current
  // stars, so the rest is held at one below the next need.
  player().SetCharacterGradeInfoExp(hero, need(9) + need(10) + 5);
  EXPECT_EQ(record->grade, 10);
  EXPECT_EQ(record->exp, need(10) - 1);
  // Adding grades directly obeys the same cap as exp does.
  player().AddCharacterGrade(hero, GradeType::Grade, 5);
  EXPECT_EQ(record->grade, 10);
  player().AddCharacterGrade(hero, GradeType::StarGrade, 9);
  EXPECT_EQ(record->starGrade, CharacterData::Instance().GetMaxStarGrade(hero));
}

TEST_F(ProfileTest, MechaStarsPartsAndSkills) {
  const int mecha = ToInt(MechaType::B1);
  player().UnLockMecha(mecha);
  EXPECT_EQ(player().GetMechaGrade(mecha, GradeType::Grade), 5);
  player().SetMechaStarGrade(mecha, 1);
  // Star grade 1 has the first three skills at grade 1 and leaves the other two at 0.
  EXPECT_EQ(player().GetMechaGradeInfo(mecha)->skillGradeArr, (std::vector<int>{1, 1, 1, 0, 0}));
  // A part starts at star 1, so 3 more give 4; the next 3 would make 7 and stop at 5. The mecha's
  // own star stays at 1, since one raised part does not lift it.
  player().AddMechaPartsGrade(mecha, 2, 3, GradeType::StarGrade);
  EXPECT_EQ(player().GetMechaPartsGrade(mecha, 2, GradeType::StarGrade), 4);
  player().AddMechaPartsGrade(mecha, 2, 3, GradeType::StarGrade);
  EXPECT_EQ(player().GetMechaPartsGrade(mecha, 2, GradeType::StarGrade), 5);
  EXPECT_EQ(player().GetMechaGrade(mecha, GradeType::StarGrade), 1);
  player().AddMechaPartsGrade(mecha, 3, 100, GradeType::Grade);
  EXPECT_EQ(player().GetMechaPartsGrade(mecha, 3, GradeType::Grade), 50);
  // A part at the top grade of 50 has nothing left to buy, so its price is 0. Rows are keyed by
  // mecha * 10 + part.
  EXPECT_EQ(MechaPartsData::Instance().GetGradeUpgradeConsumeCoin(mecha * 10 + 3), 0);
  // Parts start at grade 1, so 22 more give 23, and the price is the row's base figure times 23.
  player().AddMechaPartsGrade(mecha, 4, 22, GradeType::Grade);
  EXPECT_EQ(MechaPartsData::Instance().GetGradeUpgradeConsumeCoin(mecha * 10 + 4),
            23 * MechaPartsData::Instance().GetStrictInt("Grade2UpgradeConsumeCoin", mecha * 10 + 4));
  // Recycling a mecha that is not owned must neither add a record nor remove the one for B1.
  player().RecycleMecha(ToInt(MechaType::C2));
  EXPECT_EQ(player().playerData.mechaInfo->mechaGradeInfoList.size(), 1u);
}

TEST_F(ProfileTest, StoryWinsMoveOnOnlyAtTheReachedDifficulty) {
  auto chapter = player().UnLockStoryChapter(1);
  // RecordLevelWin works on the current level, so type, difficulty, chapter and level have to be
  // set before it.
  auto win = [&](int difficulty, int level) {
    player().SetCurLevelType(ToInt(LevelType::Story));
    player().SetCurDifficulty(difficulty);
    player().SetCurChapterId(1);
    player().SetCurLevelId(level);
    player().RecordLevelWin();
  };
  for (int level = 1; level <= 9; ++level) win(1, level);
  // The ninth win completes the chapter at this difficulty: it moves to the next one, goes back to
  // level 1 and opens chapter 2.
  EXPECT_EQ(chapter->difficultType, 2);
  EXPECT_EQ(chapter->unLockLevelID, 1);
  EXPECT_TRUE(player().GetStoryLevelIsUnLock(2));
  EXPECT_TRUE(player().playerData.guideData->firstAccomplish12Level);
  win(1, 9);  // replaying Simple does not lift Normal
  EXPECT_EQ(chapter->difficultType, 2);
  EXPECT_EQ(chapter->unLockLevelID, 1);
  win(2, 1);
  EXPECT_EQ(chapter->unLockLevelID, 2);
  EXPECT_TRUE(player().GetIsNewLevelInStoryLevel(1212));
  EXPECT_FALSE(player().GetIsNewLevelInStoryLevel(1451)) << "no record for chapter 5";
  // After the leading 1 the digits are difficulty 2, chapter 1 and level 1. The scene id below
  // keeps a 1 in the difficulty place even at difficulty 3, so difficulties share their scenes.
  EXPECT_EQ(player().FullLevelId(), 1211);
  player().SetCurDifficulty(3);
  EXPECT_EQ(player().FullSceneLevelId(), 1111);
}

TEST_F(ProfileTest, AChaptersDifficultyStopsAtHell) {
  auto chapter = player().UnLockStoryChapter(3);
  chapter->difficultType = ToInt(StoryLevelDifficultType::Hell) - 2;
  chapter->unLockLevelID = 6;
  // From two below Hell, the first two calls each go up one step and return true. The third finds
  // the chapter at Hell, returns false and leaves the level at 4.
  EXPECT_TRUE(player().UnLockStoryChapterDifficult(3));
  EXPECT_EQ(chapter->difficultType, ToInt(StoryLevelDifficultType::Hell) - 1);
  EXPECT_EQ(chapter->unLockLevelID, 1);
  EXPECT_TRUE(player().UnLockStoryChapterDifficult(3));
  chapter->unLockLevelID = 4;
  EXPECT_FALSE(player().UnLockStoryChapterDifficult(3));
  EXPECT_EQ(chapter->difficultType, ToInt(StoryLevelDifficultType::Hell));
  EXPECT_EQ(chapter->unLockLevelID, 4);
  EXPECT_FALSE(player().UnLockStoryChapterDifficult(7)) << "a chapter not open";
  // Unlocking a chapter that is already open returns the existing record, so its progress is not
  // reset.
  EXPECT_EQ(player().UnLockStoryChapter(3), chapter);
}

TEST_F(ProfileTest, BossChallengesAndDailyInstances) {
  player().SetCurLevelType(ToInt(LevelType::Challenge));
  ChallengeLevelInfo& c = player().levelJson().challengeLevelInfo;
  for (int level = 1; level <= ChallengeLevelData::Instance().GetDataRow(); ++level) {
    player().SetCurLevelId(level);
    player().RecordLevelWin();
  }
  // Winning the last challenge brings the unlocked level round to 1 again, without using up the
  // reset.
  EXPECT_EQ(c.bossChallengeUnLockLevel, 1);
  EXPECT_EQ(c.ResetTimes, 1);
  EXPECT_TRUE(c.TodayMyProperty);
  EXPECT_TRUE(player().ResetChallengeData(1));
  // There is one reset to spend; the second call finds none left and must not take the count below
  // 0.
  EXPECT_FALSE(player().ResetChallengeData(1));
  EXPECT_EQ(c.ResetTimes, 0);

  EXPECT_FALSE(player().GetInstanceLevelIsUnLock(1));
  // Asking for the record creates it, and that alone unlocks the instance, so the locked state has
  // to be checked first.
  auto instance = player().GetInstanceLevelInfo(1);
  EXPECT_TRUE(player().GetInstanceLevelIsUnLock(1));
  player().SetCurLevelType(ToInt(LevelType::Transcript));
  player().SetCurDifficulty(0);
  player().SetCurChapterId(1);
  player().SetCurLevelId(1);
  player().RecordLevelWin();
  // The win takes one of the three rewarded runs and opens the next level.
  EXPECT_EQ(instance->getRewardTimes, 2);
  EXPECT_EQ(instance->unLockLevelID, 2);
}

TEST_F(ProfileTest, LevelRewards) {
  // Awards are rolled at random, so the bounds are tried repeatedly. The coin count lies from 220
  // up to but not including 440.
  for (int roll = 0; roll < 20; ++roll) {
    const std::vector<PropItemParam> award = UILevelData::Instance().GetAward(1111);
    ASSERT_FALSE(award.empty());
    EXPECT_EQ(award[0].propId, PropId::Coin);
    EXPECT_GE(award[0].count, 220);
    EXPECT_LT(award[0].count, 440);
    for (const PropItemParam& item : award) {
      // The thousands of a prop id give its type, so the division singles out chips and treasure
      // boxes, which this award must not list.
      EXPECT_NE(item.propId / 1000, ToInt(PropType::Chip));
      EXPECT_NE(item.propId / 1000, ToInt(PropType::TreasureBox));
    }
  }
  EXPECT_TRUE(UILevelData::Instance().GetMechaPlane(1111).has_value()) << "the first level always drops a blueprint";
  // Recording three blueprints for today uses up this level's allowance, and the guaranteed drop
  // stops.
  player().RecordMechaPlan(1111, Clock::Now(), 3);
  EXPECT_FALSE(UILevelData::Instance().GetMechaPlane(1111).has_value());
  EXPECT_EQ(player().GetLevelMechaPlanToday(1111), 3);
  EXPECT_TRUE(UILevelData::Instance().GetAward(4000).empty());
  EXPECT_FALSE(UILevelData::Instance().GetMechaPlane(2011).has_value());
  EXPECT_EQ(UILevelData::Instance().GetLevelCount(1, 2, 3), 9);
  for (const PropItemParam& item : UILevelData::Instance().GetAward(3005)) EXPECT_GE(item.count, 0);
}

TEST_F(ProfileTest, ShopAndSignIn) {
  EXPECT_EQ(player().AddRechargeCoinBuyTimes(2, 1), 1);
  EXPECT_EQ(player().AddRechargeCoinBuyTimes(2, 1), 2);
  // A day later the count reads as 0, and the next purchase starts again at 1.
  Clock::Advance(86400);
  EXPECT_EQ(player().GetRechargeCoinBuyTimes(2), 0);
  EXPECT_EQ(player().AddRechargeCoinBuyTimes(2, 1), 1);
  EXPECT_FALSE(player().GetVipGiftPropState(0));
  EXPECT_FALSE(player().GetVipGiftPropState(3));
  player().SetVipGiftPropState(3, true);
  EXPECT_TRUE(player().GetVipGiftPropState(3));
  // The flags live in a list of fixed length, so writing index 11 must be ignored instead of
  // extending it, and reading past the end gives false.
  EXPECT_EQ(player().shopData().vipGiftPropGetList->size(), 10u);
  player().SetVipGiftPropState(11, true);
  EXPECT_FALSE(player().GetVipGiftPropState(11));
  EXPECT_FALSE(player().GetVipAdditionPropState(40));
  EXPECT_TRUE(player().IsBigGiftTimeLeft());
  // Day 5 is signed after day 7 but must appear before it, since the list is kept in order of day.
  for (int day : {1, 2, 7, 5}) player().SignInThisDay(day);
  std::vector<int> days;
  for (const auto& sign : *player().playerInfo().monthSignInfoList) days.push_back(sign->id);
  EXPECT_EQ(days, (std::vector<int>{1, 2, 5, 7}));
  // An unreadable stored date counts as not signed in, instead of raising an error.
  player().playerInfo().lastMonthSignDate = Nullable<std::string>(std::string("not a date"));
  EXPECT_FALSE(player().IsSignMonthInDay(Clock::Now()));
  player().playerInfo().lastMonthSignDate = Nullable<std::string>(Clock::Now().ToString());
  EXPECT_TRUE(player().IsSignMonthInDay(Clock::Now()));
  player().SetGuideState(true);
  EXPECT_TRUE(player().playerData.guideData->firstUnlockChip);
  EXPECT_FALSE(player().playerData.guideData->firstPvpGuide);
}

TEST_F(ProfileTest, RecordsOutliveTheListGrowingAndTheProfileBeingReplaced) {
  auto chip = player().AddChip(5013, ChipQualityType::Epic, ChipPropertyType::HP);
  ChipItemDataParam* address = chip.get();
  // A hundred more chips force the list to reallocate. It holds shared pointers, so the first
  // record keeps its address and the pointer held here stays valid.
  for (int i = 0; i < 100; ++i) player().AddChip(5021, ChipQualityType::Common, ChipPropertyType::ATK);
  EXPECT_EQ(player().playerData.chipInfo->chipItemList[0].get(), address);
  chip->level = 3;
  // The text is taken at level 3. The later change to 4 reaches only the old record, which is how
  // the test tells the two apart.
  const std::string saved = ProfileText(player().playerData);
  EXPECT_TRUE(player().ReplaceProfile(saved));
  chip->level = 4;  // the old record is still alive, though no longer the profile's
  EXPECT_EQ(player().playerData.chipInfo->chipItemList[0]->level, 3);
}

TEST_F(ProfileTest, ADownloadThatIsNoProfileChangesNothing) {
  player().SetCoin(1234);
  // The cases are no text, objects without usable player data, an array, a coin of the wrong type
  // and broken JSON. Each must be refused before the live profile is altered, as the coin check
  // afterwards shows.
  for (const char* text : {"", "{}", "[1,2]", "{\"playerInfo\":{}}", "{\"playerInfo\":{\"coin\":\"x\"}}", "nul"}) {
    EXPECT_FALSE(player().ReplaceProfile(text)) << text;
  }
  EXPECT_EQ(player().Coin(), 1234);
  Json partial = Json::parse(ProfileText(player().playerData));
  // A section that is null and one that is left out are both accepted and filled in with a fresh
  // record.
  partial["shopData"] = nullptr;
  partial["missionData"] = nullptr;
  partial.erase("levelInfo");
  ASSERT_TRUE(player().ReplaceProfile(partial.dump()));
  EXPECT_TRUE(player().playerData.shopData);
  EXPECT_TRUE(player().playerData.missionData);
  EXPECT_TRUE(player().playerData.levelInfo);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST_F(ProfileTest, ANewDayStartsTheDailyCountsAgain) {
  EXPECT_EQ(PublicSceneObj::profile, &player());
  // The values set here differ from what a new day gives, so the checks below cannot pass by
  // accident.
  player().GetInstanceLevelInfo(1)->getRewardTimes = 0;
  player().GetInstanceLevelInfo(2)->unLockLevelID = 3;
  player().SetPropCount(PropId::RechargeMoney, 30);
  player().SetVipGiftPropState(player().vipLevel(), true);
  player().playerInfo().surplusRecoverTimes = 0;
  player().StartLoginDay();
  EXPECT_EQ(player().GetInstanceLevelInfo(1)->getRewardTimes, 3);
  EXPECT_EQ(player().GetInstanceLevelInfo(2)->unLockLevelID, 1);
  EXPECT_FALSE(player().GetVipGiftPropState(player().vipLevel()));
  // The daily allowance is one, plus what the VIP level adds.
  EXPECT_EQ(player().playerInfo().surplusRecoverTimes, VipData::Instance().GetAddDailyStrenRe(player().vipLevel()) + 1);
  // Empty date texts are stored as absent, not as empty strings, which the last check relies on.
  player().SetDates({"", Clock::Now().ToString(), ""});
  EXPECT_EQ(player().GetDates().lastLoginDate, Clock::Now().ToString());
  EXPECT_FALSE(player().playerInfo().lastQuitDate);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST_F(ProfileTest, ListsMadeAtOneLengthAreBroughtBackToIt) {
  Json json = Json::parse(ProfileText(player().playerData));
  // Each list is given shorter than its working length. The present entries must keep their
  // places, and the padded ones read as 0.
  json["shopData"]["summonLastTimeStameList"] = Json::parse("[7]");
  json["shopData"]["rechargeCoinBuyTimesList"] = Json::parse("[1,2]");
  // The purchase counts hold only for the day of this stamp; without the current time they would
  // read as 0 and hide the stored 2.
  json["shopData"]["rechargeCoinBuyTimeStamp"] = static_cast<std::int64_t>(Clock::UnixSeconds());
  json["activityData"]["bigGiftBuyTimeStampList"] = Json::parse("[5]");
  json["activityData"]["oneByOneGiftTimeStampList"] = Json::array();
  ASSERT_TRUE(player().ReplaceProfile(json.dump()));
  EXPECT_EQ(player().GetSummonLastTimeStamp(1), 7);
  EXPECT_EQ(player().GetSummonLastTimeStamp(4), 0);
  EXPECT_EQ(player().GetRechargeCoinBuyTimes(2), 2);
  EXPECT_EQ(player().GetRechargeCoinBuyTimes(6), 0);
  EXPECT_EQ(player().GetBigGiftBuyTimeStamp(2), 0);
  EXPECT_TRUE(player().IsBigGiftTimeLeft());
  EXPECT_EQ(player().GetOnebyOneBuyTimeStamp(4), 0);
}

TEST_F(ProfileTest, AMechaWithoutItsPartsGetsThemAsItsUnlockMakesThem) {
  // A mecha given by a document without its parts record fought with the hero's stats alone.
  const int mecha = ToInt(MechaType::A1);
  player().UnLockMecha(mecha);
  // Taken before the parts are removed, as the figure the reloaded profile has to reach.
  const MechaTotalProperty unlocked = DataManager::Instance().GetMechaProperty(mecha);
  Json json = Json::parse(ProfileText(player().playerData));
  json["mechaInfo"]["mechaPartsGradeInfoList"] = Json::array();
  ASSERT_TRUE(player().ReplaceProfile(json.dump()));
  EXPECT_TRUE(player().MechaPartsIsUnLock(mecha));
  EXPECT_EQ(player().GetMechaGrade(mecha, GradeType::StarGrade), 1);
  // Rules out the case where both sides match only because they are empty.
  EXPECT_GT(unlocked.Hp, 0);
  EXPECT_EQ(DataManager::Instance().GetMechaProperty(mecha), unlocked);
}

}  // namespace
}  // namespace zenth
