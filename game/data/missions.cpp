/*
 * Counts the player's progress in guide missions, daily missions and achievements, on records that
 * live in the profile. The guide and achievement managers group shared pointers to those records
 * by type in `achieDic`, so a change made through the index is a change to the profile. Their
 * `InitData` must run before `LoadData`, and until the index is filled their checks by type find
 * nothing. The daily manager has no index and walks the profile's own list. `Check` turns
 * unfinished records into finished ones, and `SetGetState` marks them as claimed.
 */
#include "game/data/missions.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"

namespace zenth {
namespace {

std::int64_t Now() { return static_cast<std::int64_t>(Clock::UnixSeconds()); }

void Save() { PlayerData::Instance().SaveData(); }

// A linear search by type. The pointer leads into `index` itself and holds only until that vector
// is cleared or grows.
template <class Record>
RecordList<Record>* Bucket(std::vector<std::pair<int, RecordList<Record>>>& index, int type) {
  for (auto& [key, list] : index) {
    if (key == type) return &list;
  }
  return nullptr;
}

// Groups keep the order in which their types first appear, and records keep their list order
// inside a group: types 2, 5, 2 give a group 2 with two records, then a group 5 with one.
template <class Record>
void Index(std::vector<std::pair<int, RecordList<Record>>>& index, const RecordList<Record>& records) {
  // Without this, a second `LoadData` would list every record twice.
  index.clear();
  for (const auto& record : records) {
    if (RecordList<Record>* bucket = Bucket(index, record->type)) {
      bucket->push_back(record);
    } else {
      index.push_back({record->type, {record}});
    }
  }
}

// Shows at most one record per type, the first in list order that is not yet claimed. In a group
// of claimed, finished and unfinished, the second is shown and holds back the third until its
// reward is taken. A group whose records are all claimed adds nothing.
template <class Record, class State>
std::vector<std::shared_ptr<Record>> FirstNotTaken(const std::vector<std::pair<int, RecordList<Record>>>& index,
                                                   State taken) {
  std::vector<std::shared_ptr<Record>> shown;
  for (const auto& [type, list] : index) {
    for (const auto& record : list) {
      if (record->state != taken) {
        shown.push_back(record);
        break;
      }
    }
  }
  return shown;
}

/// Stamps a document that has no records yet, and gives every table row without a record a fresh one, so that a
/// table grown since the records were made reaches an existing profile too. Saves when anything changed.
template <class Document, class Fill>
void MakeRowRecords(Document& doc, int rows, Fill fill) {
  auto& list = doc.dataList.Ensure();
  using Record = typename std::remove_reference_t<decltype(list)>::value_type::element_type;
  bool changed = false;
  // A stamp of 0 marks a document whose records were never made. Whatever the list holds then is
  // dropped, and the loop below builds every row anew.
  if (doc.startTimeStamp == 0) {
    doc.startTimeStamp = Now();
    list.clear();
    changed = true;
  }
  for (int row = 1; row <= rows; ++row) {
    // Rows are matched by id, not by position, and null entries are passed over. With records 1 to
    // 10 and a table of 12 rows, only 11 and 12 are added, and existing progress stays.
    if (std::ranges::any_of(list, [row](const auto& record) { return record && record->id == row; })) continue;
    auto record = std::make_shared<Record>();
    record->id = row;
    // `fill` sets the fields taken from the table. Count and state keep the defaults of the record
    // type.
    fill(*record, row);
    list.push_back(record);
    changed = true;
  }
  if (changed) Save();
}

}  // namespace

// Pairs by position up to the end of the shorter list. A pair with an unreadable half is dropped
// whole, so the later pairs stay aligned: "1001|1002|1005" with "50|x" gives only 50 of 1001.
std::vector<PropItemParam> PairLists(std::string_view ids, std::string_view counts) {
  std::vector<PropItemParam> items;
  if (ids.empty()) return items;
  const std::vector<std::string_view> idList = Split(ids, '|');
  const std::vector<std::string_view> countList = Split(counts, '|');
  for (size_t i = 0; i < idList.size() && i < countList.size(); ++i) {
    const std::optional<int> id = ParseNumber<int>(idList[i]);
    const std::optional<int> count = ParseNumber<int>(countList[i]);
    if (id && count) items.push_back({*id, *count});
  }
  return items;
}

// The results follow the order of `kStarterMechas`. A1 takes 0 through the default, as does any
// other id, so a profile without a choice still gets a group.
int GuideMissionData::GetFirstMechaIndex(int firstSelectMechaID) {
  switch (static_cast<MechaType>(firstSelectMechaID)) {
    case MechaType::B1:
      return 1;
    case MechaType::C1:
      return 2;
    default:
      return 0;
  }
}

std::vector<PropItemParam> GuideMissionData::GetAwardItemList(int id) const {
  // The id column holds one "|" list per starter mecha, parted by "*", while the count column is
  // one list that all groups share. For C1, "1|2*3|4*5|6" yields the ids 5 and 6.
  const std::vector<std::string_view> groups = Split(GetProperty("RewardIdArr", id), '*');
  const int group = GetFirstMechaIndex(PlayerData::Instance().playerInfo().firstSelectMechaID);
  // A row with fewer groups than the index asks for falls back to its first group, so one group is
  // enough when the reward is the same for everyone.
  const std::string_view ids = group < static_cast<int>(groups.size()) ? groups[group] : groups[0];
  return PairLists(ids, GetProperty("RewardCountArr", id));
}

std::vector<PropItemParam> MissionData::GetAwardItemList(int id) const {
  return PairLists(GetProperty("RewardIdArr", id), GetProperty("RewardCountArr", id));
}

std::vector<PropItemParam> AchievementData::GetAwardItemList(int id) const {
  return PairLists(GetProperty("RewardIdArr", id), GetProperty("RewardCountArr", id));
}

// ---- Guide missions.

GuideMissionCheckManager& GuideMissionCheckManager::Instance() {
  static GuideMissionCheckManager instance;
  return instance;
}

void GuideMissionCheckManager::Init() {
  initialised = true;
  // Records are made first because `LoadData` indexes only what the list holds at that moment.
  InitData();
  LoadData();
}

// The type is copied from the table when a record is made. Records that already exist keep the
// type they were saved with.
void GuideMissionCheckManager::InitData() {
  const GuideMissionData& table = GuideMissionData::Instance();
  MakeRowRecords(
      *PlayerData::Instance().playerData.guideMissionData, table.GetDataRow(),
      [&table](GuideMissionItemDataParam& record, int row) { record.type = ToInt(table.GetGuideMissionType(row)); });
}

void GuideMissionCheckManager::LoadData() {
  Index(achieDic, PlayerData::Instance().playerData.guideMissionData->dataList.Ensure());
}

// `num` is a level reached, not an increase: a count of 3 stays 3 when 2 is reported. A type
// without records returns early and saves nothing.
void GuideMissionCheckManager::Check(GuideMissionType type, int num) {
  RecordList<GuideMissionItemDataParam>* bucket = Bucket(achieDic, ToInt(type));
  if (!bucket) return;
  const GuideMissionData& table = GuideMissionData::Instance();
  for (const auto& record : *bucket) {
    // Finished and claimed records are frozen, so a late report cannot return a claimed one to
    // finished.
    if (record->state != GuideMissionState::UnFinish) continue;
    record->curCount = std::max(record->curCount, num);
    if (record->curCount >= table.GetTargetCount(record->id)) record->state = GuideMissionState::Finish;
  }
  Save();
}

void GuideMissionCheckManager::Check(int levelID) {
  // The story wins that the guide missions follow: (chapter, level) of the Simple story levels.
  static constexpr struct {
    int chapter, level;
    GuideMissionType type;
  } kMilestones[] = {{1, 3, GuideMissionType::Level1_3End}, {1, 4, GuideMissionType::Level1_4End},
                     {1, 5, GuideMissionType::Level1_5End}, {1, 6, GuideMissionType::Level1_6End},
                     {1, 7, GuideMissionType::Level1_7End}, {1, 9, GuideMissionType::Level1_9End},
                     {2, 2, GuideMissionType::Level2_2End}, {2, 5, GuideMissionType::Level2_5End},
                     {2, 7, GuideMissionType::Level2_7End}, {2, 9, GuideMissionType::Level2_9End},
                     {3, 2, GuideMissionType::Level3_2End}, {3, 5, GuideMissionType::Level3_5End},
                     {3, 7, GuideMissionType::Level3_7End}, {3, 9, GuideMissionType::Level3_9End}};
  // Each milestone is turned into a full level id for the comparison. The ids are built for the
  // Simple difficulty, so the other difficulties have no milestone here.
  for (const auto& milestone : kMilestones) {
    if (IDTool::ConsituteLevelID(ToInt(LevelType::Story), ToInt(StoryLevelDifficultType::Simple), milestone.chapter,
                                 milestone.level) == levelID) {
      // Since the best value is kept, winning the same level again leaves the count at 1.
      Check(milestone.type, 1);
    }
  }
}

std::vector<std::shared_ptr<GuideMissionItemDataParam>> GuideMissionCheckManager::GetShowGuideMission() const {
  return FirstNotTaken(achieDic, GuideMissionState::GetAward);
}

// The record then drops out of `GetShowGuideMission`, and the next unclaimed one of its type takes
// its place.
void GuideMissionCheckManager::SetGetState(GuideMissionItemDataParam& itemData) {
  itemData.state = GuideMissionState::GetAward;
  Save();
}

// ---- Daily missions.

MissionCheckManager& MissionCheckManager::Instance() {
  static MissionCheckManager instance;
  return instance;
}

void MissionCheckManager::Init() {
  initialised = true;
  // The reset comes first because it may replace the whole list. The loop below then matters for a
  // list kept from earlier today, when the table has gained rows since.
  Refresh();
  MissionJsonDataParam& doc = *PlayerData::Instance().playerData.missionData;
  bool changed = false;
  auto& list = doc.missionList.Ensure();
  for (int row = 1; row <= MissionData::Instance().GetDataRow(); ++row) {
    if (std::ranges::any_of(list, [row](const auto& r) { return r->id == row; })) continue;
    auto record = std::make_shared<MissionItemDataParam>();
    record->id = row;
    list.push_back(record);
    changed = true;
  }
  if (changed) Save();
}

void MissionCheckManager::Refresh() {
  MissionJsonDataParam& doc = *PlayerData::Instance().playerData.missionData;
  // A fresh profile's stamp 0 falls on 1 January, which would pass for today on that day.
  if (doc.refreshTimeStamp != 0 && doc.missionList &&
      Util::IsSameDay(DateTime::FromUnix(doc.refreshTimeStamp), Clock::Now())) {
    return;
  }
  doc.refreshTimeStamp = Now();
  auto& list = doc.missionList.Ensure();
  // Yesterday's progress and claims go with the old records. A pointer kept from before the reset
  // no longer belongs to the profile.
  list.clear();
  for (int row = 1; row <= MissionData::Instance().GetDataRow(); ++row) {
    auto record = std::make_shared<MissionItemDataParam>();
    record->id = row;
    list.push_back(record);
  }
  Save();
}

// The mission type doubles as the row id. Here `num` is an increase, and it is added even after
// the mission is finished.
void MissionCheckManager::Check(MissionType type, int num) {
  MissionJsonDataParam& doc = *PlayerData::Instance().playerData.missionData;
  auto& list = doc.missionList.Ensure();
  const MissionData& table = MissionData::Instance();
  for (const auto& record : list) {
    if (record->id != ToInt(type)) continue;
    record->curCount = AddCounts(record->curCount, num);
    // Only an unfinished mission moves to finished, so more progress does not reopen a claimed
    // one.
    if (record->curCount >= table.GetTargetCount(ToInt(type)) && record->state == MissionFinishState::UnFinish) {
      record->state = MissionFinishState::Finish;
    }
  }
  // Counted after the loop above, so a mission finished by this very call is included, and claimed
  // missions count as done too. While `AccomplishAll` is unfinished its own record adds nothing,
  // so only the other missions can bring it to its target.
  int done = 0;
  for (const auto& record : list) done += record->state != MissionFinishState::UnFinish ? 1 : 0;
  for (const auto& record : list) {
    if (record->id != ToInt(MissionType::AccomplishAll)) continue;
    // The count is replaced by the tally, not added to it, so repeated calls do not inflate it.
    record->curCount = done;
    if (done >= table.GetTargetCount(ToInt(MissionType::AccomplishAll)) &&
        record->state == MissionFinishState::UnFinish) {
      record->state = MissionFinishState::Finish;
    }
  }
  Save();
}

void MissionCheckManager::SetGetState(MissionItemDataParam& itemData) {
  if (itemData.state == MissionFinishState::Finish) itemData.state = MissionFinishState::GetAward;
  Save();
}

// ---- Achievements.

AchievementCheckManager& AchievementCheckManager::Instance() {
  static AchievementCheckManager instance;
  return instance;
}

void AchievementCheckManager::Init() {
  initialised = true;
  InitData();
  LoadData();
}

// Level and type are fixed from the table when a record is made, and `LoadData` later groups by
// that stored type.
void AchievementCheckManager::InitData() {
  const AchievementData& table = AchievementData::Instance();
  MakeRowRecords(*PlayerData::Instance().playerData.achievementData, table.GetDataRow(),
                 [&table](AchievementItemDataParam& record, int row) {
                   record.level = table.GetMapIndex(row);
                   record.type = ToInt(table.GetAchievementType(row));
                 });
}

void AchievementCheckManager::LoadData() {
  Index(achieDic, PlayerData::Instance().playerData.achievementData->dataList.Ensure());
}

// Reports the same `num` to every unfinished record of the type, so tiers with different targets
// advance together and finish one by one.
void AchievementCheckManager::Check(AchievementType type, int num) {
  RecordList<AchievementItemDataParam>* bucket = Bucket(achieDic, ToInt(type));
  if (!bucket) return;
  const AchievementData& table = AchievementData::Instance();
  for (const auto& record : *bucket) {
    if (record->state != AchievementState::UnFinish) continue;
    // The table decides per row how to count. With a count of 4 and a `num` of 3, a cumulative row
    // goes to 7 and any other row stays at 4.
    record->curCount =
        table.GetIsCumulative(record->id) ? AddCounts(record->curCount, num) : std::max(record->curCount, num);
    if (record->curCount >= table.GetTargetCount(record->id)) record->state = AchievementState::Finish;
  }
  Save();
}

std::vector<std::shared_ptr<AchievementItemDataParam>> AchievementCheckManager::GetShowAchievement() const {
  return FirstNotTaken(achieDic, AchievementState::GetAward);
}

// Claiming lets `GetShowAchievement` move on to the next unclaimed record of the same type.
void AchievementCheckManager::SetGetState(AchievementItemDataParam& itemData) {
  itemData.state = AchievementState::GetAward;
  Save();
}

}  // namespace zenth
