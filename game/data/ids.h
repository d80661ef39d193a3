#pragma once

#include <cstdint>

#include "engine/base/enum.h"

namespace zenth {

ENUM(PropType, Property = 1, ExpCore = 2, Material = 3, MechaPlan = 4, Chip = 5, TreasureBox = 6, Ticket = 7,
     Recover = 8, Discount = 9);
ENUM(QualityType, Common = 1, High = 2, Rare = 3, Epic = 4, Legend = 5, AllPowerful = 6);
ENUM(MechaType, A1 = 1, A2 = 2, A3 = 3, B1 = 4, B2 = 5, B3 = 6, C1 = 7, C2 = 8, C3 = 9, C4 = 10);
ENUM(MechaPartsType, Head = 1, Chest = 2, Hand = 3, Loin = 4, Foot = 5);
ENUM(MechaKindType, Strength = 1, Agility = 2, Energy = 3, AllPowerful = 4);
ENUM(MaterialType, MechaExpMaterial_Strength = 1, MechaExpMaterial_Agility = 2, MechaExpMaterial_Energy = 3,
     MechaExpMaterial_AllPowerful = 4, CharacterStarUpgradeMaterial = 5, CharacterPassiveSkillMaterial = 6);
ENUM(CharacterType, Marek = 1, Tolvi = 2, Brenn = 3, Kasso = 4, ZenthFather = 5);
ENUM(LevelType, Story = 1, Transcript = 2, Challenge = 3, PVP = 4);
ENUM(StoryLevelDifficultType, Simple = 1, Normal = 2, Hard = 3, Nightmare = 4, Hell = 5);
ENUM(LevelSceneType, Blue = 0, White = 1, Sand = 2, Ice = 3, Fire = 4);
ENUM(GradeType, Grade = 0, StarGrade = 1);
ENUM(ChipQualityType, Common = 1, Rare = 2, Epic = 3, Legendary = 4);
ENUM(ChipPropertyType, HP = 1, ATK = 2, Hit = 3, Dodge = 4, PhysicalPenetrate = 5, EnergyPenetrate = 6, CritResist = 7,
     CriticalDamage = 8, PhysicalDefence = 9, EnergyDefence = 10, Critical = 11);
ENUM(TreasureBoxType, Exp = 1, Material = 2, Chip = 3);
ENUM(TicketType, PvpTicket = 1, MopUpTicket = 2, CharacterImprovementTicket = 3, MechaRemouldTicket = 4);
ENUM(AttackType, Physical = 0, Energy = 1);

/// The account values of `PropType::Property`, by their last digit.
ENUM(PropertyId, Coin = 1, Jewel = 2, ZentharToken = 3, Vitality = 4, NormalSummonProp = 5, LegendSummonProp = 6,
     RechargeMoney = 7);

/// Whole prop ids that the code names.
namespace PropId {
inline constexpr int Coin = 1001;
inline constexpr int Jewel = 1002;
inline constexpr int ZentharToken = 1003;
inline constexpr int Vitality = 1004;
inline constexpr int NormalSummonProp = 1005;
inline constexpr int LegendSummonProp = 1006;
inline constexpr int RechargeMoney = 1007;
/// The treasure boxes, which never appear among rewards.
inline constexpr int FirstTreasureBox = 6001;
inline constexpr int LastTreasureBox = 6003;
}  // namespace PropId

/// The mechas that have table rows, in their order of the tables, and the three a new player chooses from.
inline constexpr MechaType kBuiltMechas[] = {MechaType::A1, MechaType::A2, MechaType::B1,
                                             MechaType::B2, MechaType::C1, MechaType::C2};
inline constexpr MechaType kStarterMechas[] = {MechaType::A1, MechaType::B1, MechaType::C1};
inline constexpr int kMechaTypeCount = 10;
inline constexpr int kMechaPartsCount = 5;
inline constexpr int kSkillSlotCount = 5;
inline constexpr int kMaxPartStar = 5;
inline constexpr int kMaxPartGrade = 50;

/// A sum of counts that stops at the ends of `int`: counts may go negative, but never wrap.
inline int AddCounts(int a, int b) {
  int sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT32_MAX : INT32_MIN;
}

/// A float figure truncated toward zero and held within `int`, as damage, fight values and costs are: a figure past
/// the ends of `int` (from a damaged profile or table) stops there, and one that is no number gives 0.
inline int TruncateToInt(float value) {
  if (value != value) return 0;
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value < -2147483648.0f) return INT32_MIN;
  return static_cast<int>(value);
}

/// Level ids that the rules name.
namespace LevelId {
/// Its first win ends the guide of the first chapter's opening.
inline constexpr int FirstChapterSecondLevel = 1112;
/// The arena's one level.
inline constexpr int Arena = 4000;
}  // namespace LevelId

}  // namespace zenth
