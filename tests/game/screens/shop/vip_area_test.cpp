/*
 * Checks the membership strip at two levels. The tip text is tested as a plain function of its
 * arguments, then a strip is built from its template and refreshed with a recharge total taken
 * from the level table.
 */
#include "game/screens/shop/vip_area.h"

#include <gtest/gtest.h>

#include "engine/assets/xml.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/data/tables.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

// The amount named is the target less the money held, so 50 - 20.5 gives 29.5, and the level named
// is the next one. A congratulation names the current level instead.
TEST(VipAreaTipTest, NamesWhatIsMissingCongratulatesAndStopsAtTheTop) {
  struct Case {
    float money;
    int level, maxLevel;
    float targetMoney;
    bool congratulate;
    const char* tip;
  } cases[] = {
      {0, 0, 8, 6, false, "继续获得6经验即可达到会员等级1"},
      {30, 1, 3, 50, false, "继续获得20经验即可达到会员等级2"},
      {20.5f, 1, 3, 50, false, "继续获得29.5经验即可达到会员等级2"},
      {50, 2, 3, 100, true, "恭喜会员等级提升至2级，可获得以下特权"},
      // The top level wins over the congratulation.
      {120, 3, 3, 100, true, "可以享受会员等级3的收益"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VipArea::TipText(c.money, c.level, c.maxLevel, c.targetMoney, c.congratulate), c.tip) << c.money;
  }
}

class VipAreaTest : public ProfileTest {};

TEST_F(VipAreaTest, TheStripFollowsTheRechargeTotalAndItsButtonsNeedTheMenu) {
  Templates::Reload();
  if (!Templates::Exists("Templates/UI/shop")) GTEST_SKIP() << "the interface is not baked";
  Runtime runtime;
  Node* strip = Templates::Build(XmlElement::Parse("<VipArea/>", "test"));
  ASSERT_NE(strip, nullptr);
  VipArea* area = strip->GetComponentInChildren<VipArea>(true);
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->vipLevelText && area->tipsText && area->progress);

  // The total sits exactly on the first threshold: that is enough for level 1, and the bar towards
  // level 2 stands at 0.
  const float first = static_cast<float>(VipData::Instance().GetMoney(1));
  player().SetRechargeMoney(first);
  // The first refresh uses this flag up, so the second one, with the same total, shows the
  // ordinary text for level 2.
  area->isUpLv = true;
  area->RefreshData(player().rechargeMoney());
  EXPECT_EQ(area->vipLevelText->text, "1");
  EXPECT_EQ(area->tipsText->text, "恭喜会员等级提升至1级，可获得以下特权");
  EXPECT_FALSE(area->isUpLv) << "a congratulation is said once";
  area->RefreshData(player().rechargeMoney());
  EXPECT_NE(area->tipsText->text.find("会员等级2"), std::string::npos) << area->tipsText->text;
  EXPECT_FLOAT_EQ(area->progress->Value(), 0.0f);

  // In a battle the menu's manager is absent, and the buttons change nothing.
  area->VipOnClick();
  area->RechargeOnClick();
}

}  // namespace
}  // namespace zenth
