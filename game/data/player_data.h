#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/signal.h"
#include "game/core/daily_reset.h"
#include "game/data/ids.h"
#include "game/data/json_data.h"
#include "game/data/profile.h"
#include "game/data/profile_ids.h"

namespace zenth {

/// The player's profile: the saved document, every operation on it with its caps, and the change signals that
/// screens follow. Nothing here saves by itself; callers save after the changes that must last.
class PlayerData final : public IJsonData<PlayerData>, public CoreProfile {
 public:
  using JsonDocument::SaveData;

  /// Loads the profile from the save folder. A local copy that cannot be read, decrypted or parsed is kept aside as
  /// "PlayerData.broken" and the shipped default takes its place. Records of ids that no table has stay in the file
  /// but out of play, and a current id that no table has gives way to an owned or a starting one.
  void Init();
  /// Writes the whole document. Says whether it reached the disk; on failure the last good file stays.
  bool SaveData();
  /// The document's text as it is saved and uploaded, the records kept out of play included.
  std::string DocumentText() const;
  /// Takes a downloaded profile, its ids checked as a loaded one's are. A text that is no valid document leaves the
  /// local profile as it is.
  bool ReplaceProfile(std::string_view json);
  /// Drops every subscriber of the change signals.
  void ClearAction();

  /// The saved document; its records stay alive for whoever holds them, even across a replacement.
  PlayerDataParam playerData;
  bool IsLoaded() const { return loaded; }

  // ---- Change signals, raised synchronously after the write.
  Signal<int> CoinChangeEvent;
  Signal<int> JewelChangeEvent;
  Signal<int> ZentharTokenEvent;
  Signal<int> CurrentCharacterIdChangeEvent;
  Signal<int, int> CharacterGradeChangeEvent;
  Signal<> CharacterStarGradeChangeEvent;
  Signal<> CharacterSkillGradeChangeEvent;
  Signal<int> CurrentChapterIdChangeEvent;
  Signal<int> CurrentLevelIdChangeEvent;
  Signal<int> CurrentMechaIdChangeEvent;
  Signal<int, int> MechaStarGradeChangeEvent;
  Signal<std::string> CurrentMechaEquipChipChangeEvent;
  Signal<int, int, int> MechaPartsGradeChangeEvent;
  /// (amount added, mecha id × 10 + part type).
  Signal<int, int> MechaPlanCountChangeEvent;
  Signal<int> CurLevelTypeChangeEvent;
  Signal<int> CurDifficultyChangeEvent;
  Signal<> PropCountChangeEvent;
  Signal<float> RechargeMoneyEvent;
  Signal<int> VitalityChangeEvent;
  Signal<int> CharacterFightValueChangeEvent;
  Signal<int> MechaFightValueChangeEvent;
  Signal<int> vipLevelChangeEvent;
  Signal<int> normalSummonPropChangeEvent;
  Signal<int> legendSummonPropChangeEvent;
  Signal<int> checkFightValueChangeEvent;

  // Signals for the services beyond the profile; `ClearAction` keeps them.
  /// A mecha's look is to follow its star (mecha id, star).
  Signal<int, int> MechaLookChangeEvent;
  /// The leaderboard values changed: upload them a little later.
  Signal<> RankValueChangeEvent;
  /// A downloaded profile replaced the document.
  Signal<> ProfileReplacedEvent;

  /// The lengths at which the shop and activity lists are made.
  static constexpr int kSummonBoxCount = 4;
  static constexpr int kRechargeCoinPackCount = 6;
  static constexpr int kBigGiftCount = 3;
  static constexpr int kOneByOneGiftCount = 5;

  int MaxEquipChipCount = 8;
  static constexpr int maxTitickCount = 5;
  std::string userId;
  std::string shortId;

