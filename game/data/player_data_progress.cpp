// The level, shop, activity, sign-in and tutorial parts of the profile.

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/udebug.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"

namespace zenth {
namespace {

std::int64_t Now() { return static_cast<std::int64_t>(Clock::UnixSeconds()); }

// Tests an index before it is used on a list. A negative index fails the first test, so chapter 0,
// looked up as -1, is refused instead of reading before the list.
template <class T>
bool Inside(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

// Packs the current selection into one id, read afresh at each call. The result follows every
// change of type, difficulty, chapter or level, so RecordLevelWin needs the selection still to be
// that of the battle just won.
int PlayerData::FullLevelId() const {
  return IDTool::ConsituteLevelID(CurLevelType(), CurDifficulty(), CurChapterId(), CurLevelId());
}
int PlayerData::FullSceneLevelId() const {
  if (GetLevelType() == LevelType::Story) {
    return IDTool::ConsituteLevelID(ToInt(LevelType::Story), ToInt(StoryLevelDifficultType::Simple), CurChapterId(),
                                    CurLevelId());
  }
  return FullLevelId();
}

bool PlayerData::GetStoryLevelIsUnLock(int chapterID) const {
  return std::ranges::any_of(levelJson().storyLevelInfoList, [&](const auto& r) { return r->chapterID == chapterID; });
}
// Pure lookup. For a chapter without a record the caller gets a blank one that is not in the list,
// so writes to it are lost; use UnLockStoryChapter to get a record that is kept.
std::shared_ptr<StoryLevelInfo> PlayerData::GetStoryLevelInfo(int chapterID) const {
  for (const auto& r : levelJson().storyLevelInfoList) {
    if (r->chapterID == chapterID) return r;
  }
  auto blank = std::make_shared<StoryLevelInfo>();
  blank->chapterID = chapterID;
  return blank;
}
// Can be called again for an unlocked chapter: the existing record comes back with its progress
// untouched, and only a missing chapter is appended. RecordLevelWin relies on this when it unlocks
// the next chapter repeatedly.
std::shared_ptr<StoryLevelInfo> PlayerData::UnLockStoryChapter(int chapterID) {
  for (const auto& r : levelJson().storyLevelInfoList) {
    if (r->chapterID == chapterID) return r;
  }
  auto record = std::make_shared<StoryLevelInfo>();
  record->chapterID = chapterID;
  levelJson().storyLevelInfoList.push_back(record);
  return record;
}
// Moves a chapter to its next difficulty, whose levels start again at 1. Returns false both at
// Hell, the last step, and for a chapter without a record; only the second case is logged.
bool PlayerData::UnLockStoryChapterDifficult(int chapterID) {
  for (const auto& r : levelJson().storyLevelInfoList) {
    if (r->chapterID != chapterID) continue;
    if (r->difficultType >= ToInt(StoryLevelDifficultType::Hell)) return false;
    r->unLockLevelID = 1;
    r->difficultType += 1;
    return true;
  }
  Log::Error("Chapter {} is Lock !", chapterID);
  return false;
}
bool PlayerData::GetIsNewLevelInStoryLevel(int levelID) const {
  const auto [type, difficulty, chapter, level] = PropertyTool::ResolveLevelID(levelID);
  const auto& list = levelJson().storyLevelInfoList;
  // The record is found by position, not by its chapterID: chapter 3 is read at index 2. This
  // holds as long as chapters are unlocked in order from 1 without gaps.
  if (!Inside(list, chapter - 1)) return false;
  return level == list[chapter - 1]->unLockLevelID;
}
bool PlayerData::IsPassStoryLevel(int fullLevelId) const {
  const auto [type, difficulty, chapter, level] = PropertyTool::ResolveLevelID(fullLevelId);
  if (type != ToInt(LevelType::Story)) return false;
  const auto r = GetStoryLevelInfo(chapter);
  return difficulty >= r->difficultType && level >= r->unLockLevelID;
}

bool PlayerData::GetInstanceLevelIsUnLock(int chapterID) const {
  return std::ranges::any_of(levelJson().instanceLevelInfoList,
                             [&](const auto& r) { return r->chapterID == chapterID; });
}
// Unlike its story counterpart, this lookup creates and stores a missing record. Afterwards
// GetInstanceLevelIsUnLock is true for that chapter, so test the lock before calling this.
std::shared_ptr<InstanceLevelInfo> PlayerData::GetInstanceLevelInfo(int chapterID) {
  return UnLockInstanceChapter(chapterID);
}
std::shared_ptr<InstanceLevelInfo> PlayerData::UnLockInstanceChapter(int chapterID) {
  for (const auto& r : levelJson().instanceLevelInfoList) {
    if (r->chapterID == chapterID) return r;
  }
  auto record = std::make_shared<InstanceLevelInfo>();
  record->chapterID = chapterID;
  levelJson().instanceLevelInfoList.push_back(record);
  return record;
}
void PlayerData::SetLevelTimes(int levelID, int value) {
  const auto [type, difficulty, chapter, level] = PropertyTool::ResolveLevelID(levelID);
  if (type != ToInt(LevelType::Transcript)) return;
  // The stored number leaves out the VIP extra. With an extra of 2, a value of 3 is stored as 1
  // and a value of 0 as -2, so a negative number here is normal.
  GetInstanceLevelInfo(chapter)->getRewardTimes = value - VipData::Instance().GetAddTranscriptTime(chapter);
}

void PlayerData::ResetChallengeTimesByEvery() { levelJson().challengeLevelInfo.ResetTimes = 1; }
// Starts the boss challenge over at level 1 and pays for it with resets. With ResetTimes at 1, a
// call with 1 succeeds and leaves 0, and the next such call returns false before anything changes,
// until ResetChallengeTimesByEvery puts the count back to 1.
bool PlayerData::ResetChallengeData(int reduceTimes) {
  ChallengeLevelInfo& c = levelJson().challengeLevelInfo;
  if (c.ResetTimes < reduceTimes) return false;
  // The run keeps the total stats of this moment, taken anew at each reset.
  c.TodayMyProperty = Nullable<MechaTotalProperty>(*DataManager::Instance().GetTotalProperty());
  c.bossChallengeUnLockLevel = 1;
  c.ResetTimes -= reduceTimes;
  // A cost of 0 is the restart after the last boss was beaten, as RecordLevelWin calls it; it also
  // brings the count back to one reset.
  if (reduceTimes == 0) c.ResetTimes = 1;
  return true;
}

// Keeps one record per level that holds a single day's count. If 3 were recorded yesterday,
// recording 2 today gives 2, and 4 more on the same day gives 6. Earlier days are not kept.
void PlayerData::RecordMechaPlan(int fullLevelId, const DateTime& time, int count) {
  for (const auto& r : playerData.levelInfo->planInfoItemList) {
    if (r->levelId != fullLevelId) continue;
    // The old stamp decides whether to add or start over, so the count must be worked out before
    // the stamp is overwritten.
    r->planeCount = Util::IsSameDay(DateTime::FromUnix(r->timeStamp), time) ? AddCounts(r->planeCount, count) : count;
    r->timeStamp = time.ToUnix();
    return;
  }
  auto record = std::make_shared<LevelMechaPlanInfoItemParam>();
  record->levelId = fullLevelId;
  record->planeCount = count;
  record->timeStamp = time.ToUnix();
  playerData.levelInfo->planInfoItemList.push_back(record);
}
bool PlayerData::IsLevelMechaPlanMax(int fullLevelId, const DateTime& time, int maxCount) const {
  for (const auto& r : playerData.levelInfo->planInfoItemList) {
    if (r->levelId == fullLevelId) {
      // A count from another day never reaches the maximum, so nothing has to clear these records
      // at midnight. A level without a record is not at its maximum either, even for a maxCount of
      // 0.
      return Util::IsSameDay(DateTime::FromUnix(r->timeStamp), time) && r->planeCount >= maxCount;
    }
  }
  return false;
}
int PlayerData::GetLevelMechaPlanToday(int fullLevelId) const {
  for (const auto& r : playerData.levelInfo->planInfoItemList) {
    if (r->levelId == fullLevelId) {
      // The stale count stays in the record and is merely read as 0; the next RecordMechaPlan
      // replaces it.
      return Util::IsSameDay(DateTime::FromUnix(r->timeStamp), Clock::Now()) ? r->planeCount : 0;
    }
  }
  return 0;
}

void PlayerData::RecordLevelWin() {
  const int chapter = CurChapterId();
  const int level = CurLevelId();
  const int full = FullLevelId();
  switch (GetLevelType()) {
    case LevelType::Story: {
      const auto r = UnLockStoryChapter(chapter);
      // Only a win at the chapter's reached difficulty moves it on; replaying an easier one does not.
      if (CurDifficulty() == r->difficultType) {
        const int count = UILevelData::Instance().GetLevelCount();
        // The record first catches up with the level won, so the step below can rely on it being
        // at least that level.
        if (r->unLockLevelID < level) r->unLockLevelID = level;
        UDebug::LogDebug(
            fmt::format("当前的解锁id={}-当前的关卡id={}-当前的关卡数量={}", r->unLockLevelID, level, count));
        // Only a win on the frontier level advances. With 10 levels, winning level 10 while 10 is
        // unlocked gives 11, which is above the count and marks the chapter as finished at this
        // difficulty.
        if (r->unLockLevelID == level && r->unLockLevelID <= count) r->unLockLevelID += 1;
        if (r->unLockLevelID > count) {
          // Both calls do no harm when repeated. At Hell the difficulty stays and unLockLevelID
          // remains above the count, so later Hell wins come through here again and find the next
          // chapter already present.
          UnLockStoryChapterDifficult(chapter);
          UnLockStoryChapter(chapter + 1);
        }
      }
      // From here on the difficulty test no longer applies: replays of easier levels also count
      // for missions, achievements and the guide.
      if (full == LevelId::FirstChapterSecondLevel) playerData.guideData->firstAccomplish12Level = true;
      MissionCheckManager::Instance().Check(MissionType::ChapterLevel, 1);
      AchievementCheckManager::Instance().Check(AchievementType::ChapterLevel, 1);
      GuideMissionCheckManager::Instance().Check(full);
      break;
    }
    case LevelType::Transcript: {
      const auto r = GetInstanceLevelInfo(chapter);
      // Each win uses up one rewarded run, unless infiniteLevelState is set.
      if (!playerInfo().infiniteLevelState) r->getRewardTimes -= 1;
      const int count = UILevelData::Instance().GetLevelCount();
      // Here the unlocked level stops at the count, whereas a story record goes one past it.
      if (r->unLockLevelID == level && r->unLockLevelID < count) r->unLockLevelID += 1;
      if (r->unLockLevelID >= count) UnLockInstanceChapter(chapter + 1);
      static constexpr MissionType kByChapter[] = {MissionType::CoinLevel, MissionType::CharacterLevel,
                                                   MissionType::MechaLevel};
      // The range test guards the three-entry table: chapter 2 reads index 1, CharacterLevel, and
      // a chapter above 3 reports no mission.
      if (chapter >= 1 && chapter <= 3) MissionCheckManager::Instance().Check(kByChapter[chapter - 1], 1);
      break;
    }
    case LevelType::Challenge: {
      ChallengeLevelInfo& c = levelJson().challengeLevelInfo;
      if (c.bossChallengeUnLockLevel == level) c.bossChallengeUnLockLevel += 1;
      // Beating the last boss pushes the level past the table's rows, so the challenge starts over
      // at once, free of charge.
      if (c.bossChallengeUnLockLevel > ChallengeLevelData::Instance().GetDataRow()) ResetChallengeData(0);
      MissionCheckManager::Instance().Check(MissionType::ExChanllenge, 1);
      break;
    }
    case LevelType::PVP:
      break;
  }
}

// ---- Shop.

std::int64_t PlayerData::GetSummonLastTimeStamp(int id) const {
  const auto& list = shopData().summonLastTimeStameList;
  if (!list) return 0;
  return list->at(id - 1);
}
void PlayerData::SetSummonLastTimeStamp(int id, std::int64_t timeStamp) {
  auto& list = shopData().summonLastTimeStameList;
  // The first write creates the list with a zero for each summon box. Ids start at 1, so id 3
  // writes index 2.
  if (!list) list.Ensure().assign(kSummonBoxCount, 0);
  list->at(id - 1) = timeStamp;
}
namespace {
// A missing list and an id without an entry both read as 0 purchases, so reading never has to
// create anything.
int BuyTimes(const Nullable<RecordList<ShopGiftBuyItemParam>>& list, int id) {
  if (!list) return 0;
  for (const auto& item : *list) {
    if (item->id == id) return item->buyCount;
  }
  return 0;
}
void AddBuyTimes(Nullable<RecordList<ShopGiftBuyItemParam>>& list, int id, int count) {
  // Ensure creates the list when the document has none, which is why the append after the loop can
  // use it directly.
  for (const auto& item : list.Ensure()) {
    if (item->id == id) {
      item->buyCount += 1;
      return;
    }
  }
  auto item = std::make_shared<ShopGiftBuyItemParam>();
  item->id = id;
  item->buyCount = count;
  list->push_back(item);
}
}  // namespace
int PlayerData::GetShopSuperGiftBuyTimes(int id) const { return BuyTimes(shopData().superGiftData, id); }
void PlayerData::AddShopSuperGiftBuyTimes(int id, int count) { AddBuyTimes(shopData().superGiftData, id, count); }
int PlayerData::GetShopLimitGiftBuyTimes(int id) const { return BuyTimes(shopData().limitGiftBuyTimesData, id); }
void PlayerData::AddShopLimitGiftBuyTimes(int id, int count) {
  AddBuyTimes(shopData().limitGiftBuyTimesData, id, count);
}
void PlayerData::RefreshShopLimitGiftBuyTimes() {
  // The entries stay in the list with a count of 0, so the next purchase finds its entry again.
  for (const auto& item : shopData().limitGiftBuyTimesData.Ensure()) item->buyCount = 0;
}
int PlayerData::GetRechargeCoinBuyTimes(int id) const {
  const ShopDataParam& s = shopData();
  // The counts are good only for the day of their stamp. On another day they read as 0 although
  // the old list is still stored.
  if (!s.rechargeCoinBuyTimesList || !Util::IsSameDay(DateTime::FromUnix(s.rechargeCoinBuyTimeStamp), Clock::Now())) {
    return 0;
  }
  return s.rechargeCoinBuyTimesList->at(id - 1);
}
int PlayerData::AddRechargeCoinBuyTimes(int id, int count) {
  ShopDataParam& s = shopData();
  // The same test as in GetRechargeCoinBuyTimes, and the two must stay alike. On a new day all
  // packs return to 0 before the purchase is added: with 2 bought yesterday, adding 1 today
  // returns 1. The stamp is written only here, so it marks the first purchase of the day.
  if (!s.rechargeCoinBuyTimesList || !Util::IsSameDay(DateTime::FromUnix(s.rechargeCoinBuyTimeStamp), Clock::Now())) {
    s.rechargeCoinBuyTimesList.Ensure().assign(kRechargeCoinPackCount, 0);
    s.rechargeCoinBuyTimeStamp = Now();
  }
  int& times = s.rechargeCoinBuyTimesList->at(id - 1);
  return times = AddCounts(times, count);
}
namespace {
// Levels count from 1, so level 1 reads index 0. The size is tested because a stored list may be
// shorter than the level asked for.
bool FlagAt(const Nullable<std::vector<Flag>>& list, int level) {
  return list && level >= 1 && level <= static_cast<int>(list->size()) && (*list)[level - 1];
}
void SetFlagAt(Nullable<std::vector<Flag>>& list, int level, bool value) {
  // Level 0 and levels above the table's maximum are ignored. StartLoginDay relies on this when it
  // passes the level of a player without VIP.
  if (level < 1 || level > VipData::Instance().GetMaxVipLevel()) return;
  if (!list) list.Ensure().resize(VipData::Instance().GetMaxVipLevel());
  auto& flags = *list;
  // A list that is already stored may be too short: with 3 flags, setting level 5 grows it to 5
  // and writes index 4.
  if (static_cast<int>(flags.size()) < level) flags.resize(level);
  flags[level - 1] = value;
}
}  // namespace
bool PlayerData::GetVipAdditionPropState(int level) const { return FlagAt(shopData().vipAddtionPropGetList, level); }
void PlayerData::SetVipAdditionPropState(int level, bool isGet) {
  SetFlagAt(shopData().vipAddtionPropGetList, level, isGet);
}
bool PlayerData::GetVipGiftPropState(int level) const { return FlagAt(shopData().vipGiftPropGetList, level); }
void PlayerData::SetVipGiftPropState(int level, bool isGet) { SetFlagAt(shopData().vipGiftPropGetList, level, isGet); }

// ---- Activity.

bool PlayerData::IsEnablePlanMonthCard() const { return playerData.activityData->planMonthCardBuyTimeStamp != 0; }
// Any stamp other than 0 counts as enabled; the age of the purchase is not looked at here.
bool PlayerData::IsEnableJewelMonthCard() const { return playerData.activityData->jewelMonthCardBuyTimeStamp != 0; }
// The index counts from 0, unlike the ids of the shop lists. An empty list is treated like a
// missing one and reads as never bought.
int PlayerData::GetBigGiftBuyTimeStamp(int index) const {
  const auto& list = playerData.activityData->bigGiftBuyTimeStampList;
  if (!list || list->empty()) return 0;
  return list->at(index);
}
void PlayerData::SetBigGiftBuyTimeStamp(int index, int timeStamp) {
  auto& list = playerData.activityData->bigGiftBuyTimeStampList;
  if (!list || list->empty()) list.Ensure().assign(kBigGiftCount, 0);
  list->at(index) = timeStamp;
}
bool PlayerData::IsBigGiftTimeLeft() const {
  for (int i = 0; i < kBigGiftCount; ++i) {
    // One gift not bought today is enough for true. A stamp of 0 falls on a day in 1970, so a gift
    // never bought counts as still available.
    if (!Util::IsSameDay(DateTime::FromUnix(GetBigGiftBuyTimeStamp(i)), Clock::Now())) return true;
  }
  return false;
}
int PlayerData::GetOnebyOneBuyTimeStamp(int index) const {
  const auto& list = playerData.activityData->oneByOneGiftTimeStampList;
  if (!list || list->empty()) return 0;
  return list->at(index);
}
void PlayerData::SetOnebyOneBuyTimeStamp(int index, int timeStamp) {
  auto& list = playerData.activityData->oneByOneGiftTimeStampList;
  // An empty list must be filled as well as a missing one, otherwise the indexed write below would
  // have no element to reach.
  if (!list || list->empty()) list.Ensure().assign(kOneByOneGiftCount, 0);
  list->at(index) = timeStamp;
}

// ---- Sign-in and gifts.

void PlayerData::SignInThisDay(int dayID) {
  // Adds a record without looking for an earlier one of the same day. Call it once per day id,
  // since a duplicate would shift the positions that GetMonthSignFirstUnSignID compares.
  auto& list = playerInfo().monthSignInfoList.Ensure();
  auto sign = std::make_shared<MonthSignInfo>();
  sign->id = dayID;
  sign->isSign = true;
  list.push_back(sign);
  playerInfo().monthSignIndex = dayID;
  // A day signed late is appended at the end, so sorting puts it back in its place; the search for
  // the first gap needs ascending ids.
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->id < b->id; });
}
bool PlayerData::IsSignMonthInDay(const DateTime& curDateTime) const {
  const auto& date = playerInfo().lastMonthSignDate;
  if (!date || date->empty()) return false;
  const std::optional<DateTime> last = DateTime::Parse(*date);
  if (!last) return false;
  return PropertyTool::GetDayOffset(*last, curDateTime) <= 0;
}
bool PlayerData::IsSignMonthInDay(int dayID) const { return playerInfo().monthSignIndex >= dayID; }
bool PlayerData::MonthSignBoxIsGet(int boxID) const {
  const auto& list = playerInfo().monthSignBoxInfoList;
  return list && std::ranges::find(*list, boxID) != list->end();
}
bool PlayerData::OnlineGiftIsGet(int id) const {
  const auto& list = playerInfo().onlineGiftGetState;
  return list && std::ranges::any_of(*list, [id](const auto& g) { return g->id == id; });
}
// In a sorted list without gaps, position p holds day p, so the first mismatch is the missed day:
// ids 1, 2, 4 give 3. The result 0 means no gap among the recorded days; with ids 1, 2 it is 0
// too, as day 3 lies past the list.
int PlayerData::GetMonthSignFirstUnSignID(const DateTime& curDateTime) const {
  const auto& list = playerInfo().monthSignInfoList;
  if (!list) return 0;
  const int days = DateTime::DaysInMonth(curDateTime.year, curDateTime.month);
  for (int p = 1; p <= days && p <= static_cast<int>(list->size()); ++p) {
    if ((*list)[p - 1]->id != p) return p;
  }
  return 0;
}

// ---- Start-up and the daily reset.

bool PlayerData::IsFirstEnterGame() const { return playerInfo().isFirstEnterGame; }

DailyDates PlayerData::GetDates() const {
  // A missing date is handed out as empty text, and SetDates turns empty text back into a missing
  // date, so reading and writing back keeps the document's state.
  auto text = [](const Nullable<std::string>& date) { return date ? *date : std::string(); };
  const PlayerInfoParam& info = playerInfo();
  return {text(info.firstEnterDate), text(info.lastLoginDate), text(info.lastQuitDate)};
}

void PlayerData::SetDates(const DailyDates& dates) {
  auto date = [](const std::string& text) {
    return text.empty() ? Nullable<std::string>() : Nullable<std::string>(text);
  };
  PlayerInfoParam& info = playerInfo();
  info.firstEnterDate = date(dates.firstEnterDate);
  info.lastLoginDate = date(dates.lastLoginDate);
  info.lastQuitDate = date(dates.lastQuitDate);
}

void PlayerData::StartOnlineDay(float onlineTime) {
  playerInfo().todayOnlineTime = onlineTime;
  // Forgets yesterday's online gifts, so OnlineGiftIsGet is false for every id again.
  playerInfo().onlineGiftGetState.Ensure().clear();
}

void PlayerData::StartLoginDay() {
  const int vip = vipLevel();
  // Only the flags of the current VIP level are cleared; those of other levels keep their state.
  SetVipGiftPropState(vip, false);
  SetVipAdditionPropState(vip, false);
  // One recovery is granted to everyone on top of the VIP extra: an extra of 2 gives 3.
  playerInfo().surplusRecoverTimes = VipData::Instance().GetAddDailyStrenRe(vip) + 1;
  // Subscribers run before the next line. They find the VIP flags and recoveries already renewed,
  // but the instance records still those of the day before.
  DailyResetEvent();
  auto& instances = levelJson().instanceLevelInfoList;
  for (size_t i = 0; i < instances.size(); ++i) {
    // Each record is replaced, not edited, so all its fields return to their defaults and a
    // pointer taken earlier no longer leads to the profile. The number of unlocked chapters stays,
    // with ids given by position: three records become chapters 1, 2 and 3.
    auto fresh = std::make_shared<InstanceLevelInfo>();
    fresh->chapterID = static_cast<int>(i) + 1;
    instances[i] = fresh;
  }
}

// Goes through SetVitality, so the stamina cap applies here unless cancelMaxVatility is set.
void PlayerData::AddStamina(int points) { SetVitality(AddCounts(Vitality(), points)); }

void PlayerData::AddOnlineTime(float seconds) { playerInfo().todayOnlineTime += seconds; }

void PlayerData::Save() {
  // The total stats must be stored first, or the document would be written with the old ones. The
  // result of SaveData is dropped here; a caller that has to know about a failure calls SaveData
  // itself.
  DataManager::Instance().SaveTotalProperty();
  SaveData();
}

void PlayerData::SetGuideState(bool state) {
  GuideDataParam& g = *playerData.guideData;
  for (bool* flag : {&g.firstBattleGuide, &g.firstEnterHomePanelGuide, &g.firstAccomplish12Level,
                     &g.firstMechaImprovement, &g.firstCharacterUpgrade, &g.firstEnterAchievementPanel,
                     &g.firstCharacterImprovement, &g.firstMechaSkillUpgrade, &g.firstUnlockChip, &g.firstBossChallenge,
                     &g.firstInstanceGuide, &g.firstMechaPartsImprovement}) {
    // A flag that is already set is never taken back: true marks every listed step as done, while
    // false changes nothing. A new guide flag has to be added to the list above to be covered.
    if (!*flag) *flag = state;
  }
}

}  // namespace zenth
