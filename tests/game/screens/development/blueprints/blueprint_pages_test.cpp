/*
 * Builds the blueprint page or the treasure box page from bare nodes under the menu's manager and
 * compares its cells with the counts in the profile. The tests enter the menu, set the counts,
 * make a page and call Init, which creates the cells. Later changes reach the page through the
 * profile's count event or through RefreshKnapsack.
 */
#include "game/screens/development/blueprints/mecha_plan_page.h"

#include <gtest/gtest.h>

#include "engine/pool/pool.h"
#include "game/data/data_manager.h"
#include "game/data/tables.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The two pages on a bare stand-in for the inventory, in the shipped menu.
class BlueprintPagesTest : public testing_support::MenuFixture {
 protected:
  PlayerData& player() { return PlayerData::Instance(); }
  template <class Page>
  Page& MakePage() {
    Node* root = Node::Create("Page", manager()->node());
    Node* container = Node::Create("Items", root);
    container->AddComponent<Grid>();
    Page* page = root->AddComponent<Page>();
    page->itemContainer = container;
    return *page;
  }
  // Counts active children only, so that a cell which is switched off but still in the container
  // does not count as shown.
  static int ActiveCells(const Node& container) {
    int count = 0;
    for (int i = 0; i < container.ChildCount(); ++i) count += container.Child(i)->activeSelf() ? 1 : 0;
    return count;
  }
};

TEST_F(BlueprintPagesTest, ABlueprintCellPerKindHeldThenTheAllPurposeOne) {
  EnterMenu();
  player().SetMechaPlanCount(1, 2, 3);
  player().PropInfo().mechaPlan_AllPowerful = 1;
  MechaPlanPage& page = MakePage<MechaPlanPage>();
  page.Init();
  // Three blueprints of one kind share a cell that reads 3; the all-purpose one adds the second
  // cell and comes last.
  ASSERT_EQ(page.mechaPlanItemList.size(), 2u);
  EXPECT_EQ(page.mechaPlanItemList[0]->mechaPlanItemParam.mechaPlanPropId, 4021);
  EXPECT_EQ(page.mechaPlanItemList[0]->mechaPlanCountText->text, "3");
  EXPECT_EQ(page.mechaPlanItemList[1]->mechaPlanItemParam.mechaPlanPropId, 4111);
  EXPECT_EQ(page.mechaPlanItemList[1]->mechaPlanItemParam.mechaPlanQuality, QualityType::Legend);
  // A change of the counts, also raised again and again, rebuilds the cells without doubling them.
  player().SetMechaPlanCount(3, 4, 2);
  player().PropCountChangeEvent();
  player().PropCountChangeEvent();
  // Two kinds and the all-purpose one make 3. The container is counted as well, because the list
  // could be right while old cells stayed visible below it.
  EXPECT_EQ(page.mechaPlanItemList.size(), 3u);
  EXPECT_EQ(ActiveCells(*page.itemContainer), 3);
}

TEST_F(BlueprintPagesTest, SelectingTheFirstCellNeverSellsAndKeepsTheModeForTheTap) {
  EnterMenu();
  player().SetMechaPlanCount(3, 4, 2);
  MechaPlanPage& page = MakePage<MechaPlanPage>();
  page.Init();
  // Enters sell mode before the page selects a cell by itself; that selection must not pass for
  // the player's choice of what to sell.
  page.OnSellButtonClick();
  page.SelectFirstItem();
  EXPECT_EQ(page.sellType, MechaPlanPage::MechaPlanSellType::Sell);
  // The player's tap uses the mode up.
  page.mechaPlanItemList.at(0)->OnItemClick();
  EXPECT_EQ(page.sellType, MechaPlanPage::MechaPlanSellType::NotSell);
}

TEST_F(BlueprintPagesTest, ABoxCellPerKindHeldWithItsQualityInWords) {
  EnterMenu();
  player().SetPropCount(6002, 2);
  TreasureBoxPage& page = MakePage<TreasureBoxPage>();
  page.Init();
  ASSERT_EQ(page.treasureBoxItemList.size(), 1u);
  EXPECT_EQ(page.treasureBoxItemList[0].treasureBoxId, 6002);
  EXPECT_EQ(page.treasureBoxItemList[0].treasureBoxCount, 2);
  const Node& cell = *page.itemContainer->Child(0);
  EXPECT_EQ(cell.GetComponent<TreasureBoxItem>()->qualityText->text,
            DataManager::GetQualityTypeChinese(page.treasureBoxItemList[0].treasureBoxQuality));
  // The second argument is a change and not the new count: 2 - 2 leaves none, and the kind loses
  // its cell.
  player().SetPropCount(6002, -2);
  page.RefreshKnapsack();
  EXPECT_TRUE(page.treasureBoxItemList.empty());
  EXPECT_EQ(ActiveCells(*page.itemContainer), 0);
}

}  // namespace
}  // namespace zenth
