/*
 * Defines the records that make up a player's saved progress, from the account and the owned units
 * to shop and mission state. Item records are gathered in RecordList members of section records,
 * and PlayerDataParam at the end holds the sections, so a type is complete and registered before
 * the record that contains it. The lists in RECORD name what belongs to the document, while the
 * balances and the mecha grade are added by the hooks in profile.cpp. profile_ids::Check walks the
 * same tree, takes records without a table row out of several lists and repairs current ids;
 * WithWithheld puts those records back at their old positions in a copy.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/reflect.h"
#include "game/data/ids.h"
#include "game/data/mecha_total_property.h"
#include "game/data/profile_json.h"

// The saved profile: one JSON document whose keys are these fields' names, letter for letter.

namespace zenth {

// A type wrapped in Nullable below has one such line, placed before the record that uses it. The
// types here are shared by several records or come from another header; the others are registered
// right after their own definition.
PROFILE_NULLABLE(std::string);
PROFILE_NULLABLE(std::vector<int>);
PROFILE_NULLABLE(std::vector<Flag>);
PROFILE_NULLABLE(std::vector<std::int64_t>);
PROFILE_NULLABLE(MechaTotalProperty);

struct OnlineGiftInfo {
  int id = 0;
  bool isTickEnd = false;
  RECORD(OnlineGiftInfo, FIELDS(id, isTickEnd));
};
// A record kept in a RecordList needs this line, and a further one for the list itself when the
// list is also Nullable. Elements are reached through a pointer-like handle that can be null,
// which is why Check tests an element before it reads the id.
PROFILE_LIST(OnlineGiftInfo);
PROFILE_NULLABLE(RecordList<OnlineGiftInfo>);

struct MonthSignInfo {
  /// The day of the month.
  int id = 0;
  bool isSign = false;
  RECORD(MonthSignInfo, FIELDS(id, isSign));
};
PROFILE_LIST(MonthSignInfo);
PROFILE_NULLABLE(RecordList<MonthSignInfo>);

/// The account: currencies, level, sign-in, gifts and rank values.
struct PlayerInfoParam {
  bool infiniteLevelState = false;
  int playerExp = 0;
  int playerLevel = 0;
  std::string nickName;
  // The default is also the fallback: Check takes it from a fresh PlayerInfoParam when the saved
  // icon has no table row, so changing it changes both.
  int playerIconId = 1;
  // Check falls back on this mecha when the current one has no table row and no mecha is owned,
  // provided that this id has a row itself.
  int firstSelectMechaID = 0;
  int normalSummonProp = 0;
  int legendSummonProp = 0;
  bool isFirstEnterGame = true;
  int dailySignIndex = 0;
  Nullable<std::string> lastDailySignDate;
  int monthSignIndex = 0;
  Nullable<std::string> lastMonthSignDate;
  Nullable<std::vector<int>> monthSignBoxInfoList;
  Nullable<std::string> firstEnterDate;
  float todayOnlineTime = 0;
  Nullable<RecordList<OnlineGiftInfo>> onlineGiftGetState;
  Nullable<RecordList<MonthSignInfo>> monthSignInfoList;
  Nullable<std::vector<Flag>> dailyGiftGetStateList;
  Nullable<std::string> lastDailyGiftDate;
  Nullable<std::string> lastLoginDate;
  Nullable<std::string> lastQuitDate;
  int surplusRecoverTimes = 1;
  bool testPropertyToggle = false;
  // The inner braces build a property set, so a new account starts with a value here. Plain empty
  // braces would initialise the Nullable itself instead. TodayMyProperty in ChallengeLevelInfo is
  // declared without such a value.
  Nullable<MechaTotalProperty> totalProperty{MechaTotalProperty{}};
  bool isFirstRecharge = false;
  bool isGetFirstRechargeAward = false;
  int rankJewelWeakly = 0;
  float rankFightMecha = 0;
  float rankFightTotal = 0;
  float pvpRank = 0;
  int lastChangeJewelTime = 0;

  /// The balances exist in memory only as encrypted text; the document carries them as plain numbers.
  int coin() const { return Read(_des_Coin); }
  // A getter decrypts and parses anew on each call and throws when the stored text cannot be read,
  // so keep the result in a local variable where it is used repeatedly.
  int jewel() const { return Read(_des_Jewel); }
  int zentharToken() const { return Read(_des_ZentharToken); }
  int vitality() const { return Read(_des_Vitality); }
  // A setter replaces the whole balance and does no range check. Adding is therefore a read and a
  // write: with 100 coins, SetCoin(coin() + 50) stores the encrypted text of 150.
  void SetCoin(int value) { _des_Coin = Write(value); }
  void SetJewel(int value) { _des_Jewel = Write(value); }
  void SetZentharToken(int value) { _des_ZentharToken = Write(value); }
  void SetVitality(int value) { _des_Vitality = Write(value); }

  // The four balances are left out on purpose: listing the private strings would put encrypted
  // text into the document, where the hook in profile.cpp expects whole numbers under the plain
  // names. A new ordinary field has to be added both above and here.
  RECORD(PlayerInfoParam,
         FIELDS(infiniteLevelState, playerExp, playerLevel, nickName, playerIconId, firstSelectMechaID,
                normalSummonProp, legendSummonProp, isFirstEnterGame, dailySignIndex, lastDailySignDate, monthSignIndex,
                lastMonthSignDate, monthSignBoxInfoList, firstEnterDate, todayOnlineTime, onlineGiftGetState,
                monthSignInfoList, dailyGiftGetStateList, lastDailyGiftDate, lastLoginDate, lastQuitDate,
                surplusRecoverTimes, testPropertyToggle, totalProperty, isFirstRecharge, isGetFirstRechargeAward,
                rankJewelWeakly, rankFightMecha, rankFightTotal, pvpRank, lastChangeJewelTime));

 private:
  static int Read(const std::string& text);
  static std::string Write(int value);

  // Empty until the first setter call, which Read takes as 0. Code outside the class can reach
  // them through the getters and setters alone.
  std::string _des_Coin, _des_Jewel, _des_ZentharToken, _des_Vitality;
};
PROFILE_NULLABLE(PlayerInfoParam);

/// One owned hero.
struct CharacterGradeInfo {
  int id = 0;
  int grade = 0;
  int starGrade = 0;
  // Written with parentheses to get kSkillSlotCount zeros. Braces around the same two values would
  // make a list of just two elements, the count and a 0.
  std::vector<int> skillGradeList = std::vector<int>(kSkillSlotCount, 0);
  int exp = 0;
  RECORD(CharacterGradeInfo, FIELDS(id, grade, starGrade, skillGradeList, exp));
};
PROFILE_LIST(CharacterGradeInfo);
PROFILE_NULLABLE(RecordList<CharacterGradeInfo>);

struct CharacterInfoParam {
  // Check tests this id against the hero table, not against the owned list. An id without a row is
  // replaced by the first owned hero, or by CharacterType::Marek when none is owned; a known id
  // stays even if that hero is not in the list.
  int currentCharacterId = 0;
  Nullable<RecordList<CharacterGradeInfo>> characterGradeInfoList;
  RECORD(CharacterInfoParam, FIELDS(currentCharacterId, characterGradeInfoList));
};
PROFILE_NULLABLE(CharacterInfoParam);

struct LevelMechaPlanInfoItemParam {
  int levelId = 0;
  int planeCount = 0;
  std::int64_t timeStamp = 0;
  RECORD(LevelMechaPlanInfoItemParam, FIELDS(levelId, planeCount, timeStamp));
};
PROFILE_LIST(LevelMechaPlanInfoItemParam);

struct LevelInfo {
  RecordList<LevelMechaPlanInfoItemParam> planInfoItemList;
  RECORD(LevelInfo, FIELDS(planInfoItemList));
};
PROFILE_NULLABLE(LevelInfo);

struct StoryLevelInfo {
  int chapterID = 0;
  // Counted from 1. Check raises a smaller value to 1 but sets no upper limit, because one past
  // the last level marks a chapter played through at the last difficulty.
  int unLockLevelID = 1;
  // When the chapter has no levels at this difficulty, Check clamps the value between Simple and
  // Hell and steps down to the nearest difficulty that has some, ending at Simple. A saved Hell in
  // a chapter with only Simple levels becomes Simple.
  int difficultType = 1;
  RECORD(StoryLevelInfo, FIELDS(chapterID, unLockLevelID, difficultType));
};
PROFILE_LIST(StoryLevelInfo);

// Check looks at the chapter id of these records alone; the level and difficulty repair of the
// story chapters is not applied here.
struct InstanceLevelInfo {
  int chapterID = 0;
  int unLockLevelID = 1;
  int getRewardTimes = 3;
  RECORD(InstanceLevelInfo, FIELDS(chapterID, unLockLevelID, getRewardTimes));
};
PROFILE_LIST(InstanceLevelInfo);

struct ChallengeLevelInfo {
  // Ids without a table row are replaced by the current hero and mecha, which Check has repaired
  // beforehand. Its order of sections matters for that reason.
  int bossChallengeCharacterID = 1;
  int bossChallengeMechaID = 1;
  int bossChallengeUnLockLevel = 1;
  Nullable<MechaTotalProperty> TodayMyProperty;
  int ResetTimes = 1;
  RECORD(ChallengeLevelInfo,
         FIELDS(bossChallengeCharacterID, bossChallengeMechaID, bossChallengeUnLockLevel, TodayMyProperty, ResetTimes));
};

struct LevelJsonParam {
  // Check accepts 0 up to LevelType::PVP. Any other kind, or a story chapter that has no row,
  // resets all four choices together to the first story level at Simple difficulty. Chapter 0 is
  // let through for a story level although it is no table row.
  int curLevelType = 0;
  int curDifficulty = 1;
  int curChapterId = 0;
  int curLevelId = 0;
  RecordList<StoryLevelInfo> storyLevelInfoList;
  RecordList<InstanceLevelInfo> instanceLevelInfoList;
  ChallengeLevelInfo challengeLevelInfo;
  RECORD(LevelJsonParam, FIELDS(curLevelType, curDifficulty, curChapterId, curLevelId, storyLevelInfoList,
                                instanceLevelInfoList, challengeLevelInfo));
};
PROFILE_NULLABLE(LevelJsonParam);

/// Item counts. Count lists are indexed by quality or number minus 1.
struct PropInfoParam {
  int pvpTicket = 5;
  int tickReTS = 0;
  // The lists in this record start empty, not filled with zeros, so the length has to be checked
  // before indexing. Quality 3 sits at index 2 and needs at least three entries.
  std::vector<int> expCore;
  std::vector<int> vitalityRecover;
  int mopUpTicket = 0;
  std::vector<int> characterImprovementTicket;
  std::vector<int> mechaRemouldTicket;
  int character_StarUpgradeMaterial = 0;
  int character_PassiveSkillMaterial = 0;
  std::vector<int> mechaExpMaterial_Strength;
  std::vector<int> mechaExpMaterial_Agility;
  // The capital M is part of the saved key, as is the capital C of Chip_Hp below. Evening out the
  // case would make the code look for a different key in existing profiles.
  std::vector<int> MechaExpMaterial_Energy;
  int mechaExpMaterial_AllPowerful = 0;
  int mechaPlan_AllPowerful = 0;
  std::vector<int> Chip_Hp;
  std::vector<int> chip_ATK;
  std::vector<int> chip_PhysicalDefence;
  std::vector<int> chip_EnergyDefence;
  std::vector<int> chip_Critical;
  std::vector<int> chip_CriticalDamage;
  std::vector<int> chip_PhysicalPenetrate;
  std::vector<int> chip_EnergyPenetrate;
  int treasureBox_Exp = 0;
  int treasureBox_Material = 0;
  int treasureBox_Chip = 0;
  int vitalityRecover_Low = 0;
  int vitalityRecover_Mid = 0;
  int vitalityRecover_High = 0;
  int normalSummonCount = 1;
  int legendSummonCount = 1;
  RECORD(PropInfoParam,
         FIELDS(pvpTicket, tickReTS, expCore, vitalityRecover, mopUpTicket, characterImprovementTicket,
                mechaRemouldTicket, character_StarUpgradeMaterial, character_PassiveSkillMaterial,
                mechaExpMaterial_Strength, mechaExpMaterial_Agility, MechaExpMaterial_Energy,
                mechaExpMaterial_AllPowerful, mechaPlan_AllPowerful, Chip_Hp, chip_ATK, chip_PhysicalDefence,
                chip_EnergyDefence, chip_Critical, chip_CriticalDamage, chip_PhysicalPenetrate, chip_EnergyPenetrate,
                treasureBox_Exp, treasureBox_Material, treasureBox_Chip, vitalityRecover_Low, vitalityRecover_Mid,
                vitalityRecover_High, normalSummonCount, legendSummonCount));
};
PROFILE_NULLABLE(PropInfoParam);

/// Blueprints of one part type, by mecha type minus 1.
struct MechaPlanInfoParam {
  // Two tests come before a read: the list may be null, and it may be too short. Mecha type 3 is
  // countList[2].
  Nullable<std::vector<int>> countList;
  RECORD(MechaPlanInfoParam, FIELDS(countList));
};
PROFILE_LIST(MechaPlanInfoParam);
PROFILE_NULLABLE(RecordList<MechaPlanInfoParam>);

struct GuideDataParam {
  int guideId = 0;
  bool firstBattleGuide = false;
  bool firstEnterHomePanelGuide = false;
  bool firstAccomplish12Level = false;
  bool firstMechaPartsImprovement = false;
  bool firstMechaImprovement = false;
  bool firstCharacterUpgrade = false;
  bool firstEnterAchievementPanel = false;
  bool firstCharacterImprovement = false;
  bool firstMechaSkillUpgrade = false;
  bool firstUnlockChip = false;
  bool firstBossChallenge = false;
  bool firstInstanceGuide = false;
  bool firstPvpGuide = false;
  bool enterLv3Guide = false;
  RECORD(GuideDataParam, FIELDS(guideId, firstBattleGuide, firstEnterHomePanelGuide, firstAccomplish12Level,
                                firstMechaPartsImprovement, firstMechaImprovement, firstCharacterUpgrade,
                                firstEnterAchievementPanel, firstCharacterImprovement, firstMechaSkillUpgrade,
                                firstUnlockChip, firstBossChallenge, firstInstanceGuide, firstPvpGuide, enterLv3Guide));
};
PROFILE_NULLABLE(GuideDataParam);

struct MechaGradeInfo {
  int id = 0;
  int starGrade = 0;
  // Five slots, the first two already at grade 1. These braces list the elements themselves,
  // unlike the counted vectors of the parts record below.
  std::vector<int> skillGradeArr{1, 1, 0, 0, 0};
  // `grade`, the sum of the part grades, is written by `MechaInfo` and never read.
  RECORD(MechaGradeInfo, FIELDS(id, starGrade, skillGradeArr));
};
PROFILE_LIST(MechaGradeInfo);

// The three arrays run in parallel: index i is the same part in each, and each starts with
// kMechaPartsCount zeros. The sum of the first array becomes the grade written for the mecha with
// the same id, so two records with one id would count only the first.
struct MechaPartsGradeInfo {
  int id = 0;
  std::vector<int> mechaPartsGradeArr = std::vector<int>(kMechaPartsCount, 0);
  std::vector<int> mechaPartsStarGradeArr = std::vector<int>(kMechaPartsCount, 0);
  std::vector<int> mechaPartsExpArr = std::vector<int>(kMechaPartsCount, 0);
  RECORD(MechaPartsGradeInfo, FIELDS(id, mechaPartsGradeArr, mechaPartsStarGradeArr, mechaPartsExpArr));
};
PROFILE_LIST(MechaPartsGradeInfo);

struct MechaInfo {
  // Falls back, when it has no table row, on the first owned mecha, then on firstSelectMechaID,
  // then on the first starter mecha. The repaired value also serves as the fallback for the boss
  // challenge.
  int currentMechaID = 0;
  // Linked to the parts list by id, so the two may differ in order. Check filters both with the
  // same table test, which takes a mecha and its parts out together.
  RecordList<MechaGradeInfo> mechaGradeInfoList;
  RecordList<MechaPartsGradeInfo> mechaPartsGradeInfoList;
  std::vector<int> challengeUsedMechaIdList;
  Nullable<std::string> lastClearUsedMechaDate;
  bool mechaUsedToggle = false;
  RECORD(MechaInfo, FIELDS(currentMechaID, mechaGradeInfoList, mechaPartsGradeInfoList, challengeUsedMechaIdList,
                           lastClearUsedMechaDate, mechaUsedToggle));
};
PROFILE_NULLABLE(MechaInfo);

struct ChipItemDataParam {
  // The id that Check looks up in the chip table; a chip without a row is set aside whole, with
  // its level, exp and mechaId.
  int itemId = 0;
  int level = 0;
  bool isLock = false;
  int exp = 0;
  int mechaId = -1;
  int sellPrice = 0;
  // The empty braces value-initialise both members, so a new chip does not start with
  // indeterminate values.
  ChipQualityType qualityType{};
  ChipPropertyType attributeType{};
  RECORD(ChipItemDataParam, FIELDS(itemId, level, isLock, exp, mechaId, sellPrice, qualityType, attributeType));
};
PROFILE_LIST(ChipItemDataParam);

struct ChipInfoParam {
  int curExploreId = 1;
  RecordList<ChipItemDataParam> chipItemList;
  RECORD(ChipInfoParam, FIELDS(curExploreId, chipItemList));
};
PROFILE_NULLABLE(ChipInfoParam);

struct ShopGiftBuyItemParam {
  int id = 0;
  int buyCount = 0;
  RECORD(ShopGiftBuyItemParam, FIELDS(id, buyCount));
};
PROFILE_LIST(ShopGiftBuyItemParam);
PROFILE_NULLABLE(RecordList<ShopGiftBuyItemParam>);

struct ShopDataParam {
  Nullable<std::vector<std::int64_t>> summonLastTimeStameList;
  Nullable<RecordList<ShopGiftBuyItemParam>> superGiftData;
  Nullable<RecordList<ShopGiftBuyItemParam>> limitGiftBuyTimesData;
  // One id without a table row discards the whole list: with ids 4 and 9, where 9 has no row, 4
  // goes as well. The refresh time is set to 0 in the same step so that the gifts are drawn again,
  // and the two should be changed together.
  Nullable<std::vector<int>> limitTimeGiftIdList;
  std::int64_t limitTimeGiftRefreshTime = 0;
  Nullable<std::vector<int>> rechargeCoinBuyTimesList;
  std::int64_t rechargeCoinBuyTimeStamp = 0;
  float rechargeMoney = 0;
  Nullable<std::vector<Flag>> vipAddtionPropGetList;
  Nullable<std::vector<Flag>> vipGiftPropGetList;
  /// Derived from `rechargeMoney` by `PlayerData`; written last, as the property it is.
  int vipLevel = 0;
  RECORD(ShopDataParam, FIELDS(summonLastTimeStameList, superGiftData, limitGiftBuyTimesData, limitTimeGiftIdList,
                               limitTimeGiftRefreshTime, rechargeCoinBuyTimesList, rechargeCoinBuyTimeStamp,
                               rechargeMoney, vipAddtionPropGetList, vipGiftPropGetList, vipLevel));
};
PROFILE_NULLABLE(ShopDataParam);

struct ActivityDataParam {
  std::int64_t planMonthCardBuyTimeStamp = 0;
  int planMonthCardGetTimes = 0;
  std::int64_t planMonthCardGetTimeStamp = 0;
  std::int64_t jewelMonthCardBuyTimeStamp = 0;
  int jewelMonthCardGetTimes = 0;
  std::int64_t jewelMonthCardGetTimeStamp = 0;
  Nullable<std::vector<int>> bigGiftBuyTimeStampList;
  Nullable<std::vector<int>> oneByOneGiftTimeStampList;
  bool isBuyTupoGift = false;
  bool hasGetSummerGift = false;
  RECORD(ActivityDataParam,
         FIELDS(planMonthCardBuyTimeStamp, planMonthCardGetTimes, planMonthCardGetTimeStamp, jewelMonthCardBuyTimeStamp,
                jewelMonthCardGetTimes, jewelMonthCardGetTimeStamp, bigGiftBuyTimeStampList, oneByOneGiftTimeStampList,
                isBuyTupoGift, hasGetSummerGift));
};
PROFILE_NULLABLE(ActivityDataParam);

// Three distinct types with the same numbers, so the state of one kind of record cannot be
// assigned to another without a conversion.
ENUM(AchievementState, UnFinish = 0, Finish = 1, GetAward = 2);
ENUM(MissionFinishState, UnFinish = 0, Finish = 1, GetAward = 2);
ENUM(GuideMissionState, UnFinish = 0, Finish = 1, GetAward = 2);

struct AchievementItemDataParam {
  // Has to name a row of the achievement table, since the checks after a win read the target from
  // there. Records without a row are put aside and return at their old index in the copy made by
  // WithWithheld.
  int id = 0;
  int curCount = 0;
  int type = 0;
  int level = 0;
  AchievementState state = AchievementState::UnFinish;
  RECORD(AchievementItemDataParam, FIELDS(id, curCount, type, level, state));
};
PROFILE_LIST(AchievementItemDataParam);
PROFILE_NULLABLE(RecordList<AchievementItemDataParam>);

struct AchievementJsonDataParam {
  std::int64_t startTimeStamp = 0;
  Nullable<RecordList<AchievementItemDataParam>> dataList;
  RECORD(AchievementJsonDataParam, FIELDS(startTimeStamp, dataList));
};
PROFILE_NULLABLE(AchievementJsonDataParam);

struct MissionItemDataParam {
  int id = 0;
  int curCount = 0;
  MissionFinishState state = MissionFinishState::UnFinish;
  RECORD(MissionItemDataParam, FIELDS(id, curCount, state));
};
PROFILE_LIST(MissionItemDataParam);
PROFILE_NULLABLE(RecordList<MissionItemDataParam>);

struct MissionJsonDataParam {
  std::int64_t refreshTimeStamp = 0;
  // Check does not filter this list, unlike those of achievements and guide missions, so an id
  // found here may have no table row.
  Nullable<RecordList<MissionItemDataParam>> missionList;
  RECORD(MissionJsonDataParam, FIELDS(refreshTimeStamp, missionList));
};
PROFILE_NULLABLE(MissionJsonDataParam);

struct GuideMissionItemDataParam {
  int id = 0;
  int curCount = 0;
  int type = 0;
  GuideMissionState state = GuideMissionState::UnFinish;
  RECORD(GuideMissionItemDataParam, FIELDS(id, curCount, type, state));
};
PROFILE_LIST(GuideMissionItemDataParam);
PROFILE_NULLABLE(RecordList<GuideMissionItemDataParam>);

struct GuideMissionJsonParam {
  std::int64_t startTimeStamp = 0;
  Nullable<RecordList<GuideMissionItemDataParam>> dataList;
  RECORD(GuideMissionJsonParam, FIELDS(startTimeStamp, dataList));
};
PROFILE_NULLABLE(GuideMissionJsonParam);

/// The root of the profile document.
struct PlayerDataParam {
  // Sections are Nullable and have to be tested before use, as Check does. WithWithheld changes a
  // copy of a section and then replaces the section in its own document, so the one in play keeps
  // its shortened lists.
  Nullable<PlayerInfoParam> playerInfo;
  Nullable<CharacterInfoParam> characterInfo;
  Nullable<LevelInfo> levelInfo;
  Nullable<LevelJsonParam> levelJsonInfo;
  Nullable<PropInfoParam> propInfo;
  Nullable<RecordList<MechaPlanInfoParam>> mechaPlanInfo;
  // This section and the next two start with a default value, while the others are declared
  // without one.
  Nullable<GuideDataParam> guideData{GuideDataParam{}};
  Nullable<MechaInfo> mechaInfo{MechaInfo{}};
  Nullable<ChipInfoParam> chipInfo{ChipInfoParam{}};
  Nullable<ShopDataParam> shopData;
  Nullable<ActivityDataParam> activityData;
  Nullable<AchievementJsonDataParam> achievementData;
  Nullable<MissionJsonDataParam> missionData;
  Nullable<GuideMissionJsonParam> guideMissionData;
  RECORD(PlayerDataParam,
         FIELDS(playerInfo, characterInfo, levelInfo, levelJsonInfo, propInfo, mechaPlanInfo, guideData, mechaInfo,
                chipInfo, shopData, activityData, achievementData, missionData, guideMissionData));
};

/// A (prop id, count) pair: the element of every reward and cost list.
struct PropItemParam {
  int propId = 1;
  int count = 0;
  // Compares both members: (2, 10) equals (2, 10) but not (2, 5), so it does not tell whether two
  // entries merely name the same prop.
  bool operator==(const PropItemParam&) const = default;
  RECORD(PropItemParam, FIELDS(propId, count));
};

}  // namespace zenth
