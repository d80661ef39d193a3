/*
 * Runs the chip, inventory and sale screens of the menu against a profile of four chips, mostly by
 * changing the profile behind an open screen and then pressing its buttons. The buttons have to
 * act on what the profile holds at that moment, not on what the cells still show. Chips are shared
 * records, so a test can go on reading one after it has left the profile. A screen is shown and
 * given time to settle before its handlers are called, and several chip actions refresh the lists
 * some frames later, which the tests wait for.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "game/data/tables.h"
#include "game/screens/development/chips/chip_upgrade_panel.h"
#include "game/screens/development/chips/equip_chip_panel.h"
#include "game/screens/development/inventory/inventory_rules.h"
#include "game/screens/development/inventory/knapsack_panel.h"
#include "game/screens/development/inventory/sell_panels.h"
#include "game/ui/tip_panel.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The shipped menu with a mecha wearing one chip and three loose ones, the last of them locked.
class ChipPanelsTest : public testing_support::MenuFixture {
 protected:
  ChipPanelsTest() {
    // The panel table is copied into the test's content first and then read again; the other way
    // round the refresh would miss it.
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
    player().playerInfo().firstSelectMechaID = 1;
    player().UnLockMecha(1);
    // Mecha 1 becomes the current one because `worn` is put on it, and the equip screen works on
    // the current mecha's chips.
    player().SetCurrentMechaID(1);
    player().SetCoin(10000);
    worn = Add(5012, 1);
    a = Add(5021);
    b = Add(5031);
    locked = Add(5041);
    locked->isLock = true;
  }

  // A `mechaId` of -1 means that no mecha wears the chip. The returned pointer is the profile's
  // own record, so writing through it changes what the screens read.
  std::shared_ptr<ChipItemDataParam> Add(int id, int mecha = -1) {
    const ChipData& table = ChipData::Instance();
    auto chip = player().AddChip(id, table.GetQualityType(id), table.GetAttributeType(id));
    chip->mechaId = mecha;
    return chip;
  }
  PlayerData& player() { return PlayerData::Instance(); }
  size_t ChipCount() { return player().playerData.chipInfo->chipItemList.size(); }
  // Opens the screen, or opens it again after it was hidden, and lets it settle, so the lists are
  // filled when the caller gets it.
  EquipChipPanel& equip() {
    manager()->ShowPanel(PanelType::EquipChipPanel, PanelPopUpState::UnPopUp);
    Settle();
    return *EquipChipPanel::Instance;
  }

  std::shared_ptr<ChipItemDataParam> worn, a, b, locked;
};

TEST_F(ChipPanelsTest, ACellOfAChipThatLeftTheProfileActsOnNothing) {
  EnterMenu();
  EquipChipPanel& panel = equip();
  // Only the three loose chips are listed; the worn one is not in the package.
  ASSERT_EQ(panel.packageChipItemList.size(), 3u);
  // Cell 0 holds `a`, the chip that is removed next while the cell stays selected.
  panel.SetItemSelect(0, false);
  // Sold from the inventory while the cell stayed.
  player().RemoveChip(a);
  panel.OnEquipChipButtonClick();
  EXPECT_EQ(a->mechaId, -1);
  panel.OnLockButtonClick();
  EXPECT_FALSE(a->isLock);
  // The lists show the profile again, without the chip.
  EXPECT_EQ(panel.packageChipItemList.size(), 2u);
  panel.SetItemSelect(0, false);
  panel.OnOneButtonCombineButtonClick();
  // With `a` gone, `b` is selected and finds nothing to combine with, since the other loose chip
  // is locked: the three chips remain.
  EXPECT_EQ(ChipCount(), 3u);
}

TEST_F(ChipPanelsTest, ATouchSelectsTheCellInTheListThatHoldsIt) {
  EnterMenu();
  EquipChipPanel& panel = equip();
  ChipEquipItem* cell = panel.packageChipItemList[0].get();
  // A quick equip has written the mecha before the lists follow.
  cell->chipItemData->mechaId = 1;
  cell->OnItemClick();
  EXPECT_EQ(panel.selectChipEquipItem.get(), cell);
}

TEST_F(ChipPanelsTest, ThePendingRefreshBlocksTheChipButtons) {
  EnterMenu();
  EquipChipPanel& panel = equip();
  panel.SetItemSelect(1, false);
  // Selected is `b`, and combining takes the count from four to three at once, while the lists
  // wait for the refresh.
  panel.OnOneButtonCombineButtonClick();
  EXPECT_TRUE(panel.isGoingToRefreshChipItem);
  // `a` was eaten by `b`; the locked chip stays.
  EXPECT_EQ(ChipCount(), 3u);
  panel.SetItemSelect(0, false);
  panel.OnLockButtonClick();
  panel.OnEquipChipButtonClick();
  panel.OnOneButtonUpgradeButtonClick();
  EXPECT_EQ(ChipCount(), 3u);
  // Still just `worn`: the equip click during the wait put nothing on.
  EXPECT_EQ(player().GetCurMechaEquipChipItemList().size(), 1u);
  // Twenty frames are enough for the delayed refresh to run; then `b` and the locked chip are
  // listed.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(panel.isGoingToRefreshChipItem);
  EXPECT_EQ(panel.packageChipItemList.size(), 2u);
}

TEST_F(ChipPanelsTest, TheScreensSlideInWhenOpenedButNotBackFromATip) {
  EnterMenu();
  const std::pair<PanelType, Node*> screens[] = {
      {PanelType::EquipChipPanel, EquipChipPanel::Instance->leftContent.get()},
      {PanelType::KnapsackPanel, KnapsackPanel::Instance->leftContent.get()}};
  for (const auto& [type, block] : screens) {
    SCOPED_TRACE(EnumName(type));
    manager()->ShowPanel(type, PanelPopUpState::UnPopUp);
    Frame();
    // Taken one frame after opening, while the block is still moving, and compared below with the
    // place where it comes to rest.
    const Vec3 sliding = block->LocalPosition();
    Settle();
    const Vec3 shown = block->LocalPosition();
    EXPECT_LT(sliding.x, shown.x - 100);
    TipPanel::Instance->SetTipText("没有选中的芯片了！");
    manager()->ShowPanel(PanelType::TipPanel, PanelPopUpState::PopUp);
    Settle();
    manager()->HidePanel();
    Frame();
    // One frame after the tip closes the block is already at rest. A repeated slide would leave it
    // far to the left, as in the first reading.
    EXPECT_EQ(block->LocalPosition(), shown);
    manager()->HidePanel();
    Settle();
  }
}

TEST_F(ChipPanelsTest, ShortOfCoinsAnExplorationTakesNothing) {
  EnterMenu();
  EquipChipPanel& panel = equip();
  player().SetCoin(1999);
  panel.OnCoinExploreButtonClick();
  EXPECT_EQ(player().Coin(), 1999);
  EXPECT_EQ(ChipCount(), 4u);
  // The exploration stage stays as well: a refused try costs no coins, gives no chip and moves
  // nothing on.
  EXPECT_EQ(player().playerData.chipInfo->curExploreId, 1);
}

TEST_F(ChipPanelsTest, AStageTheTableLacksIsTakenAsTheFirst) {
  // A stage of an older table with more stages, or of a damaged file.
  player().playerData.chipInfo->curExploreId = 0;
  EnterMenu();
  for (int stage : {0, 9}) {
    // Written again in each round, because opening the screen puts the stage back to 1: 0 lies
    // below the table and 9 beyond it.
    player().playerData.chipInfo->curExploreId = stage;
    EquipChipPanel& panel = equip();
    EXPECT_EQ(player().playerData.chipInfo->curExploreId, 1);
    EXPECT_EQ(panel.exploreCoinText->content(), std::to_string(ChipExploreData::Instance().GetCostCoin(1)));
    panel.OnCoinExploreButtonClick();
    EXPECT_EQ(ChipCount(), 5u);
    // The explored chip was added at the end of the list; taking it out lets the next round count
    // from four again.
    player().RemoveChip(player().playerData.chipInfo->chipItemList.back());
    manager()->HidePanel();
    Settle();
  }
}

TEST_F(ChipPanelsTest, ASecondExplorationFirstEndsThePendingRefresh) {
  // Plenty of coins, so that the second exploration cannot fail for want of them.
  player().SetCoin(100000);
  EnterMenu();
  EquipChipPanel& panel = equip();
  panel.OnCoinExploreButtonClick();
  EXPECT_TRUE(panel.IsInvoking("RefreshExplore"));
  // The new chip is in the profile but not yet in the list, which follows with the delayed
  // refresh.
  EXPECT_EQ(panel.packageChipItemList.size(), 3u);
  panel.OnCoinExploreButtonClick();
  // The first chip reached the package when the second exploration began.
  EXPECT_EQ(panel.packageChipItemList.size(), 4u);
  // The second exploration has finished the first refresh and started one of its own.
  EXPECT_TRUE(panel.isGoingToRefreshChipItem);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(panel.isGoingToRefreshChipItem);
  EXPECT_EQ(ChipCount(), 6u);
  // Six chips in the profile less the worn one.
  EXPECT_EQ(panel.packageChipItemList.size(), 5u);
}

TEST_F(ChipPanelsTest, ChipsTheTablesLackAreKeptButNeitherShownNorEaten) {
  // A chip id no table has, and a known chip at a level beyond the exp rows.
  const auto odd = player().AddChip(5099, ChipQualityType::Rare, ChipPropertyType::HP);
  const auto high = Add(5021);
  high->level = 14;
  EnterMenu();
  EquipChipPanel& panel = equip();
  EXPECT_EQ(panel.packageChipItemList.size(), 3u);
  ChipUpgradePanel& feed = *ChipUpgradePanel::Instance;
  // The feed screen is told which chip to raise before it is shown, since it builds its list for
  // that chip.
  feed.SetData(worn);
  manager()->ShowPanel(PanelType::ChipUpgradePanel, PanelPopUpState::UnPopUp);
  Settle();
  // `a` and `b` are offered; the locked chip, the unknown id and the chip at level 14 are not.
  EXPECT_EQ(feed.itemList.size(), 2u);
  manager()->HidePanel();
  Settle();
  panel.OnOneButtonUpgradeButtonClick();
  // Exp must have risen, or the two chips would have survived merely because nothing was eaten.
  EXPECT_GT(worn->exp, 0);
  const chip_rules::Chips& held = player().playerData.chipInfo->chipItemList;
  EXPECT_TRUE(chip_rules::IsHeld(held, odd.get()));
  EXPECT_TRUE(chip_rules::IsHeld(held, high.get()));
  manager()->HidePanel();
  manager()->ShowPanel(PanelType::KnapsackPanel, PanelPopUpState::UnPopUp);
  Settle();
  KnapsackPanel::Instance->ChangeTab(ToInt(PackagePanelType::Chip));
  for (const Ref<ChipItem>& cell : ChipPage::Instance->chipItemList) {
    EXPECT_NE(cell->chipItemParam, odd);
    EXPECT_NE(cell->chipItemParam, high);
  }
}

TEST_F(ChipPanelsTest, TheFeedScreenEatsOnlyChipsStillLooseAndUnlocked) {
  EnterMenu();
  equip();
  ChipUpgradePanel& feed = *ChipUpgradePanel::Instance;
  feed.SetData(worn);
  manager()->ShowPanel(PanelType::ChipUpgradePanel, PanelPopUpState::UnPopUp);
  Settle();
  ASSERT_EQ(feed.itemList.size(), 2u);
  EXPECT_TRUE(feed.itemList[0]->isSelect);
  feed.OnOneButtonSelectClick();
  // Meanwhile one was worn and the other locked.
  a->mechaId = 2;
  b->isLock = true;
  feed.OnChipUpgradeButtonClick();
  EXPECT_EQ(ChipCount(), 4u);
  EXPECT_EQ(worn->exp, 0);
}

TEST_F(ChipPanelsTest, TheChipSalePaysOnlyForChipsItTakes) {
  EnterMenu();
  manager()->ShowPanel(PanelType::KnapsackPanel, PanelPopUpState::UnPopUp);
  Settle();
  KnapsackPanel::Instance->ChangeTab(ToInt(PackagePanelType::Chip));
  ChipPage& page = *ChipPage::Instance;
  ASSERT_EQ(page.chipItemList.size(), 3u);
  page.OnSellButtonClick();
  // In sell mode a tap ticks the cell, so the three taps build up the selection.
  for (const Ref<ChipItem>& cell : page.chipItemList) cell->OnItemClick();
  const std::vector<Ref<ChipItem>> ticked = page.GetSelectTypeChipItems();
  ASSERT_EQ(ticked.size(), 3u);
  SellConfirmPanel& confirm = *SellConfirmPanel::Instance;
  // The price is worked out here, before a chip drops out, so the confirm step cannot simply pay
  // this sum.
  confirm.InitData(ticked, ChipPage::GetChipItemsTotalPrice(ticked));
  EXPECT_EQ(confirm.totalSellPrice, 300);
  // One is equipped in the meantime: it stays, and is not paid for.
  a->mechaId = 1;
  confirm.OnConfirmClick();
  // Three chips were worth 300. One stays, so 200 is paid on top of the 10000, and `worn` and `a`
  // are left.
  EXPECT_EQ(player().Coin(), 10200);
  EXPECT_EQ(ChipCount(), 2u);
  EXPECT_EQ(a->mechaId, 1);
}

TEST_F(ChipPanelsTest, AnItemWithoutAUseRouteGreysTheUseButton) {
  // Clears the props the page would show, so that only the two set below appear. The count is
  // changed by a difference, so adding the negative of what is held gives zero.
  for (const std::string& key : PropData::Instance().GetIDList()) {
    const int id = std::stoi(key);
    if (inventory_rules::ShownOnPropPage(id, player().GetPropCount(id)))
      player().SetPropCount(id, -player().GetPropCount(id));
  }
  // A core leads to the hero's level-up; the sweep ticket has no route.
  player().SetPropCount(2001, 1);
  player().SetPropCount(7021, 1);
  EnterMenu();
  manager()->ShowPanel(PanelType::KnapsackPanel, PanelPopUpState::UnPopUp);
  Settle();
  KnapsackPanel& bag = *KnapsackPanel::Instance;
  bag.ChangeTab(ToInt(PackagePanelType::Prop));
  const Button& use = *bag.managerBtn->GetComponent<Button>();
  ASSERT_EQ(PropPage::Instance->propItemList.size(), 2u);
  // The first item, the core, is already selected when the tab opens, so the button starts out
  // usable.
  EXPECT_TRUE(use.interactable);
  PropPage::Instance->propItemList[1]->OnItemClick();
  EXPECT_EQ(bag.curSelectPropID, 7021);
  EXPECT_FALSE(use.interactable);
  bag.ChangeTab(ToInt(PackagePanelType::MechaPlan));
  // The greyed state belongs to the selected prop and must not follow the player to another tab.
  EXPECT_TRUE(use.interactable);
}

TEST_F(ChipPanelsTest, TheStackSaleSellsWhatIsHeld) {
  // Adds the difference to three, so the test does not depend on how many the profile started
  // with.
  player().SetPropCount(2001, 3 - player().GetPropCount(2001));
  EnterMenu();
  SellPropPanel& sale = *SellPropPanel::Instance;
  sale.InitData(2001);
  EXPECT_EQ(sale.SelectCount(), 0);
  // Confirming with nothing chosen leaves the stack alone.
  sale.OnConfirmButtonClick();
  EXPECT_EQ(player().GetPropCount(2001), 3);
  sale.OnAddButtonClick();
  sale.OnAddButtonClick();
  sale.OnAddButtonClick();
  sale.OnAddButtonClick();
  // The fourth tap has no effect: the choice stops at the three held.
  EXPECT_EQ(sale.SelectCount(), 3);
  // Spent elsewhere before the confirm: only what is left is sold.
  player().SetPropCount(2001, -2);
  sale.OnConfirmButtonClick();
  EXPECT_EQ(player().GetPropCount(2001), 0);
  // Three were chosen but one was left, so one is sold and paid for once.
  EXPECT_EQ(player().Coin(), 10000 + PropData::Instance().GetSellPrice(2001));
}

TEST_F(ChipPanelsTest, AnEmptyPropPageSellsNothing) {
  for (const std::string& key : PropData::Instance().GetIDList()) {
    const int id = std::stoi(key);
    if (inventory_rules::ShownOnPropPage(id, player().GetPropCount(id)))
      player().SetPropCount(id, -player().GetPropCount(id));
  }
  EnterMenu();
  manager()->ShowPanel(PanelType::KnapsackPanel, PanelPopUpState::UnPopUp);
  Settle();
  KnapsackPanel& bag = *KnapsackPanel::Instance;
  bag.ChangeTab(ToInt(PackagePanelType::Chip));
  // The chip tab remembers its first chip, which has no price on the prop page.
  EXPECT_EQ(bag.curSelectPropID / 1000, ToInt(PropType::Chip));
  bag.ChangeTab(ToInt(PackagePanelType::Prop));
  ASSERT_TRUE(PropPage::Instance->propItemList.empty());
  // Nothing on this page is selected, and the chip id remembered from the other tab must not open
  // the sale.
  PropPage::Instance->OnSellButtonClick();
  // Gives a panel time to appear, so that the check below does not pass merely by looking too
  // early.
  Settle();
  EXPECT_FALSE(Shown(PanelType::SellPropPanel));
}

}  // namespace
}  // namespace zenth
