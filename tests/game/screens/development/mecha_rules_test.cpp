/*
 * Calls the mecha_rules functions directly with small hand-made inputs and compares the answers
 * with literals. The tests follow a mecha from the list (obtainable or not, order, tabs) to its
 * detail page (arrows, stats, skills) and end with the fight value banner. No fixture or stored
 * player is set up: ownership goes in as a star, a flag or a callback, so the tests share no state
 * and need no order. A changed rule shows up here as a literal to change.
 */
#include "game/screens/development/mecha_rules.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace zenth {
namespace {

using mecha_rules::MechaPanelType;

// Grade 0 marks a part not built yet; its plans are then weighed against the need. A built part
// passes whatever its plans, as Part(1, 0, 10) does below.
MechaPartsParam Part(int grade, int plans, int need) {
  MechaPartsParam part;
  part.grade = grade;
  part.curPlanCount = plans;
  part.compoundNeedPlanCount = need;
  return part;
}

TEST(MechaList, AMechaIsObtainableWhenEveryMissingPartCanBeBuilt) {
  const std::vector<MechaPartsParam> allBuilt(5, Part(1, 0, 10));
  EXPECT_TRUE(mecha_rules::CanUnLock(0, allBuilt));
  EXPECT_FALSE(mecha_rules::CanUnLock(1, allBuilt)) << "an owned mecha is not obtainable";
  std::vector<MechaPartsParam> parts = allBuilt;
  parts[3] = Part(0, 10, 10);
  EXPECT_TRUE(mecha_rules::CanUnLock(0, parts)) << "exactly the cost is enough";
  // Part 3 still has its 10 of 10, so the one plan missing here is enough to block the whole
  // mecha.
  parts[4] = Part(0, 9, 10);
  EXPECT_FALSE(mecha_rules::CanUnLock(0, parts));
}

TEST(MechaList, AnUnownedCurrentMechaFallsBackToTheLastOwnedShownThenMechaOneThenTheFirstOwned) {
  const std::vector<int> ids{1, 2, 3, 4, 5};
  struct Case {
    int current, preUnlock;
    std::vector<int> owned;
    int expected;  // 0: the current mecha stays
  };
  // In order: mecha 2 is owned and stays; 3 was shown last and beats 1; 5 is not owned, so 1 steps
  // in; neither 2 nor 1 is owned, so 3 comes first in the id order; nothing is owned, so there is
  // nothing to fall back to and the answer is 0 as well.
  for (const Case& c : {Case{2, 3, {2, 3}, 0}, Case{5, 3, {1, 3}, 3}, Case{5, 5, {1, 4}, 1}, Case{5, 2, {3, 4}, 3},
                        Case{5, 5, {}, 0}}) {
    const auto owned = [&c](int id) { return std::ranges::find(c.owned, id) != c.owned.end(); };
    EXPECT_EQ(mecha_rules::FallbackMecha(c.current, c.preUnlock, ids, owned), c.expected)
        << "current " << c.current << ", last owned shown " << c.preUnlock;
  }
}

TEST(MechaList, ObtainableFirstThenHigherStarThenLowerId) {
  const auto item = [](int id, int star, bool canUnLock) {
    MechaItemParam param;
    param.id = id;
    param.starGrade = star;
    param.canUnLock = canUnLock;
    return param;
  };
  // Mechas 4 and 8 have star 0 yet must lead, because being obtainable outweighs the star. The two
  // with star 3 follow as 2, 7.
  std::vector<MechaItemParam> items{item(1, 1, false), item(2, 3, false), item(4, 0, true),
                                    item(5, 0, false), item(7, 3, false), item(8, 0, true)};
  std::stable_sort(items.begin(), items.end(), [](const MechaItemParam& a, const MechaItemParam& b) {
    return mecha_rules::CompareMechaItems(a, b) < 0;
  });
  std::vector<int> order;
  for (const MechaItemParam& param : items) order.push_back(param.id);
  EXPECT_EQ(order, (std::vector<int>{4, 8, 2, 7, 1, 5}));
  // Equal items must compare as 0: with a negative answer the sort's "less than" would hold both
  // ways, which std::stable_sort does not allow.
  EXPECT_EQ(mecha_rules::CompareMechaItems(item(1, 1, false), item(1, 1, false)), 0);
}

TEST(MechaList, TabsFilterByKindAndHaveTheirScrollLengths) {
  EXPECT_TRUE(mecha_rules::TabShows(MechaPanelType::AllProperty, MechaKindType::AllPowerful));
  EXPECT_FALSE(mecha_rules::TabShows(MechaPanelType::Strength, MechaKindType::AllPowerful));
  EXPECT_TRUE(mecha_rules::TabShows(MechaPanelType::Agility, MechaKindType::Agility));
  EXPECT_FALSE(mecha_rules::TabShows(MechaPanelType::Energy, MechaKindType::Strength));
  EXPECT_EQ(mecha_rules::ContentLength(MechaPanelType::AllProperty, 6, 300), 1800);
  // The length of a single-kind tab is not simply count times 300: two entries take 900 under
  // Strength and 1200 under Energy, and one takes 900 under Agility.
  EXPECT_EQ(mecha_rules::ContentLength(MechaPanelType::Strength, 2, 300), 900);
  EXPECT_EQ(mecha_rules::ContentLength(MechaPanelType::Agility, 1, 300), 900);
  EXPECT_EQ(mecha_rules::ContentLength(MechaPanelType::Energy, 2, 300), 1200);
}

TEST(MechaList, SummaryNamesTheKind) {
  EXPECT_EQ(mecha_rules::PropertyText(MechaKindType::Energy), "属性:能源");
  EXPECT_EQ(mecha_rules::PropertyText(MechaKindType::AllPowerful), "属性:");
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST(MechaDetail, ArrowsWrapThroughTheTable) {
  const std::vector<int> ids{1, 2, 4, 5, 7, 8};
  EXPECT_EQ(mecha_rules::StepMecha(ids, 8, 1), 1);
  EXPECT_EQ(mecha_rules::StepMecha(ids, 1, -1), 8);
  // Steps go by position in the table, not by id: 3 is absent, so the one before 4 is 2.
  EXPECT_EQ(mecha_rules::StepMecha(ids, 4, -1), 2);
  EXPECT_EQ(mecha_rules::StepMecha(ids, 3, 1), 2) << "an unknown mecha counts as the first";
}

TEST(MechaDetail, StatsShowWhatTheOtherMechasAdd) {
  EXPECT_EQ(mecha_rules::StatText(120, 0), "120");
  EXPECT_EQ(mecha_rules::StatText(12.5f, 30), "12.5 (+30)");
  // A part's hit points grow by fractions: the float's tail must not reach the screen.
  EXPECT_EQ(mecha_rules::StatNumber(2861.64f), "2861.64");
  // Two decimals are kept and trailing zeros dropped: 27.599998 becomes 27.60, then 27.6.
  EXPECT_EQ(mecha_rules::StatNumber(27.599998f), "27.6");
  // Rounding leaves a negative zero here, whose minus sign must not be shown.
  EXPECT_EQ(mecha_rules::StatNumber(-0.001f), "0");
}

TEST(MechaSkills, SlotsOpenWithTheStar) {
  const int lockStars[] = {1, 1, 2, 3, 4};
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(mecha_rules::GetLockStar(slot), lockStars[slot - 1]) << slot;
  EXPECT_EQ(mecha_rules::GetLockStar(9), 1);
  // A new mecha (star 1): slots 1 and 2; star 2 opens slot 3; a mecha not owned has none.
  EXPECT_FALSE(mecha_rules::SkillLocked(true, 2, 1));
  EXPECT_TRUE(mecha_rules::SkillLocked(true, 3, 1));
  EXPECT_FALSE(mecha_rules::SkillLocked(true, 3, 2));
  EXPECT_TRUE(mecha_rules::SkillLocked(false, 1, 0));
  // Slot 6 does not exist and stays locked even at star 5, although GetLockStar answers an unknown
  // slot such as 9 with the lowest star.
  EXPECT_TRUE(mecha_rules::SkillLocked(true, 6, 5));
}

TEST(MechaSkills, DamageTextToleratesMissingSettingsAndPieces) {
  const std::vector<float> damages{1.5f, 2};
  // The text is cut at each "*", and every piece is followed by its value between two spaces.
  EXPECT_EQ(mecha_rules::SkillDamageText("A*B", &damages), "A 1.5 B 2 ");
  EXPECT_EQ(mecha_rules::SkillDamageText("伤害*范围", nullptr), "伤害范围") << "no settings: no values";
  EXPECT_EQ(mecha_rules::SkillDamageText("伤害", &damages), "伤害 1.5  2 ") << "a missing piece is the empty text";
  EXPECT_EQ(mecha_rules::SkillDamageText("", nullptr), "");
}

TEST(FightValueBanner, ShareOfPlayersAgainstTheTopOfTheBoard) {
  EXPECT_EQ(mecha_rules::ShareOfPlayers(100000, 600000), 64);
  EXPECT_EQ(mecha_rules::ShareOfPlayers(600000, 900000), 100);
  // A board whose top is 0 must still give a number instead of dividing by zero.
  EXPECT_EQ(mecha_rules::ShareOfPlayers(1, 0), 4);
  EXPECT_EQ(mecha_rules::ShareOfPlayers(700000, 600000), 100);
}

}  // namespace
}  // namespace zenth