  // ---- Currencies and counts.
  int Coin() const;
  void SetCoin(int value);
  int Jewel() const;
  void SetJewel(int value);
  int ZentharToken() const;
  void SetZentharToken(int value);
  int Vitality() const;
  /// Capped at the stamina maximum unless `cancelMaxVatility`; a stock already above it is never cut.
  void SetVitality(int value);
  int normalSummonProp() const;
  void SetNormalSummonProp(int value);
  int legendSummonProp() const;
  void SetLegendSummonProp(int value);
  float rechargeMoney() const;
  /// Updates the VIP level from the table and tells of a level change before the money change.
  void SetRechargeMoney(float value);
  int vipLevel() const;
  void SetRankJewelWeakly(int value);
  void SetRankFightTotal(float value);
  void SetRankFightMecha(float value);
  void SetPvpRank(float value);

  /// While set, stamina from adverts, potions and award displays may pass the cap.
  static inline bool cancelMaxVatility = false;

  /// Adds to the count a prop id names. Never checks the stock: callers test before they spend. An id outside the
  /// count lists is logged and changes nothing.
  void SetPropCount(int propID, int addValue);
  /// Adds every item of a reward list in order.
  void Grant(const std::vector<PropItemParam>& items);
  /// 0 for an id that names no count.
  int GetPropCount(int propID) const;
  /// The account values of prop type 1 by their last digit.
  int GetPropertyCount(int id) const { return GetPropCount(ToInt(PropType::Property) * 1000 + id % 10); }
  void SetPropertyCount(int id, int addValue) { SetPropCount(ToInt(PropType::Property) * 1000 + id % 10, addValue); }
  /// Loose chips, as `GetChipCount`.
  int GetPropCount(int chipPropertyType, int chipQualityType) const {
    return GetChipCount(chipPropertyType, chipQualityType);
  }
  int GetExpCoreCount(int qualityType) const;
  int GetExpCorePropCount(int qualityType) const { return GetExpCoreCount(qualityType); }
  void SetExpCoreCount(int qualityType, int value);
  int GetMechaUpgradeMaterialCount(int mechaKindType, int qualityType) const;
  void SetMechaUpgradeMaterialCount(int mechaKindType, int qualityType, int value);
  int GetMechaPlanCount(int mechaPartsType, int mechaType) const;
  /// By part id = mecha type × 10 + part type; 110 and above are the all-purpose blueprints.
  int GetMechaPlanCount(int mechaPartsID) const;
  void SetMechaPlanCount(int mechaPartsType, int mechaType, int addValue);
  int GetChipCount(int chipPropertyType, int chipQualityType) const;
  void SetChipCount(int chipPropertyType, int chipQualityType, int value);

  // ---- Heroes.
  int CurrentCharacterId() const;
  void SetCurrentCharacterId(int value);
  bool CharacterIsUnLock(int id) const;
  /// The owned record, or a detached blank one.
  std::shared_ptr<CharacterGradeInfo> GetCharacterGradeInfo(int id) const;
  int GetCharacterGrade(int id, GradeType gradeType) const;
  std::shared_ptr<CharacterGradeInfo> UnLockCharacter(int id);
  /// `expVal` is the new total; it turns into levels while above the need of the level, up to the cap.
  void SetCharacterGradeInfoExp(int id, int expVal);
  void AddCharacterGrade(int id, GradeType gradeType, int addValue);
  int GetCharacterSkillGrade(int id, int skillID) const;
  void SetCharacterSkillGrade(int id, int skillID, int addValue);

