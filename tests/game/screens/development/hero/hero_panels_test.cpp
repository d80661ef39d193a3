/*
 * Drives the hero screens through their button handlers and checks what the player's profile holds
 * afterwards. Most cases enter the menu, set up the hero and his means, open the hero screen, and
 * press on from there into a pop-up. A star is paid for at the press but written later, when the
 * counters end, the pop-up closes or the app pauses, so several cases look at the time in between.
 * Calling player().Init() reloads the profile and shows what was really saved.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "game/data/data_manager.h"
#include "game/data/tables.h"
#include "game/screens/development/hero/buy_confirm_panel.h"
#include "game/screens/development/hero/character_improvement_panel.h"
#include "game/screens/development/hero/character_panel.h"
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/development/hero/upgrade_character_skill_panel.h"
#include "game/screens/development/ticket_panels.h"
#include "game/screens/guide/guide_event.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using P = PanelType;
using S = PanelPopUpState;

/// The menu as it ships, with a first hero at the cap of his first star and the means to raise him.
class HeroPanelsTest : public testing_support::MenuFixture {
 protected:
  HeroPanelsTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
  }

  PlayerData& player() { return PlayerData::Instance(); }
  // The record is asked for anew on each call, so checks made after player().Init() do not read
  // through a pointer taken before the reload.
  std::shared_ptr<CharacterGradeInfo> hero(int id = 1) { return player().GetCharacterGradeInfo(id); }
  // Writes the first hero's level and star straight into his record, with no cost and no check
  // against the star's level cap.
  void SetHero(int grade, int star) {
    hero()->grade = grade;
    hero()->starGrade = star;
  }
  // The hero is bound before the panel is shown, and Settle lets the opening finish before a test
  // presses anything.
  void OpenHeroScreen(int id = 1) {
    CharacterPanel::Instance->InitData(id);
    manager()->ShowPanel(P::CharacterPanel, S::UnPopUp);
    Settle();
  }
  bool TipShown() const { return TipPanel::Instance->node()->activeSelf(); }
  // This is the count behind item 3051. SetPropCount adds its number to a count, as the -2 for
  // sold cores further down shows, whereas SetCoin sets the total.
  int StarMaterial() { return player().PropInfo().character_StarUpgradeMaterial; }
};

TEST_F(HeroPanelsTest, AStarIsPaidOnceAndWrittenOnceEvenWhenThePopUpClosesBeforeItsCounters) {
  EnterMenu();
  SetHero(10, 1);
  player().SetCoin(50000);
  player().SetPropCount(3051, 12);
  OpenHeroScreen();
  CharacterPanel::Instance->OnImprovementButtonClick();
  CharacterImprovementPanel& panel = *CharacterImprovementPanel::Instance;
  panel.OnImprovementButtonClick();
  // The step from star 1 costs 5000 coins and 10 materials: 50000 becomes 45000 and 12 becomes 2.
  // The star itself must still read 1.
  EXPECT_EQ(player().Coin(), 45000);
  EXPECT_EQ(StarMaterial(), 2);
  EXPECT_EQ(hero()->starGrade, 1);
  EXPECT_TRUE(panel.HasPendingStar());
  // A second press while the counters run takes nothing.
  panel.OnImprovementButtonClick();
  EXPECT_EQ(player().Coin(), 45000);
  // Closing writes the star at once and saves it; the counters' end adds nothing more.
  panel.OnCloseButtonClick();
  EXPECT_EQ(hero()->starGrade, 2);
  // Gives the counters time to run out after the close. If their end wrote the star again, the
  // next check would read 3.
  Settle();
  Settle();
  EXPECT_EQ(hero()->starGrade, 2);
  // Reloads the profile, so the star and the coins below come from the save.
  player().Init();
  EXPECT_EQ(hero()->starGrade, 2);
  EXPECT_EQ(player().Coin(), 45000);
}

TEST_F(HeroPanelsTest, APauseWritesAStarThatWaitsForItsCounters) {
  EnterMenu();
  SetHero(10, 1);
  // Exactly the price of the step, so coins and material both end at 0.
  player().SetCoin(5000);
  player().SetPropCount(3051, 10);
  OpenHeroScreen();
  CharacterPanel::Instance->OnImprovementButtonClick();
  CharacterImprovementPanel::Instance->OnImprovementButtonClick();
  EXPECT_EQ(player().Coin(), 0);
  // The coins are already taken at this point. Without a write here, a player whose app is ended
  // during the pause would have paid for nothing.
  CharacterImprovementPanel::Instance->OnApplicationPause(true);
  player().Init();
  EXPECT_EQ(hero()->starGrade, 2);
  EXPECT_EQ(StarMaterial(), 0);
}

TEST_F(HeroPanelsTest, RefusedStarsSpendNothing) {
  EnterMenu();
  player().SetCoin(100000);
  player().SetPropCount(3051, 100);
  OpenHeroScreen();
  struct Case {
    int grade, star, coins;
  };
  // The top star; the level below the cap; the coins one short.
  for (const Case c : {Case{50, 5, 100000}, Case{19, 2, 100000}, Case{20, 2, 11999}}) {
    // The caps are ten levels per star: level 19 at star 2 is one short of 20. The last case meets
    // that cap but has 11999 coins for a step of 12000.
    SetHero(c.grade, c.star);
    player().SetCoin(c.coins);
    // Read again in each round, so the comparison is with the count just before the press.
    const int material = StarMaterial();
    CharacterPanel::Instance->OnImprovementButtonClick();
    CharacterImprovementPanel::Instance->OnImprovementButtonClick();
    EXPECT_EQ(player().Coin(), c.coins) << c.star;
    EXPECT_EQ(StarMaterial(), material) << c.star;
    EXPECT_FALSE(CharacterImprovementPanel::Instance->HasPendingStar());
    Settle();
    EXPECT_EQ(hero()->starGrade, c.star);
    // Going home closes the pop-up, so the next case starts from a freshly opened hero screen.
    manager()->GoHomePanel();
    OpenHeroScreen();
  }
}

TEST_F(HeroPanelsTest, AtTheTopStarTheAfterColumnPromisesNothingLower) {
  EnterMenu();
  // The top star comes from the table, so this case follows it if heroes gain more stars.
  SetHero(50, CharacterData::Instance().GetMaxStarGrade(1));
  OpenHeroScreen();
  CharacterPanel::Instance->OnImprovementButtonClick();
  const CharacterImprovementPanel& panel = *CharacterImprovementPanel::Instance;
  // There is no next star to read values from, so the column after the step has to repeat the
  // current one.
  EXPECT_EQ(panel.aftHpValue, panel.curHpValue);
  EXPECT_EQ(panel.aftATKValue, panel.curATKValue);
  EXPECT_EQ(panel.aftEnergyDefenceValueText->text, panel.curEnergyDefenceValueText->text);
}

TEST_F(HeroPanelsTest, ATicketTwoStarsUpShowsAndWritesTwoStars) {
  EnterMenu();
  SetHero(10, 1);
  player().SetPropCount(7032, 1);
  OpenHeroScreen();
  CharacterPanel::Instance->OnImprovementButtonClick();
  CharacterImprovementPanel& panel = *CharacterImprovementPanel::Instance;
  panel.OnImprovementTicketButtonClick();
  Settle();
  ImprovementTicketPanel& tickets = *ImprovementTicketPanel::Instance;
  // One kind of ticket is held, so the list has one entry and confirming needs no choice first.
  ASSERT_EQ(tickets.itemList.size(), 1u);
  tickets.OnConfirmButtonClick();
  EXPECT_EQ(player().GetPropCount(7032), 0);
  EXPECT_TRUE(panel.HasPendingStar());
  // The ticket leads from star 1 to star 3 and leaves the level at 10, so the preview must match
  // the table at level 10, star 3.
  EXPECT_EQ(panel.aftHpValue, static_cast<int>(CharacterPropertyData::GetProperty(1, 10, 3).Hp));
  EXPECT_EQ(hero()->starGrade, 1) << "the star waits for the counters";
  // Ends as soon as the star is written. The limit of 100 rounds makes counters that never finish
  // fail the test instead of hanging it.
  for (int i = 0; i < 100 && panel.HasPendingStar(); ++i) Settle();
  EXPECT_EQ(hero()->starGrade, 3);
}

TEST_F(HeroPanelsTest, CoresSoldSinceTheChoiceAreNotFed) {
  EnterMenu();
  SetHero(9, 1);
  // Position 2 in this list is item 2003 and kind 3 in the core table, so the same core appears
  // under three numbers below.
  player().playerData.propInfo->expCore = {0, 0, 3, 0, 0};
  OpenHeroScreen();
  CharacterPanel::Instance->OnUpgradeButtonClick();
  CharacterUpgradePanel& panel = *CharacterUpgradePanel::Instance;
  ExpCoreItem& rare = *panel.expCoreList.at(2);
  rare.OnAddButtonClick();
  rare.OnAddButtonClick();
  rare.OnAddButtonClick();
  // Three are owned, so the fourth press must leave the choice at 3.
  rare.OnAddButtonClick();
  EXPECT_EQ(rare.SelectCount(), 3);
  // Two are sold behind the pop-up's back.
  player().SetPropCount(2003, -2);
  panel.OnConfirmButtonClick();
  // Only the one left is fed, and the count does not go below 0.
  EXPECT_EQ(player().GetPropCount(2003), 0);
  // One core is too little to leave level 9, so its whole value shows up as exp.
  EXPECT_EQ(hero()->grade, 9);
  EXPECT_EQ(hero()->exp, ExpCoreData::Instance().GetAddExpValue(3));
  // Confirming also empties the choice, so a second press would not feed the same cores again.
  EXPECT_EQ(rare.SelectCount(), 0);
}

TEST_F(HeroPanelsTest, ACoreEntryCountsBetweenNothingAndWhatIsOwned) {
  EnterMenu();
  player().playerData.propInfo->expCore = {5, 0, 0, 0, 0};
  OpenHeroScreen();
  CharacterPanel::Instance->OnUpgradeButtonClick();
  ExpCoreItem& core = *CharacterUpgradePanel::Instance->expCoreList.at(0);
  // Reducing from 0 must stay at 0 and not go negative.
  core.OnReduceButtonClick();
  EXPECT_EQ(core.SelectCount(), 0);
  EXPECT_FALSE(core.clearButton->activeSelf());
  EXPECT_EQ(core.maxButton->LocalPosition(), core.maxButtonOriPos);
  for (int i = 0; i < 3; ++i) core.OnAddButtonClick();
  EXPECT_EQ(core.selectCountText->text, "3");
  // The owned text shows what is left after the choice: 5 less 3.
  EXPECT_EQ(core.haveCountText->text, "2");
  EXPECT_TRUE(core.clearButton->activeSelf());
  // The max button has two places and changes between them together with the clear button's
  // visibility.
  EXPECT_EQ(core.maxButton->LocalPosition(), core.maxButtonaftPos);
  for (int i = 0; i < 3; ++i) core.OnAddButtonClick();
  // Three chosen and three more presses would make 6, but the choice ends at the 5 owned.
  EXPECT_EQ(core.SelectCount(), 5);
  // Bound again with the choice standing, the entry shows the whole owned count until the choice changes.
  core.Init(0);
  EXPECT_EQ(core.SelectCount(), 5);
  EXPECT_EQ(core.haveCountText->text, "5");
  core.OnClearButtonClick();
  EXPECT_EQ(core.SelectCount(), 0);
  EXPECT_FALSE(core.clearButton->activeSelf());
}

TEST_F(HeroPanelsTest, TheLevelUpGuideFindsTheFirstCoresAddButton) {
  EnterMenu();
  Node* add = CharacterUpgradePanel::Instance->expCoreList.at(0)->node()->FindDeep("BtnAdd");
  ASSERT_NE(add, nullptr);
  // No hero screen has been opened yet, so the guide's target must already be registered once the
  // menu is entered.
  ASSERT_TRUE(GuideEvent::Instance().IsHaveGuideInfo(505)) << "the hero level-up guide's step has no target";
  // Compares the node itself, since other core entries may have a button of the same name.
  EXPECT_EQ(GuideEvent::Instance().GetGuideInfo(505).trans.get(), add);
}

TEST_F(HeroPanelsTest, TheConfirmIconIsGreyExactlyWhileNoCoreIsChosen) {
  EnterMenu();
  player().playerData.propInfo->expCore = {2, 0, 0, 0, 0};
  OpenHeroScreen();
  CharacterPanel::Instance->OnUpgradeButtonClick();
  CharacterUpgradePanel& panel = *CharacterUpgradePanel::Instance;
  const Node* icon = panel.node()->FindDeep("SelectIcon");
  ASSERT_NE(icon, nullptr);
  // Held by reference, so the later checks see the icon change without looking it up again.
  const Sprite& sprite = *icon->GetComponent<Sprite>();
  EXPECT_TRUE(sprite.grey);
  panel.expCoreList.at(0)->OnAddButtonClick();
  EXPECT_FALSE(sprite.grey);
  panel.expCoreList.at(0)->OnClearButtonClick();
  EXPECT_TRUE(sprite.grey);
}

TEST_F(HeroPanelsTest, TheMostOfAKindIsNeverRefusedAndReachesTheCap) {
  EnterMenu();
  SetHero(9, 1);
  player().playerData.propInfo->expCore = {0, 0, 9, 0, 0};
  OpenHeroScreen();
  CharacterPanel::Instance->OnUpgradeButtonClick();
  CharacterUpgradePanel& panel = *CharacterUpgradePanel::Instance;
  panel.expCoreList.at(2)->OnMaxButtonClick();
  const int chosen = panel.expCoreList.at(2)->SelectCount();
  EXPECT_GE(chosen, 1);
  // Nine are owned, but the max button must stop at what the level cap leaves room for.
  EXPECT_LT(chosen, 9);
  panel.OnConfirmButtonClick();
  // A tip here would mean the confirm refused the amount that the max button itself had chosen.
  EXPECT_FALSE(TipShown());
  // Level 10 is the cap of star 1, and the cores that were not chosen stay with the player.
  EXPECT_EQ(hero()->grade, 10);
  EXPECT_EQ(player().GetPropCount(2003), 9 - chosen);
}

TEST_F(HeroPanelsTest, ASkillUpgradeTakesItsItemsAndTheListFollows) {
  EnterMenu();
  player().SetCoin(2000);
  player().SetPropCount(3061, 4);
  OpenHeroScreen();
  // The entry is kept by reference across the upgrade, so its text must be refreshed in place.
  CharacterSkillItem& entry = *CharacterPanel::Instance->skillItemList.at(0);
  EXPECT_EQ(entry.skillGradeAndMaxGradeText->text, "1/10");
  entry.OnItemClick();
  UpgradeCharacterSkillPanel& panel = *UpgradeCharacterSkillPanel::Instance;
  ASSERT_EQ(panel.skillConsumeMaterialItemList.size(), 2u);
  // Exactly what the step costs: the counts end at 0 and the entry shows the new grade.
  panel.OnUpgradeButtonClick();
  EXPECT_EQ(player().GetCharacterSkillGrade(1, 1), 2);
  EXPECT_EQ(player().GetPropCount(3061), 0);
  EXPECT_EQ(player().Coin(), 0);
  EXPECT_EQ(entry.skillGradeAndMaxGradeText->text, "2/10");
  // Short of items: refused, nothing changes.
  panel.OnUpgradeButtonClick();
  // The first upgrade used up both coins and items, so the second press has nothing to pay with.
  EXPECT_EQ(player().GetCharacterSkillGrade(1, 1), 2);
  EXPECT_TRUE(TipShown());
}

TEST_F(HeroPanelsTest, AtTheTopGradeASkillListsNothingAndIsNotRaised) {
  EnterMenu();
  player().SetCoin(100000);
  player().SetPropCount(3061, 100);
  // The grade list counts from 0 while slots count from 1: index 0 is slot 1 of hero 1, skill 11.
  // It is set before the screen opens so that the panel binds to the top grade.
  hero()->skillGradeList[0] = CharacterSkillData::Instance().GetBaseSkillMaxGrade(11);
  OpenHeroScreen();
  CharacterPanel::Instance->skillItemList.at(0)->OnItemClick();
  UpgradeCharacterSkillPanel& panel = *UpgradeCharacterSkillPanel::Instance;
  EXPECT_TRUE(panel.skillConsumeMaterialItemList.empty());
  panel.OnUpgradeButtonClick();
  EXPECT_EQ(player().GetCharacterSkillGrade(1, 1), 10);
  // The player could pay easily, so the unchanged coins and items show that the top grade is what
  // stops the upgrade.
  EXPECT_EQ(player().Coin(), 100000);
  EXPECT_EQ(player().GetPropCount(3061), 100);
}

TEST_F(HeroPanelsTest, LeavingOnAnOwnedHeroMakesHimCurrentAndOnALockedOneDoesNot) {
  EnterMenu();
  OpenHeroScreen();
  // Moves the view to hero 2, who is still locked. Browsing alone does not touch the current hero.
  CharacterPanel::Instance->OnRightCharacterButtonClick();
  EXPECT_EQ(player().CurrentCharacterId(), 1);
  EXPECT_EQ(CharacterPanel::Instance->curCharacterID, 2);
  manager()->HidePanel();
  EXPECT_EQ(player().CurrentCharacterId(), 1);
  player().UnLockCharacter(3);
  OpenHeroScreen(3);
  manager()->HidePanel();
  EXPECT_EQ(player().CurrentCharacterId(), 3);
  // Skill ids here join hero and slot, so hero 3's first slot is 31.
  EXPECT_EQ(CharacterPanel::Instance->skillItemList.at(0)->skillID, 31);
}

TEST_F(HeroPanelsTest, BuyingAHeroTakesThePriceOnce) {
  EnterMenu();
  const int price = CharacterData::Instance().GetCharacterUnLockPrice(2);
  // Holds exactly the price, so the jewels end at 0 and the limit itself is shown to be enough.
  player().SetJewel(price);
  BuyConfirmPanel::Instance->InitData(2);
  manager()->ShowPanel(P::BuyConfirmPanel, S::PopUp);
  BuyConfirmPanel::Instance->OnBuyButtonClick();
  EXPECT_EQ(player().Jewel(), 0);
  EXPECT_TRUE(player().CharacterIsUnLock(2));
  EXPECT_EQ(player().CurrentCharacterId(), 2);
  // Asked again for an owned hero: nothing is taken.
  player().SetJewel(price);
  BuyConfirmPanel::Instance->InitData(2);
  // Hero 2 already belongs to the player, so the press must leave the refilled jewels alone.
  BuyConfirmPanel::Instance->OnBuyButtonClick();
  EXPECT_EQ(player().Jewel(), price);
  // One jewel short: the shortage dialog, and the hero stays locked.
  player().SetJewel(CharacterData::Instance().GetCharacterUnLockPrice(3) - 1);
  BuyConfirmPanel::Instance->InitData(3);
  manager()->ShowPanel(P::BuyConfirmPanel, S::PopUp);
  BuyConfirmPanel::Instance->OnBuyButtonClick();
  EXPECT_FALSE(player().CharacterIsUnLock(3));
  // The failed purchase leaves hero 2 current, as the first purchase made him.
  EXPECT_EQ(player().CurrentCharacterId(), 2);
  EXPECT_TRUE(Shown(P::NotEnoughMoneyPanel));
}

}  // namespace
}  // namespace zenth
