#include "game/screens/development/mecha_rules.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace zenth {
namespace {

using mecha_rules::MechaPanelType;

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
  parts[4] = Part(0, 9, 10);
  EXPECT_FALSE(mecha_rules::CanUnLock(0, parts));
}

TEST(MechaList, ObtainableFirstThenHigherStarThenLowerId) {
  const auto item = [](int id, int star, bool canUnLock) {
    MechaItemParam param;
    param.id = id;
    param.starGrade = star;
    param.canUnLock = canUnLock;
    return param;
  };
  std::vector<MechaItemParam> items{item(1, 1, false), item(2, 3, false), item(4, 0, true),
                                    item(5, 0, false), item(7, 3, false), item(8, 0, true)};
  std::stable_sort(items.begin(), items.end(), [](const MechaItemParam& a, const MechaItemParam& b) {
    return mecha_rules::CompareMechaItems(a, b) < 0;
  });
  std::vector<int> order;
  for (const MechaItemParam& param : items) order.push_back(param.id);
  EXPECT_EQ(order, (std::vector<int>{4, 8, 2, 7, 1, 5}));
  EXPECT_EQ(mecha_rules::CompareMechaItems(item(1, 1, false), item(1, 1, false)), 0);
}

TEST(MechaList, TabsFilterByKindAndHaveTheirScrollLengths) {
  EXPECT_TRUE(mecha_rules::TabShows(MechaPanelType::AllProperty, MechaKindType::AllPowerful));
  EXPECT_FALSE(mecha_rules::TabShows(MechaPanelType::Strength, MechaKindType::AllPowerful));
  EXPECT_TRUE(mecha_rules::TabShows(MechaPanelType::Agility, MechaKindType::Agility));
  EXPECT_FALSE(mecha_rules::TabShows(MechaPanelType::Energy, MechaKindType::Strength));
  EXPECT_EQ(mecha_rules::ContentLength(MechaPanelType::AllProperty, 6, 300), 1800);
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