  // ---- Mechas and parts.
  int CurrentMechaID() const;
  void SetCurrentMechaID(int value);
  bool MechaIsUnLock(int id) const;
  std::shared_ptr<MechaGradeInfo> GetMechaGradeInfo(int id) const;
  std::shared_ptr<MechaGradeInfo> UnLockMecha(int id);
  void RecycleMecha(int id);
  void SetMechaStarGrade(int id, int addGradeValue);
  std::vector<int>& GetMechaSkillGradeArr(int mechaType) const;
  std::vector<int>& GetMechaSkillGradeArr(std::string_view mechaTypeName) const;
  int GetMechaSkillGrade(int id, int skillID) const;
  void AddMechaSkillGrade(int id, int skillID, int addValue);
  bool MechaPartsIsUnLock(int id) const;
  std::shared_ptr<MechaPartsGradeInfo> UnLockMechaParts(int id);
  std::shared_ptr<MechaPartsGradeInfo> GetMechaPartsGradeInfo(int id) const;
  std::vector<int>& GetMechaPartsGradeArr(int mechaType, GradeType gradeType) const;
  int GetMechaPartsGrade(int mechaType, int mechaPartsType, GradeType gradeType) const;
  void AddMechaPartsGrade(int mechaType, int mechaPartsType, int addValue, GradeType gradeType);
  int GetMechaPartsExp(int mechaType, int mechaPartsType) const;
  void SetMechaPartsExp(int mechaType, int mechaPartsType, int expValue);
  /// Star: the lowest part star; grade: the sum of the part grades.
  int GetMechaGrade(int mechaType, GradeType gradeType) const;

  // ---- Chips.
  std::shared_ptr<ChipItemDataParam> AddChip(int id, ChipQualityType qualityType, ChipPropertyType attiType);
  bool RemoveChip(const std::shared_ptr<ChipItemDataParam>& itemData);
  std::vector<std::shared_ptr<ChipItemDataParam>> GetChipItemListByMecha(int mechaId) const;
  std::vector<std::shared_ptr<ChipItemDataParam>> GetUnEquipChipItemList() const { return GetChipItemListByMecha(-1); }
  std::vector<std::shared_ptr<ChipItemDataParam>> GetCurMechaEquipChipItemList() const {
    return GetChipItemListByMecha(CurrentMechaID());
  }
  std::vector<std::shared_ptr<ChipItemDataParam>> GetUnLockAndUnEquipChipItem() const;

  /// Tells the total fight value to its subscribers and the leaderboard; nothing without a subscriber.
  void CheckFightValue();

  // ---- Level selection and progress.
  LevelJsonParam& levelJson() const { return *playerData.levelJsonInfo; }
  int CurLevelType() const { return levelJson().curLevelType; }
  int CurDifficulty() const { return levelJson().curDifficulty; }
  int CurChapterId() const { return levelJson().curChapterId; }
  int CurLevelId() const { return levelJson().curLevelId; }
  void SetCurLevelType(int value) { levelJson().curLevelType = value; }
  void SetCurDifficulty(int value) { levelJson().curDifficulty = value; }
  void SetCurChapterId(int value) { levelJson().curChapterId = value; }
  void SetCurLevelId(int value) { levelJson().curLevelId = value; }
  LevelType GetLevelType() const { return static_cast<LevelType>(CurLevelType()); }
  int FullLevelId() const;
  /// Story levels play in the scene of their Simple difficulty.
  int FullSceneLevelId() const;

  bool GetStoryLevelIsUnLock(int chapterID) const;
  std::shared_ptr<StoryLevelInfo> GetStoryLevelInfo(int chapterID) const;
  std::shared_ptr<StoryLevelInfo> UnLockStoryChapter(int chapterID);
  bool UnLockStoryChapterDifficult(int chapterID);
  /// False for a chapter without a record.
  bool GetIsNewLevelInStoryLevel(int levelID) const;
  bool IsPassStoryLevel(int fullLevelId) const;
  bool GetInstanceLevelIsUnLock(int chapterID) const;
  std::shared_ptr<InstanceLevelInfo> GetInstanceLevelInfo(int chapterID);
  std::shared_ptr<InstanceLevelInfo> UnLockInstanceChapter(int chapterID);
  void SetLevelTimes(int levelID, int value);
  void ResetChallengeTimesByEvery();
  bool ResetChallengeData(int reduceTimes);
  void RecordMechaPlan(int fullLevelId, const DateTime& time, int count);
  bool IsLevelMechaPlanMax(int fullLevelId, const DateTime& time, int maxCount) const;
  int GetLevelMechaPlanToday(int fullLevelId) const;
  /// Moves the progress records on after the current selection was won, and reports it to missions.
  void RecordLevelWin();

