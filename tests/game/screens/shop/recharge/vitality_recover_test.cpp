/*
 * Drives the stamina panel inside a running menu and checks what taps, using and closing do to
 * stamina, drink stock and the day's recoveries. A test enters the menu, sets the player's
 * numbers, and only then opens the panel, which starts its own recovery count from them. Taps work
 * on the panel's selection; the stock is spent when the selection is used.
 */
#include "game/screens/shop/recharge/vitality_recover_panel.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

constexpr int kSmallDrink = 8001;  // 30 stamina each

/// The menu as it ships, with the stamina panel among its panels.
class VitalityRecoverTest : public testing_support::MenuFixture {
 protected:
  VitalityRecoverTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    // Reloads after the write, so the table in memory matches the file just written.
    UIPanelData::RefreshData();
  }
  VitalityRecoverPanel& panel() { return *VitalityRecoverPanel::Instance; }
  PlayerData& data() { return PlayerData::Instance(); }
  void Open() {
    manager()->ShowPanel(PanelType::VitalityRecoverPanel, PanelPopUpState::PopUp);
    Settle();
  }
  VitalityRecoverItem& Small() { return *panel().itemList.at(0); }
};

TEST_F(VitalityRecoverTest, TheDaysRecoveriesBoundTheDrinksAndTheStockMayPassItsMaximum) {
  EnterMenu();
  ASSERT_TRUE(VitalityRecoverPanel::Instance);
  data().playerInfo().surplusRecoverTimes = 2;
  // SetPropCount adds to the stock, so passing the difference from 3 leaves exactly 3.
  data().SetPropCount(kSmallDrink, 3 - data().GetPropCount(kSmallDrink));
  data().SetVitality(140);
  Open();
  // The stock would allow a third tap; the two recoveries left refuse it.
  for (int tap = 0; tap < 3; ++tap) Small().OnAddButtonClick();
  EXPECT_EQ(Small().SelectCount(), 2) << "two recoveries left today";
  EXPECT_EQ(panel().curSurplusRecoverTimes, 0);
  const int max = DataManager::Instance().GetMaxVitality();
  // The text already previews the result before anything is used: 140 + 2 * 30 = 200.
  EXPECT_NE(panel().curVitalityText->content().find(">200</color>/<color=#FFFF00>" + std::to_string(max) + "<"),
            std::string::npos)
      << panel().curVitalityText->content();

  panel().UseBtnClick();
  Settle();
  EXPECT_EQ(data().Vitality(), 200);
  EXPECT_EQ(data().playerInfo().surplusRecoverTimes, 0);
  EXPECT_EQ(data().GetPropCount(kSmallDrink), 1);

  // None left today: nothing can be picked, and using closes the panel without a change.
  Open();
  EXPECT_EQ(Small().SelectCount(), 0);
  Small().OnAddButtonClick();
  EXPECT_EQ(Small().SelectCount(), 0);
  panel().UseBtnClick();
  Settle();
  EXPECT_EQ(data().Vitality(), 200);
  EXPECT_EQ(data().GetPropCount(kSmallDrink), 1);
}

TEST_F(VitalityRecoverTest, AClosedSelectionIsDroppedAndAVipRiseSetsTheRecoveriesToItsExtra) {
  EnterMenu();
  ASSERT_TRUE(VitalityRecoverPanel::Instance);
  data().playerInfo().surplusRecoverTimes = 3;
  data().SetPropCount(kSmallDrink, 2 - data().GetPropCount(kSmallDrink));
  Open();
  Small().OnAddButtonClick();
  panel().CloseBtnClick();
  Settle();
  Open();
  EXPECT_EQ(Small().SelectCount(), 0);
  EXPECT_EQ(panel().curSurplusRecoverTimes, 3);
  EXPECT_EQ(data().GetPropCount(kSmallDrink), 2);

  const float money = static_cast<float>(VipData::Instance().GetMoney(2));
  data().SetRechargeMoney(money);
  ASSERT_EQ(data().vipLevel(), 2);
  // The rise replaces the 3 recoveries set above with the level's extra; it does not add to them.
  EXPECT_EQ(data().playerInfo().surplusRecoverTimes, VipData::Instance().GetAddDailyStrenRe(2));
}

}  // namespace
}  // namespace zenth
