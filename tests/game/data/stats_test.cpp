/*
 * Checks how stat records are summed, read from tables and turned into damage, and how the tables
 * of costs, ids, chips and VIP levels answer at their edges. Small texts go in through Use, the
 * reader or DataManager is called, and Forget drops the text again; some tests read the shipped
 * tables instead and compare one reader with another. Damage and boss stats depend on the current
 * level type held in the profile, so tests set it before asking. Random draws are replaced with
 * constants where a threshold matters, and the generator is seeded again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "game/data/data_manager.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

// Builds an attacker from the figures the damage roll is tested with and leaves every other stat
// at its default.
MechaTotalProperty Attacker(float atk, float physicalPen, float energyPen, float crit = 0, float critDamage = 0) {
  MechaTotalProperty p;
  p.Atk = atk;
  p.PhysicalPenetrate = physicalPen;
  p.EnergyPenetrate = energyPen;
  p.Crit = crit;
  p.CritDamage = critDamage;
  return p;
}

// Adding two records sums stats such as Hp but keeps the larger of each speed: MoveSpeed is 6 from
// a, Cooling 1.5 from b.
TEST(MechaTotalProperty, SumsKeepTheFastestSpeedsAndTheFightValueTruncates) {
  MechaTotalProperty a, b;
  a.Hp = 1000;
  a.Atk = 100;
  a.Crit = 10;
  a.MoveSpeed = 6;
  b.Hp = 1;
  b.MoveSpeed = 4;
  b.Cooling = 1.5f;
  const MechaTotalProperty sum = a + b;
  EXPECT_EQ(sum.MoveSpeed, 6);
  EXPECT_EQ(sum.Cooling, 1.5f);
  EXPECT_EQ(sum.Hp, 1001);
  // 1000 + 3 x 100 + 48.6 x 10 = 1786; the move speed adds nothing.
  EXPECT_EQ(a.GetFightValue(), 1786);
  MechaTotalProperty ones;
  // Sets the stats one by one through pointers, because the product works field by field and a
  // record of ones must leave the other operand unchanged.
  for (float* f : {&ones.Hp, &ones.Atk, &ones.PhysicalDefence, &ones.EnergyDefence, &ones.PhysicalPenetrate,
                   &ones.EnergyPenetrate, &ones.Crit, &ones.CritDefence, &ones.CritDamage, &ones.HitRate, &ones.Dodge,
                   &ones.Cooling, &ones.AttackSpeed, &ones.MoveSpeed, &ones.CoinCount}) {
    *f = 1;
  }
  EXPECT_EQ(a * ones, a);
  EXPECT_EQ(a * MechaTotalProperty{}, MechaTotalProperty{});
  MechaTotalProperty chips;
  // The chip names differ from the stat names: CritResist goes to CritDefence and Critical to
  // Crit.
  chips.AddChipData({{ChipPropertyType::CritResist, 50}, {ChipPropertyType::Critical, 7}});
  EXPECT_EQ(chips.CritDefence, 50);
  EXPECT_EQ(chips.Crit, 7);
}

// One CoolTime cell fills both Cooling and AttackSpeed, and a blank cell reads as 0.
TEST(PropertyData, RowsReadEmptyCellsAsZeroAndTheCoolTimeTwice) {
  const MechaTotalProperty row =
      CharacterStarData::Use("Id,Hp,Damage,CoolTime,MoveSpeed\n1*2,500,,1.5,\n").GetPropertyBase("1*2");
  EXPECT_EQ(row.Hp, 500);
  EXPECT_EQ(row.Atk, 0);
  EXPECT_EQ(row.Cooling, 1.5f);
  EXPECT_EQ(row.AttackSpeed, 1.5f);
  EXPECT_EQ(row.MoveSpeed, 0);
  // An id without a row gives an empty record and no error, so a mistyped id shows up only as
  // missing stats.
  EXPECT_EQ(CharacterStarData::Instance().GetPropertyBase("9*9"), MechaTotalProperty{});
  CharacterStarData::Forget();
  EXPECT_TRUE(CharacterRelateMechaData::Instance().CheckRelate(CharacterRelateMechaData::GetId(1, 1, 1, 1)));
  EXPECT_FALSE(CharacterRelateMechaData::Instance().CheckRelate(CharacterRelateMechaData::GetId(1, 1, 1, 99)));
}

// Adds nothing to ProfileTest; it gives these tests a suite name of their own.
class DamageRoll : public ProfileTest {};

// Runs the damage roll with fixed attackers against one defender, first for the amounts, then for
// the threshold of a critical hit.
TEST_F(DamageRoll, FiguresWorkedOutByHand) {
  MechaTotalProperty defender;
  defender.PhysicalDefence = 80;
  defender.EnergyDefence = 80;
  defender.CritDefence = 1000;
  const MechaTotalProperty a = Attacker(100, 50, 50);
  DataManager& data = DataManager::Instance();
  player().SetCurLevelType(ToInt(LevelType::Story));
  Random::Seed(3);
  RealityProperty hit = data.GetRealityProperty(a, defender, AttackType::Physical, 2);
  EXPECT_TRUE(hit.IsHitRate);
  EXPECT_EQ(hit.Damage, 100);
  EXPECT_EQ(data.GetRealityProperty(a, defender, AttackType::Energy, 2).Damage, 300);
  player().SetCurLevelType(ToInt(LevelType::Challenge));
  // The same hit does 0.7 of its Story damage in a challenge: 300 x 0.7 = 210. The level type is
  // put back to Story for the rolls that follow.
  EXPECT_EQ(data.GetRealityProperty(a, defender, AttackType::Energy, 2).Damage, 210);
  player().SetCurLevelType(ToInt(LevelType::Story));

  const RealityProperty crit =
      data.GetRealityProperty(Attacker(100, 0, 0, 10000, 5000), defender, AttackType::Physical, 1);
  EXPECT_TRUE(crit.IsCrit);
  EXPECT_EQ(crit.Damage, 240);

  // The attacker has no Crit at all, yet a draw of 0 still counts, because a draw equal to the
  // chance is a hit.
  Random::Replace([] { return 0.0f; });
  EXPECT_TRUE(data.GetRealityProperty(a, defender, AttackType::Physical, 0).IsCrit) << "a draw of exactly 0 crits";
  // Crit is counted in ten-thousandths: 4999 lies just under the draw of 0.5 and 5000 meets it.
  // The defender's CritDefence of 1000 does not lower the chance, or 5000 would fail as well.
  Random::Replace([] { return 0.5f; });
  EXPECT_FALSE(data.GetRealityProperty(Attacker(100, 0, 0, 4999), defender, AttackType::Physical, 0).IsCrit);
  EXPECT_TRUE(data.GetRealityProperty(Attacker(100, 0, 0, 5000), defender, AttackType::Physical, 0).IsCrit);
  // Puts a seeded generator back, so later tests do not draw the constant 0.5.
  Random::Seed(1);
}

TEST(DataManager, AccountExpAndDisplayNames) {
  EXPECT_EQ(DataManager::GetPlayerExpByLevel(0), 0);
  EXPECT_EQ(DataManager::GetPlayerExpByLevel(1), 5008);
  EXPECT_EQ(DataManager::GetPlayerExpByLevel(2), 5046);
  EXPECT_EQ(DataManager::GetPlayerExpByLevel(10), 13230);
  EXPECT_EQ(DataManager::GetQualityTypeChinese(QualityType::AllPowerful), "");
  EXPECT_EQ(DataManager::GetQualityColor(QualityType::AllPowerful), Color(230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1));
  EXPECT_EQ(
      DataManager::GetMechaPartsPropertyArr(2),
      (std::vector<MechaPropertyType>{MechaPropertyType::GetPhysicalDefence, MechaPropertyType::GetEnergyDefence}));
  // An entry needs both an id and a count; 1002 has no count and is left out of the list.
  const std::vector<PropItemParam> items = String2PropItemList("1001*500|1002");
  EXPECT_EQ(items, (std::vector<PropItemParam>{{1001, 500}}));
}

// A prop id is one digit of type, two digits of kind and one last digit, so 4034 splits into 4, 03
// and 4. The kind needs both digits: EnergyDefence is 10 and gives 5102.
TEST(IdSchemes, BuildAndSplit) {
  EXPECT_EQ(PropertyTool::ConsitutePropID(PropType::MechaPlan, MechaType::A3, MechaPartsType::Loin), 4034);
  EXPECT_EQ(PropertyTool::ResolvePropID(4034), (std::array<int, 3>{4, 3, 4}));
  EXPECT_EQ(PropertyTool::ConsitutePropID(PropType::Ticket, TicketType::MechaRemouldTicket, 2), 7042);
  EXPECT_EQ(PropertyTool::ConsitutePropID(PropType::Chip, ChipPropertyType::HP, ChipQualityType::Epic), 5013);
  EXPECT_EQ(PropertyTool::ConsitutePropID(PropType::Chip, ChipPropertyType::EnergyDefence, ChipQualityType::Rare),
            5102);
  // Level ids, unlike prop ids, split into four single digits, and the first one selects the level
  // type: 3101 is a Challenge.
  EXPECT_EQ(PropertyTool::ResolveLevelID(1234), (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(IDTool::GetLevelTypeById(3101), LevelType::Challenge);
  // The actor's id stands before the # and the mark after it, sign included; GetActorID takes back
  // only the first part.
  EXPECT_EQ(IDTool::GetActorMarkID(4, -2046), "4#-2046");
  EXPECT_EQ(IDTool::GetActorID("4#-2046"), "4");
  // Days are counted by calendar date and not by elapsed time: two hours across midnight make 1,
  // while 23 hours within one date make 0.
  EXPECT_EQ(PropertyTool::GetDayOffset(DateTime{2026, 1, 31, 23}, DateTime{2026, 2, 1, 1}), 1);
  EXPECT_EQ(PropertyTool::GetDayOffset(DateTime{2026, 12, 31, 23}, DateTime{2027, 1, 1, 0}), 1);
  EXPECT_EQ(PropertyTool::GetDayOffset(DateTime{2026, 3, 1, 0}, DateTime{2026, 3, 1, 23}), 0);
  // 119 seconds give 1, so a started minute is not rounded up, yet 59.5 seconds give 1 and not 0.
  EXPECT_EQ(PropertyTool::SecondToMinute(59.5f), 1);
  EXPECT_EQ(PropertyTool::SecondToMinute(119), 1);
  EXPECT_EQ(PropertyTool::SecondToMinute(120), 2);
}

// Recomputes the stats from the shipped tables: first one mecha from its parts, then the total
// from two mechas and hero 1.
TEST_F(DamageRoll, StatAssemblySumsEveryOwnedMechaAndHero) {
  const int a1 = ToInt(MechaType::A1), b1 = ToInt(MechaType::B1);
  player().UnLockMecha(a1);
  player().UnLockMecha(b1);
  DataManager& data = DataManager::Instance();
  MechaTotalProperty byHand;
  // A newly unlocked mecha has its five parts at grade 1 and star 1, so the sum takes row 1 of
  // both part tables for each.
  for (int part = 1; part <= 5; ++part) {
    byHand = byHand + MechaPartLevelData::Instance().GetPropertyBase(MechaPartLevelData::GetId(a1, part, 1)) +
             MechaPartStarData::Instance().GetPropertyBase(MechaPartStarData::GetId(a1, part, 1));
  }
  const MechaTotalProperty a1Stats = data.GetMechaProperty(a1);
  EXPECT_EQ(a1Stats.Hp, byHand.Hp);
  EXPECT_EQ(a1Stats.Atk, byHand.Atk);
  // Move speed is checked against the mecha's own row and not against byHand, because the part
  // speeds are not used.
  EXPECT_EQ(a1Stats.MoveSpeed, MechaData::Instance().GetBaseMoveSpeed(a1));
  auto chip = player().AddChip(5023, ChipQualityType::Epic, ChipPropertyType::ATK);
  chip->mechaId = a1;
  chip->level = 2;
  EXPECT_EQ(data.GetMechaProperty(a1).Atk,
            a1Stats.Atk + static_cast<float>(ChipData::Instance().GetCurAttrVal(5023, 2)));
  // The star copies the record, so the comparison below does not depend on what later calls do to
  // the one behind the pointer.
  const MechaTotalProperty total = *data.GetTotalProperty();
  const MechaTotalProperty sum = data.GetMechaProperty(a1) + data.GetMechaProperty(b1) + data.GetCharacterProperty(1);
  EXPECT_EQ(total, sum);
  // With this toggle on, GetTotalProperty hands out the record that playerInfo().totalProperty
  // points to, so a write through the result is seen in the profile.
  player().playerInfo().testPropertyToggle = true;
  data.GetTotalProperty()->Hp = 5;
  EXPECT_EQ(player().playerInfo().totalProperty->Hp, 5);
}

// Builds a stat record with only Hp and attack set, enough to follow the products below.
MechaTotalProperty Record(float hp, float atk) {
  MechaTotalProperty p;
  p.Hp = hp;
  p.Atk = atk;
  return p;
}

// Monster stats are the row times the level's factors and are kept per monster id until
// ClearPropertyDict. The challenge boss is its row times a snapshot of the player's total, which
// is taken once and saved.
TEST_F(DamageRoll, MonstersShareOneRecordPerLevelAndTheChallengeBossScalesTheDaysTotal) {
  DataManager& data = DataManager::Instance();
  // DataManager outlives a single test, so a record for monster 7 may already be there.
  data.ClearPropertyDict();
  const auto first = data.GetMonsterTotalProperty(7, Record(100, 10), Record(2, 3));
  EXPECT_EQ(*first, Record(200, 30));
  // The new factors of 5 are ignored, because id 7 already has its record; they take effect only
  // after the dictionary is cleared.
  EXPECT_EQ(data.GetMonsterTotalProperty(7, Record(100, 10), Record(5, 5)), first) << "one record per monster id";
  data.ClearPropertyDict();
  const auto next = data.GetMonsterTotalProperty(7, Record(100, 10), Record(5, 5));
  EXPECT_NE(next, first);
  EXPECT_EQ(*next, Record(500, 50));
  data.ClearPropertyDict();

  player().SetCurLevelType(ToInt(LevelType::Story));
  EXPECT_EQ(data.GetBossTotalProperty(Record(900, 90)), Record(900, 90)) << "outside a challenge the row is the boss";
  player().SetCurLevelType(ToInt(LevelType::Challenge));
  auto& today = player().levelJson().challengeLevelInfo.TodayMyProperty;
  // Empties the snapshot, so the next boss request has to take one from the current total.
  today.Reset();
  const MechaTotalProperty total = *data.GetTotalProperty();
  // A snapshot with an Hp of 1 is treated as empty further down, so the total must be larger for
  // these checks to mean anything.
  ASSERT_GT(total.Hp, 1);
  EXPECT_EQ(data.GetBossTotalProperty(Record(2, 0.5f)).Hp, 2 * total.Hp);
  ASSERT_TRUE(today);
  EXPECT_EQ(*today, total);
  // Loads the profile again from the save, which shows that the boss request stored the snapshot.
  // From here the snapshot is fetched anew and not through today, which was bound before the
  // reload.
  player().Init();
  ASSERT_TRUE(player().levelJson().challengeLevelInfo.TodayMyProperty) << "the day's snapshot was saved";
  player().levelJson().challengeLevelInfo.TodayMyProperty->Hp = 5;
  // 2 x 5 = 10: the altered snapshot is used as it is, although the player's real total differs.
  EXPECT_EQ(data.GetBossTotalProperty(Record(2, 0.5f)).Hp, 10) << "a snapshot of the day is kept";
  player().levelJson().challengeLevelInfo.TodayMyProperty->Hp = 1;
  EXPECT_EQ(data.GetBossTotalProperty(Record(2, 0.5f)).Hp, 2 * total.Hp) << "an empty snapshot is taken again";
  player().SetCurLevelType(ToInt(LevelType::Story));
}

// Each block loads a tiny table and checks which column a reader picks, and what it returns when
// the grade, star or id falls outside the table.
TEST_F(DamageRoll, UnitTablesReadTheColumnsTheirRulesName) {
  MechaPartsData::Use(
      "Id,MaxGrade,Star0UpgradeNeedPropCount,Grade0UpgradeConsumeCoin,Grade1UpgradeConsumeCoin,"
      "Grade2UpgradeConsumeCoin,Grade3UpgradeConsumeCoin,Grade4UpgradeConsumeCoin\n"
      "11,50,10,5,10,40,60,80\n");
  const MechaPartsData& parts = MechaPartsData::Instance();
  EXPECT_EQ(parts.GetStarUpgradeNeedPropCount(11, 5), 0) << "above star 4 nothing is read";
  EXPECT_THROW(parts.GetStarUpgradeNeedPropCount(11, 1), ContentError) << "an empty strict cell";
  player().UnLockMecha(1);
  player().AddMechaPartsGrade(1, 1, 22, GradeType::Grade);
  // The tens of the grade choose the column: the part is at 1 + 22 = 23, so
  // Grade2UpgradeConsumeCoin gives 40, which is multiplied by the grade to 920.
  EXPECT_EQ(parts.GetGradeUpgradeConsumeCoin(11), 23 * 40);
  player().AddMechaPartsGrade(1, 1, 30, GradeType::Grade);
  // 23 + 30 is cut to the MaxGrade of 50, and a part at its cap has no further cost.
  EXPECT_EQ(parts.GetGradeUpgradeConsumeCoin(11), 0) << "a part at grade 50";
  MechaPartsData::Forget();

  // Hero columns are named after the star to be reached, so a hero at star 0 reads the Star1
  // columns and one at star 1 the Star2 columns.
  CharacterUpgradeData::Use(
      "Id,Star2UpgradeMaterialID,Star1UpgradeMaterialCount,Star1UpgradeConsumeCoin\n1,3051,5,2000\n");
  const CharacterUpgradeData& heroes = CharacterUpgradeData::Instance();
  // The table has no Star1UpgradeMaterialID, and this reader answers 0 where the parts table
  // throws.
  EXPECT_EQ(heroes.GetStarUpgradeMaterialId(1, 0), 0);
  EXPECT_EQ(heroes.GetStarUpgradeMaterialId(1, 1), 3051);
  EXPECT_EQ(heroes.GetStarUpgradeMaterialCount(1, 0), 5);
  EXPECT_EQ(heroes.GetStarUpgradeConsumeCoin(1, 0), 2000);
  EXPECT_EQ(heroes.GetStarUpgradeConsumeCoin(1, 5), 0);
  CharacterUpgradeData::Forget();

  MechaTypeDamageData::Use("Id,Strength,Agility,Energy\nStrength,0,0.1,0.25\nEnergy,,0,0\n");
  const MechaTypeDamageData& bonus = MechaTypeDamageData::Instance();
  EXPECT_FLOAT_EQ(bonus.GetDamageAddition(MechaKindType::Strength, MechaKindType::Energy), 0.25f)
      << "row of the attacker, column of the opponent";
  EXPECT_EQ(bonus.GetDamageAddition(MechaKindType::Energy, MechaKindType::Strength), 0);
  // IsDamageAdd takes mecha ids, and the order matters: the bonus runs from A1 to C1 and not back.
  EXPECT_TRUE(bonus.IsDamageAdd(ToInt(MechaType::A1), ToInt(MechaType::C1)));
  EXPECT_FALSE(bonus.IsDamageAdd(ToInt(MechaType::C1), ToInt(MechaType::A1)));
  MechaTypeDamageData::Forget();

  PlayerIconData::Use("Id,Name,UIIconName\n1,a,head_1\n2,b,head_2\n");
  const PlayerIconData& icons = PlayerIconData::Instance();
  EXPECT_EQ(icons.GetUIIconName(2), "head_2");
  // Ids outside the table, below or above, fall back to the first icon.
  EXPECT_EQ(icons.GetUIIconName(0), "head_1");
  EXPECT_EQ(icons.GetUIIconName(3), "head_1");
  PlayerIconData::Forget();

  AINameData::Use("Id,cn,es\n1,甲,A\n2,乙,B\n");
  const AINameData& names = AINameData::Instance();
  int draws = 0;
  // Counts the draws and returns a constant, so every attempt picks the same row and the same
  // language.
  Random::Replace([&draws] {
    ++draws;
    return 0.9f;
  });
  // All four names are taken, so each attempt fails; after thirty attempts the last name is
  // returned although it is in use.
  EXPECT_EQ(names.GetRandomName({"A", "甲", "B", "乙"}), "A") << "the last row is never drawn";
  EXPECT_EQ(draws, 60) << "thirty names, two draws each";
  EXPECT_EQ(names.GetRandomName({"甲"}), "A");
  // The replaced generator holds a reference to the local draws, so it must be gone before this
  // test returns.
  Random::Seed(1);
  AINameData::Forget();
}

TEST(ChipTables, CurvesAndOffers) {
  ChipData::Use(
      "Id,Name,Desc,AttributeType,QualityType,UIIconName,BaseAttrVal,AddAttrVal\n"
      "5013,a,b,HP,Epic,i,10.5,2.25\n");
  // 10.5 + 3 x 2.25 = 17.25, cut to 17.
  EXPECT_EQ(ChipData::Instance().GetCurAttrVal(5013, 3), 17);
  ChipData::Forget();
  ChipExpData::Use(
      "Id,Common,Rare,Epic,Legendary\n0,15,1,1,1\n1,10,1,1,1\n2,20,1,1,1\n3,40,1,1,1\n4,80,1,1,1\n"
      "5,160,1,1,1\n6,320,1,1,1\n7,640,1,1,1\n8,1280,1,1,1\n9,2560,1,1,1\n");
  const ChipExpData& exp = ChipExpData::Instance();
  // A chip offers half of its row's value: 15 / 2, cut to 7.
  EXPECT_EQ(exp.GetOfferExp(0, ChipQualityType::Common), 7);
  EXPECT_EQ(exp.GetLevle(25, ChipQualityType::Common), 2);
  // Exp beyond the last row stops at level 9.
  EXPECT_EQ(exp.GetLevle(1000000, ChipQualityType::Common), 9);
  // The need is the sum from row 1 up to the level, 10 + 20 + 40 = 70; row 0 is not part of it,
  // and level 0 answers with row 1's 10.
  EXPECT_EQ(exp.GetUpgradeNeedExp(ChipQualityType::Common, 3), 70);
  EXPECT_EQ(exp.GetUpgradeNeedExp(ChipQualityType::Common, 0), 10);
  ChipExpData::Forget();
  int total = 0;
  // The call fills total with the sum of the weights; the shipped table has four of them, adding
  // up to 100.
  EXPECT_EQ(ChipExploreData::Instance().GetWeightList(total).size(), 4u);
  EXPECT_EQ(total, 100);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST_F(DamageRoll, CostsAndHints) {
  const int mecha = ToInt(MechaType::A1);
  player().UnLockMecha(mecha);
  MechaSkillData::Use("Id,BaseSkillConsumeCoinCount,SkillConsumeCoinGrowthPrecent,SkillMaxGrade\n12,100,1.5,20\n");
  // The grades are indexed from 0, so entry 1 belongs to skill 2, whose row is 12. Grade 2 makes
  // the cost 100 x 1.5 x 1.5 = 225.
  player().GetMechaSkillGradeArr(mecha)[1] = 2;
  EXPECT_EQ(DataManager::Instance().GetSkillCost(12, mecha, 2), 225);
  MechaSkillData::Forget();

  DataManager& data = DataManager::Instance();
  player().AddMechaPartsGrade(mecha, 1, 7, GradeType::Grade);  // the mecha's grade is now 12
  player().SetCoin(200);
  // Empties the Strength stocks, so the single Agility stock set next decides whether there is
  // enough material.
  for (auto& count : player().PropInfo().mechaExpMaterial_Strength) count = 0;
  player().PropInfo().mechaExpMaterial_Agility[0] = 30;
  // At this mecha grade the upgrade of part 2 needs 31 materials and 200 coins; each is tried one
  // below its limit, and either shortage refuses the upgrade.
  EXPECT_FALSE(data.CanMecharPartUpGrade(mecha * 10 + 2));
  player().PropInfo().mechaExpMaterial_Agility[0] = 31;
  EXPECT_TRUE(data.CanMecharPartUpGrade(mecha * 10 + 2));
  player().SetCoin(199);
  EXPECT_FALSE(data.CanMecharPartUpGrade(mecha * 10 + 2));
  // Sixteen kinds of alloy: the all-purpose one is a single stock and counts once.
  player().SetCoin(200);
  player().PropInfo().mechaExpMaterial_Agility[0] = 25;
  player().PropInfo().mechaExpMaterial_AllPowerful = 5;
  EXPECT_EQ(data.GetMaterialCount(), 30);
  EXPECT_FALSE(data.CanMecharPartUpGrade(mecha * 10 + 2));
  player().PropInfo().mechaExpMaterial_AllPowerful = 6;
  EXPECT_TRUE(data.CanMecharPartUpGrade(mecha * 10 + 2));

  // The skill hint waits for a grown mecha (its five part grades summed to 150) and more than 99999 coins.
  auto& grades = player().GetMechaPartsGradeArr(mecha, GradeType::Grade);
  grades = {30, 30, 30, 30, 30};
  player().SetCoin(100000);
  EXPECT_TRUE(data.IsSkillTip(mecha));
  player().SetCurrentMechaID(mecha);
  EXPECT_TRUE(data.IsSkillTip(0)) << "0 is the current mecha";
  player().SetCoin(99999);
  EXPECT_FALSE(data.IsSkillTip(mecha));
  player().SetCoin(100000);
  grades = {30, 30, 30, 30, 29};
  EXPECT_FALSE(data.IsSkillTip(mecha));
  // Returns the mecha to its starting grades before the unlock checks.
  grades = {1, 1, 1, 1, 1};

  const int b2 = ToInt(MechaType::B2);
  // The result is the id of a mecha that can be unlocked, or 0 when none can.
  EXPECT_EQ(data.CanUnLockMecha(), 0);
  // Gives each of the five parts exactly the blueprints its first star needs, which is just enough
  // to unlock the mecha.
  for (int part = 1; part <= 5; ++part) {
    player().SetMechaPlanCount(part, b2, MechaPartsData::Instance().GetStarUpgradeNeedPropCount(b2 * 10 + part, 0));
  }
  EXPECT_EQ(data.CanUnLockMecha(), b2);
  EXPECT_TRUE(data.CanStarUpgrade(b2 * 10 + 1));
  // A blueprint's prop id is 4000 plus the part id, and the answer for the still locked mecha is
  // the need at star 0.
  EXPECT_EQ(MechaPartsData::Instance().GetCurNeedMechaPlanCount(4000 + b2 * 10 + 1),
            MechaPartsData::Instance().GetStarUpgradeNeedPropCount(b2 * 10 + 1, 0));
}

// A level starts exactly at its Money figure, so 9.5 is level 0 and 10 is level 1.
TEST_F(DamageRoll, VipLevelsAndProgress) {
  VipData::Use(
      "Id,Money,AddStrengh,AddDailCoinExchange,AddTranscriptCoinTimes,AddTranscriptCharTimes,AddTranscriptMechaTimes\n"
      "1,10,5,2,1,1,1\n2,50,10,3,2,2,2\n3,100,20,4,3,3,3\n");
  const VipData& vip = VipData::Instance();
  EXPECT_EQ(vip.GetVipLevelByMoney(9.5f), 0);
  EXPECT_EQ(vip.GetVipLevelByMoney(10), 1);
  // Progress runs between two thresholds: (30 - 10) / (50 - 10) = 0.5. Below level 1 it starts
  // from 0, so 5 of 10 is 0.5 as well.
  EXPECT_FLOAT_EQ(vip.GetVipProgress(30), 0.5f);
  EXPECT_EQ(vip.GetVipLevelByMoney(120), 3);
  // At the top level the last span is kept, (120 - 50) / (100 - 50) = 1.4, so callers can get more
  // than 1.
  EXPECT_FLOAT_EQ(vip.GetVipProgress(120), 1.4f);
  EXPECT_FLOAT_EQ(vip.GetVipProgress(5), 0.5f);
  EXPECT_TRUE(vip.IsMaxVipLevel(3));
  EXPECT_EQ(vip.GetAddStrengh(0), 0);
  // Level 0 has no row of its own and still gets 2 exchanges, while its AddStrengh is 0.
  EXPECT_EQ(vip.GetAddDailCoinExchange(0), 2);
  // 60 lies between 50 and 100, which makes the player VIP level 2 for the checks below.
  player().SetRechargeMoney(60);
  EXPECT_EQ(vip.GetAddTranscriptTime(1), 2);
  // Only the kinds 1 to 3 have a column; another kind adds nothing.
  EXPECT_EQ(vip.GetAddTranscriptTime(4), 0);
  EXPECT_EQ(DataManager::Instance().GetMaxVitality(), 160);
  VipData::Forget();
}

}  // namespace
}  // namespace zenth
