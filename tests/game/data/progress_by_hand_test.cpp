/*
 * Checks hero, part and mission progress, stat totals, level rewards and blueprint counts against
 * figures that can be recomputed from a few short rows. A typical test replaces a table's text
 * through Use, drives the player profile or a manager, and compares what the profile or the
 * returned record holds. Tables are shared through Instance(), so a replacement outlives its test
 * until Forget is called, either in the ByHand teardown or at the end of the test. Managers that
 * build their lists from a table need Init after Use. The last test feeds randomly damaged rows of
 * the shipped level table through the same readers, from a fixed seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "game/data/data_manager.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "tests/game/data/profile_fixture.h"

// Small tables whose every figure is written here, so each expected value can be worked out on paper.

namespace zenth {
namespace {

// Fixture for tests that replace the tables named in its teardown. A test that calls Use on
// another table must add it to that list or forget it itself, or the small rows stay in place for
// later tests.
class ByHand : public ProfileTest {
 protected:
  // Runs even when an ASSERT ends the test early, so the replacements are dropped on that path
  // too.
  void TearDown() override {
    CharacterLevelData::Forget();
    CharacterStarData::Forget();
    CharacterData::Forget();
    MechaPartLevelData::Forget();
    MechaPartStarData::Forget();
    MechaPartsData::Forget();
    MechaData::Forget();
    ChipData::Forget();
    MissionData::Forget();
    AchievementData::Forget();
    ProfileTest::TearDown();
  }
};

// Exp must exceed a level's need to leave it, and the need is then subtracted. At the star's level
// cap the rest is held at one below the next need, here 120 - 1 = 119.
TEST_F(ByHand, HeroExpClimbsToTheStarCapAndStopsBelowTheNextNeed) {
  // Need 100 to leave level 9 and 120 to leave level 10; star 1 caps the level at 10.
  CharacterLevelData::Use("Id,Exp\n1*9,100\n1*10,120\n");
  CharacterData::Use("Id,MaxStarGrade\n1,4\n");
  // Both targets are 9, well above what the test reaches, so the counters can be read while the
  // achievements are still unfinished.
  AchievementData::Use(
      "Id,AchieveType,MapIndex,IsCumulative,TargetCount\n1,Get4StarCharacter,1,True,9\n2,Get3StarCharacter,1,True,9\n");
  // Builds the achievement records from the two rows above, so it has to follow Use; the records
  // are read by index in row order further down.
  AchievementCheckManager::Instance().Init();
  const auto hero = player().GetCharacterGradeInfo(1);
  // Writes the shared hero record directly, so each case starts from a known state without passing
  // through the setters under test.
  auto reset = [&](int grade, int exp) {
    hero->grade = grade;
    hero->starGrade = 1;
    hero->exp = exp;
  };
  reset(9, 0);
  player().SetCharacterGradeInfoExp(1, 250);  // 250 - 100 leaves 150 at level 10, above its need of 120
  EXPECT_EQ(hero->grade, 10);
  EXPECT_EQ(hero->exp, 119);
  reset(9, 0);
  player().SetCharacterGradeInfoExp(1, 100);
  EXPECT_EQ(hero->grade, 9) << "an exp equal to the need is no level";
  EXPECT_EQ(hero->exp, 100);
  reset(10, 0);
  player().SetCharacterGradeInfoExp(1, 60);
  EXPECT_EQ(hero->exp, 60);
  // Level 10 is the cap of star 1, so 130 cannot buy a level although it passes the need of 120;
  // it is cut to 119.
  player().SetCharacterGradeInfoExp(1, 130);
  EXPECT_EQ(hero->exp, 119);
  EXPECT_EQ(hero->grade, 10);

  hero->starGrade = 2;
  // 2 + 3 would be 5, and MaxStarGrade cuts it to 4.
  player().AddCharacterGrade(1, GradeType::StarGrade, 3);
  EXPECT_EQ(hero->starGrade, 4) << "the table's highest star";
  const auto& records = *player().playerData.achievementData->dataList;
  EXPECT_EQ(records[0]->curCount, 1) << "four stars reached once";
  // The jump from star 2 to star 4 skips star 3, and a star that was passed over does not count
  // for its achievement.
  EXPECT_EQ(records[1]->curCount, 0);
  player().AddCharacterGrade(1, GradeType::Grade, 100);
  EXPECT_EQ(hero->grade, 40) << "star 4 caps the level at 40";
}

// Part ids are the mecha id times ten plus the part number, so rows 11 to 15 are the five parts of
// mecha 1. Part 3 would climb from 1 to 101 and stops at 7.
TEST_F(ByHand, PartGradesStopAtTheTablesCap) {
  MechaPartsData::Use("Id,MaxGrade\n11,7\n12,7\n13,7\n14,7\n15,7\n");
  player().UnLockMecha(1);
  player().AddMechaPartsGrade(1, 3, 100, GradeType::Grade);
  EXPECT_EQ(player().GetMechaPartsGrade(1, 3, GradeType::Grade), 7);
  player().SetMechaPartsExp(1, 3, 55);
  EXPECT_EQ(player().GetMechaPartsExp(1, 3), 0) << "a part at its cap takes no exp";
  player().SetMechaPartsExp(1, 2, 55);
  EXPECT_EQ(player().GetMechaPartsExp(1, 2), 55);
  EXPECT_EQ(player().GetMechaGrade(1, GradeType::Grade), 11) << "1 + 1 + 7 + 1 + 1";
}

TEST_F(ByHand, TheTotalSumsPartsStarsChipsAndHeroesAndItsFightValue) {
  // The star rows carry a MoveSpeed of 9 that must not appear in the result: the mecha's own 4
  // replaces it. Blank cells count as 0.
  MechaPartLevelData::Use(
      "Id,Hp,Damage,PhysicsInjury,PowerInjury,PhysicsPenetration,PowerPenetration,Crit\n"
      "11*1,100,10,,,,,\n12*1,,,5,4,,,\n13*1,,20,,,,,\n14*1,,,,,3,,\n15*1,,,,,,2,50\n");
  MechaPartStarData::Use("Id,Hp,MoveSpeed\n11*1,10,9\n12*1,10,9\n13*1,10,9\n14*1,10,9\n15*1,10,9\n");
  MechaData::Use("Id,BaseCoolTime,BaseAttackSpeed,BaseMoveSpeed\n1,1.2,1,4\n");
  CharacterLevelData::Use("Id,Hp,Damage,MoveSpeed\n1*1,200,15,3\n");
  CharacterStarData::Use("Id,Hp,CritDamage\n1*1,20,100\n");
  ChipData::Use("Id,AttributeType,QualityType,BaseAttrVal,AddAttrVal\n5021,ATK,Common,10,5\n");
  player().UnLockMecha(1);
  auto chip = player().AddChip(5021, ChipQualityType::Common, ChipPropertyType::ATK);
  // Ties the chip to mecha 1, whose stats then include its 20 attack.
  chip->mechaId = 1;
  chip->level = 2;  // 10 + 2 x 5

  // The mecha: Hp 100 + 5 x 10, Atk 10 + 20 + the chip's 20; the part speeds give way to the mecha's own.
  const MechaTotalProperty mecha = DataManager::Instance().GetMechaProperty(1);
  EXPECT_EQ(mecha.Hp, 150);
  EXPECT_EQ(mecha.Atk, 50);
  EXPECT_EQ(mecha.MoveSpeed, 4);
  EXPECT_EQ(mecha.Cooling, 1.2f);
  // With hero 1 (Hp 200 + 20, Atk 15, critical damage 100, speed 3): the speeds keep the larger value.
  const MechaTotalProperty total = *DataManager::Instance().GetTotalProperty();
  EXPECT_EQ(total.Hp, 370);
  EXPECT_EQ(total.Atk, 65);
  // The PhysicsInjury and PowerInjury columns feed the two defence figures; both values come from
  // part 12.
  EXPECT_EQ(total.PhysicalDefence, 5);
  EXPECT_EQ(total.EnergyDefence, 4);
  EXPECT_EQ(total.CritDamage, 100);
  EXPECT_EQ(total.MoveSpeed, 4);
  // 370 + 3 x (65 + 5 + 4 + 3 + 2) + 48.6 x 50 + 12.15 x 100 = 607 + 2430 + 1215.
  EXPECT_EQ(total.GetFightValue(), 4252);
}

// A mission that reaches its target adds to the AccomplishAll mission, which reaches its own
// target of 2 once the other two are finished.
TEST_F(ByHand, DailyMissionsRollUpIntoAccomplishAll) {
  MissionData::Use("Id,MissionType,TargetCount\n1,AccomplishAll,2\n2,Pvp,1\n3,ChapterLevel,2\n");
  MissionCheckManager& missions = MissionCheckManager::Instance();
  // Builds the profile's mission list from the replaced table, so it must follow Use. The list
  // keeps the row order: index 0 is the roll-up, 1 is Pvp, 2 is ChapterLevel.
  missions.Init();
  const auto& list = *player().playerData.missionData->missionList;
  ASSERT_EQ(list.size(), 3u);
  missions.Check(MissionType::ChapterLevel, 1);
  EXPECT_EQ(list[2]->state, MissionFinishState::UnFinish);
  missions.Check(MissionType::ChapterLevel, 1);
  EXPECT_EQ(list[2]->state, MissionFinishState::Finish);
  EXPECT_EQ(list[0]->curCount, 1);
  missions.Check(MissionType::Pvp, 1);
  EXPECT_EQ(list[0]->curCount, 2);
  EXPECT_EQ(list[0]->state, MissionFinishState::Finish);
  missions.Check(MissionType::Pvp, 1);
  EXPECT_EQ(list[1]->curCount, 2) << "counting goes on after the target";
  EXPECT_EQ(list[0]->curCount, 3) << "a finished roll-up counts itself";
}

TEST_F(ProfileTest, AnUnbuiltPartOfAnUnlockedMechaMayUseAllPurposeBlueprints) {
  const int mecha = ToInt(MechaType::A1), part = mecha * 10 + 1;
  player().UnLockMecha(mecha);
  // These are references into the profile, so the assignments below change the stored grades and
  // stars themselves.
  auto& grades = player().GetMechaPartsGradeArr(mecha, GradeType::Grade);
  auto& stars = player().GetMechaPartsGradeArr(mecha, GradeType::StarGrade);
  // Grade 0 and star 0 make part 1 the unbuilt one, while the other four parts are already built.
  grades = {0, 2, 2, 2, 2};
  stars[0] = 0;
  // This test runs on the shipped parts table, so the need is read from it and the stock is set
  // one short, whatever the figure is.
  const int need = MechaPartsData::Instance().GetStarUpgradeNeedPropCount(part, 0);
  player().SetMechaPlanCount(1, mecha, need - 1);
  EXPECT_FALSE(DataManager::Instance().CanStarUpgrade(part));
  // One all-purpose blueprint fills the gap of one left by the part's own blueprints.
  player().PropInfo().mechaPlan_AllPowerful = 1;
  EXPECT_TRUE(DataManager::Instance().CanStarUpgrade(part));
}

TEST_F(ProfileTest, LevelRewardsRollByTheirChancesAndRanges) {
  // The three reward cells are parallel lists split by a bar: prop 2 pairs with the range 4-6 and
  // the chance 0, prop 3 with 5-5 and 100. Equal ends give that single number.
  UILevelData::Use(
      "Id,RewardPropID,RewardPropCount,RewardProbality\n"
      "1111,1|2|3,1-3|4-6|5-5,100|0|100\n"
      "3001,1|2,20|0*1,\n");
  std::set<int> coins;
  // The range 1-3 can yield 1 or 2; 200 rolls make it all but certain that both turn up in the
  // set.
  for (int roll = 0; roll < 200; ++roll) {
    const std::vector<PropItemParam> award = UILevelData::Instance().GetAward(1111);
    // The chance of 0 never gives its reward; the upper end of a range is never reached.
    ASSERT_EQ(award.size(), 2u);
    EXPECT_EQ(award[0].propId, 1);
    coins.insert(award[0].count);
    EXPECT_EQ(award[1].propId, 3);
    EXPECT_EQ(award[1].count, 5);
  }
  EXPECT_EQ(coins, (std::set<int>{1, 2}));
  // A boss reward written as a whole number is that number; a formula with power 0 is 1 over its divisor.
  const std::vector<PropItemParam> boss = UILevelData::Instance().GetAward(3001);
  ASSERT_EQ(boss.size(), 2u);
  EXPECT_EQ(boss[0].count, 20);
  EXPECT_EQ(boss[1].count, 1);
  UILevelData::Forget();
}

TEST_F(ProfileTest, ALayoutTableReadAgainFindsItsLevelsAnew) {
  // Replaces the layouts with a single row for level 9999, so an index kept from this text would
  // be noticed after the refresh.
  LevelData::Use("Id,LevelId,LevelNote,LevelContent,LevelType\n1,9999,,,Blue\n");
  LevelData::Instance().RefreshData();
  // The shipped file again: its first row answers for its own level.
  const LevelData& layouts = LevelData::Instance();
  EXPECT_EQ(layouts.GetId(layouts.GetLevelId(1)), 1);
  // The lookup from level to row must be rebuilt with the rows; a leftover entry for 9999 would
  // answer here instead of throwing.
  EXPECT_THROW(layouts.GetId(9999), ContentError);
  LevelData::Forget();
}

// Both 31 December dates are day 365, so their counts add up to 1 + 2 = 3 and meet the limit of 3.
// On 1 January the day number changes and the count starts again at 1, below the limit of 2.
TEST_F(ProfileTest, BlueprintDropsCountByTheDayOfTheYear) {
  player().RecordMechaPlan(1111, DateTime{2025, 12, 31, 20}, 1);
  player().RecordMechaPlan(1111, DateTime{2026, 12, 31, 9}, 2);
  EXPECT_TRUE(player().IsLevelMechaPlanMax(1111, DateTime{2026, 12, 31, 23}, 3));
  player().RecordMechaPlan(1111, DateTime{2027, 1, 1, 9}, 1);
  EXPECT_FALSE(player().IsLevelMechaPlanMax(1111, DateTime{2027, 1, 1, 10}, 2));
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// Converting a float outside the range of int is undefined in C++, so these figures have to be
// limited to the ends of int before the conversion.
TEST_F(ProfileTest, FiguresPastTheEndsOfIntStopThere) {
  MechaTotalProperty huge;
  huge.Hp = 3e38f;
  huge.Atk = 1e30f;
  EXPECT_EQ(huge.GetFightValue(), INT32_MAX);
  // The attack of 1e30 is still set, but is far too small beside 3e38 to turn the sum positive.
  huge.Hp = -3e38f;
  EXPECT_EQ(huge.GetFightValue(), INT32_MIN);
  EXPECT_EQ(DataManager::GetPlayerExpByLevel(100000), INT32_MAX) << "an account level from a damaged profile";
  player().SetCurLevelType(ToInt(LevelType::Story));
  EXPECT_EQ(DataManager::Instance().GetRealityProperty(huge, MechaTotalProperty{}, AttackType::Physical, 0).Damage,
            INT32_MAX);
  player().shopData().rechargeMoney = 1e20f;
  EXPECT_EQ(player().GetPropCount(PropId::RechargeMoney), INT32_MAX);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// The level table's own operations, not only its readers, on damaged texts: each row gives its rolls or a
// `ContentError` that names it.
TEST_F(ProfileTest, MutatedLevelTablesRollOrAreRefusedCleanly) {
  const std::optional<std::string> shipped = Assets::Read("Data/CSV/UILevelData.csv");
  ASSERT_TRUE(shipped);
  // Whole lines: the story rows of the first chapter and the daily instances.
  auto lines = [&](size_t from, size_t length) {
    // Searches backwards from the wanted length for a line end, so the cut falls between rows and
    // the piece keeps its final newline.
    const size_t end = shipped->rfind('\n', from + length);
    return shipped->substr(from, end - from + 1);
  };
  std::string text = lines(0, 3000);
  if (const size_t instances = shipped->find("\n2111,"); instances != std::string::npos)
    text += lines(instances + 1, 1500);
  // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
  RandomStream random(17);
  // Separators, digits and number signs only: such edits shift cells and bend numbers, so many
  // damaged texts still get past the first parse.
  const std::string noise = ",|-*\n 0123456789.eE";
  int rolled = 0;
  for (int round = 0; round < 600; ++round) {
    std::string mutated = text;
    // The upper end of Range is exclusive, so a round makes one to four edits, and the index below
    // stays inside the text.
    for (int e = random.Range(1, 5); e > 0; --e) {
      const int at = random.Range(0, static_cast<int>(mutated.size()));
      if (random.Range(0, 2) == 0) {
        mutated.erase(at, random.Range(1, 12));
      } else {
        mutated.insert(at, 1, noise[random.Range(0, static_cast<int>(noise.size()))]);
      }
    }
    try {
      // Refusing the whole text with ContentError is an accepted outcome; any other exception
      // leaves the loop and fails the test.
      UILevelData::Use(mutated);
    } catch (const ContentError&) {
      continue;
    }
    const UILevelData& levels = UILevelData::Instance();
    for (const std::string& id : levels.GetIDList()) {
      // An id that no longer parses as a number is looked up as level 0, which must also give a
      // result or a ContentError.
      const int level = ParseNumber<int>(id).value_or(0);
      try {
        for (const PropItemParam& item : levels.GetAward(level)) (void)item;
        levels.GetMechaPlane(level);
        levels.GetLevelCount(level / 1000, level / 100 % 10, level / 10 % 10);
        // Counts a row only after all three readers returned. The check after the loop needs more
        // than 1000 such rows, so the test cannot pass by having nearly everything refused.
        ++rolled;
      } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("UILevelData"), std::string::npos) << error.what();
      }
    }
  }
  UILevelData::Forget();
  EXPECT_GT(rolled, 1000);
}

}  // namespace
}  // namespace zenth