  // ---- Shop, activity, sign-in and tutorial.
  std::int64_t GetSummonLastTimeStamp(int id) const;
  void SetSummonLastTimeStamp(int id, std::int64_t timeStamp);
  int GetShopSuperGiftBuyTimes(int id) const;
  void AddShopSuperGiftBuyTimes(int id, int count);
  int GetShopLimitGiftBuyTimes(int id) const;
  void AddShopLimitGiftBuyTimes(int id, int count);
  void RefreshShopLimitGiftBuyTimes();
  int GetRechargeCoinBuyTimes(int id) const;
  int AddRechargeCoinBuyTimes(int id, int count);
  /// False without a list, for level 0 and for a level past the list's end.
  bool GetVipAdditionPropState(int level) const;
  void SetVipAdditionPropState(int level, bool isGet);
  bool GetVipGiftPropState(int level) const;
  void SetVipGiftPropState(int level, bool isGet);
  bool HasGetSummerGift() const { return playerData.activityData->hasGetSummerGift; }
  void SetHasGetSummerGift(bool value) { playerData.activityData->hasGetSummerGift = value; }
  bool IsEnablePlanMonthCard() const;
  bool IsEnableJewelMonthCard() const;
  int GetBigGiftBuyTimeStamp(int index) const;
  void SetBigGiftBuyTimeStamp(int index, int timeStamp);
  bool IsBigGiftTimeLeft() const;
  int GetOnebyOneBuyTimeStamp(int index) const;
  void SetOnebyOneBuyTimeStamp(int index, int timeStamp);
  void SignInThisDay(int dayID);
  /// A `lastMonthSignDate` that cannot be read counts as empty.
  bool IsSignMonthInDay(const DateTime& curDateTime) const;
  bool IsSignMonthInDay(int dayID) const;
  bool MonthSignBoxIsGet(int boxID) const;
  bool OnlineGiftIsGet(int id) const;
  int GetMonthSignFirstUnSignID(const DateTime& curDateTime) const;
  void SetGuideState(bool state);
  GuideDataParam& GuideData() const { return *playerData.guideData; }

  // ---- What the start-up and the daily reset change.
  bool IsFirstEnterGame() const override;
  DailyDates GetDates() const override;
  void SetDates(const DailyDates& dates) override;
  void StartOnlineDay(float onlineTime) override;
  void StartLoginDay() override;
  void ResetChallengeTimes() override { ResetChallengeTimesByEvery(); }
  void AddStamina(int points) override;
  void AddOnlineTime(float seconds) override;
  /// The profile with the total stats of now.
  void Save() override;
  /// The advert counters start again with a new day.
  Signal<> DailyResetEvent;

  PlayerInfoParam& playerInfo() const { return *playerData.playerInfo; }
  PropInfoParam& PropInfo() const { return *playerData.propInfo; }
  ShopDataParam& shopData() const { return *playerData.shopData; }

 private:
  /// Fills the seven records a document may lack. Says whether it has the four that it must carry.
  static bool Repair(PlayerDataParam& document);
  /// Checks the ids of a read document and repairs it; false when it is no profile.
  static bool Admit(PlayerDataParam& document, profile_ids::Withheld& withheld);
  void Take(PlayerDataParam document, profile_ids::Withheld withheld);
  int* CountOf(int propID, bool forWrite) const;
  RecordList<CharacterGradeInfo>& Characters() const;
  std::shared_ptr<MechaPartsGradeInfo> PartsRecord(int id) const;

  bool loaded = false;
  profile_ids::Withheld withheld;
  // Detached records that lookups hand out for what the player does not own.
  mutable std::shared_ptr<MechaGradeInfo> blankMecha;
  mutable std::shared_ptr<MechaPartsGradeInfo> blankParts;
};

}  // namespace zenth
