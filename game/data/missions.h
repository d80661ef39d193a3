#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/csv_data.h"
#include "game/data/profile.h"

// Daily missions, achievements and guide missions: their tables and the managers that count progress into the
// profile. Every change of a record saves the profile.

namespace zenth {

ENUM(GuideMissionType, BattleGuide = 0, MechaGuide, MechaPartsImprovementGuide, MechaImprovementGuide, CharacterGuide,
     CharacterImprovementGuide, AchievementGuide, MechaSkillUpgradeGuide, ChipGuide, BossChallengeGuide,
     DailyInstanceGuide, PvpGuide, Level1_3End, Level1_4End, Level1_5End, Level1_6End, Level1_7End, Level1_9End,
     Level2_2End, Level2_5End, Level2_7End, Level2_9End, Level3_2End, Level3_5End, Level3_7End, Level3_9End);
ENUM(MissionType, AccomplishAll = 1, Pvp = 2, ChapterLevel = 3, CoinLevel = 4, CharacterLevel = 5, MechaLevel = 6,
     ExChanllenge = 7, CharacterExpImp = 8, MechaPartExpImp = 9);
ENUM(AchievementType, Get1StarCharacter = 1, Get2StarCharacter, Get3StarCharacter, Get4StarCharacter, Get5StarCharacter,
     CharacterSkillImp, Get1StarMecha, Get2StarMecha, Get3StarMecha, Get4StarMecha, Get5StarMecha, MechaSkillImp,
     GetCommonChip, GetRareChip, GetEpicChip, ChapterLevel);

class GuideMissionData final : public ICSVData<GuideMissionData> {
  CSV_TABLE(GuideMissionData);
  GuideMissionType GetGuideMissionType(int id) const { return GetEnum<GuideMissionType>("GuideMissionType", id); }
  int GetTargetCount(int id) const { return GetStrictInt("TargetCount", id); }
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetDesc(int id) const { return GetProperty("Describe", id); }
  /// The rewards of the group of the mecha chosen at the first start.
  std::vector<PropItemParam> GetAwardItemList(int id) const;
  static int GetFirstMechaIndex(int firstSelectMechaID);
};

class MissionData final : public ICSVData<MissionData> {
  CSV_TABLE(MissionData);
  MissionType GetMissionType(int id) const { return GetEnum<MissionType>("MissionType", id); }
  int GetTargetCount(int id) const { return GetStrictInt("TargetCount", id); }
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetEvent(int id) const { return GetProperty("Event", id); }
  std::vector<PropItemParam> GetAwardItemList(int id) const;
};

class AchievementData final : public ICSVData<AchievementData> {
  CSV_TABLE(AchievementData);
  AchievementType GetAchievementType(int id) const { return GetEnum<AchievementType>("AchieveType", id); }
  int GetMapIndex(int id) const { return GetStrictInt("MapIndex", id); }
  bool GetIsCumulative(int id) const { return GetBool("IsCumulative", id); }
  int GetTargetCount(int id) const { return GetStrictInt("TargetCount", id); }
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::vector<PropItemParam> GetAwardItemList(int id) const;
};

/// Pairs the ids of one "|" list with the counts of another.
std::vector<PropItemParam> PairLists(std::string_view ids, std::string_view counts);

class GuideMissionCheckManager {
 public:
  static GuideMissionCheckManager& Instance();
  /// Makes the records once per profile, adds a record for each row that has none, and indexes them.
  void Init();
  void InitData();
  void LoadData();
  bool IsInitialised() const { return initialised; }
  /// Best-value counting.
  void Check(GuideMissionType type, int num);
  /// The story milestones, by the full id of the won level.
  void Check(int levelID);
  std::vector<std::shared_ptr<GuideMissionItemDataParam>> GetShowGuideMission() const;
  void SetGetState(GuideMissionItemDataParam& itemData);

 private:
  bool initialised = false;
  std::vector<std::pair<int, RecordList<GuideMissionItemDataParam>>> achieDic;
};

class MissionCheckManager {
 public:
  static MissionCheckManager& Instance();
  /// Runs the daily reset and adds a record for each row that has none.
  void Init();
  /// A new list on another day of the year, or when the profile has none.
  void Refresh();
  bool IsInitialised() const { return initialised; }
  void Check(MissionType type, int num);
  /// Only a finished mission is claimed; the profile is saved in every case.
  void SetGetState(MissionItemDataParam& itemData);

 private:
  bool initialised = false;
};

class AchievementCheckManager {
 public:
  static AchievementCheckManager& Instance();
  /// Makes the records once per profile, adds a record for each row that has none, and indexes them.
  void Init();
  void InitData();
  void LoadData();
  bool IsInitialised() const { return initialised; }
  void Check(AchievementType type, int num);
  std::vector<std::shared_ptr<AchievementItemDataParam>> GetShowAchievement() const;
  void SetGetState(AchievementItemDataParam& itemData);

 private:
  bool initialised = false;
  std::vector<std::pair<int, RecordList<AchievementItemDataParam>>> achieDic;
};

}  // namespace zenth
