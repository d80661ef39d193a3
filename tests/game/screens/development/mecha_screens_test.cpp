#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "game/data/tables.h"
#include "game/screens/development/mecha_content_panel.h"
#include "game/screens/development/mecha_panel.h"
#include "game/screens/development/mecha_parts_compound_panel.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/mecha_skill.h"
#include "game/screens/development/ticket_panels.h"
#include "game/screens/guide/guide_event.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The menu as it ships (but for the fixture's counting panels), with a player who owns 苍隼 (mecha 4) alone.
class MechaScreensTest : public testing_support::MenuFixture {
 protected:
  MechaScreensTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
    PlayerData& data = player();
    data.playerData.mechaInfo->mechaGradeInfoList.clear();
    data.playerData.mechaInfo->mechaPartsGradeInfoList.clear();
    data.UnLockMecha(4);
    data.SetCurrentMechaID(4);
    data.SetCoin(1000);
  }

  PlayerData& player() { return PlayerData::Instance(); }
  BasePanel* Top() const { return manager()->Top(); }
};

TEST_F(MechaScreensTest, AnUnownedCurrentMechaGivesWayToAnOwnedOneEvenWhenMechaOneIsNotOwned) {
  EnterMenu();
  // Browsing an unowned mecha makes it current only while the mecha screens are open.
  player().SetCurrentMechaID(5);
  MechaPanel::preUnlockMechaID = 5;
  MechaPanel::CheckMechaUnLock();
  EXPECT_EQ(player().CurrentMechaID(), 4);
  EXPECT_TRUE(player().MechaIsUnLock(player().CurrentMechaID()));
}

TEST_F(MechaScreensTest, TheCompoundScreenCountsPlansAgainWhenItComesBack) {
  EnterMenu();
  auto* compound = MechaPartsCompoundPanel::Instance.get();
  ASSERT_TRUE(compound);
  // Mecha 5's head: no plans, so the build is refused and nothing changes.
  compound->InitData(51, false);
  manager()->ShowPanel(PanelType::MechaPartsCompoundPanel, PanelPopUpState::UnPopUp);
  Settle();
  compound->OnCompoundClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::TipPanel);
  EXPECT_EQ(player().GetMechaPartsGrade(5, 1, GradeType::Grade), 0);
  // The plans come in elsewhere (the shop); the screen shown again builds the part with them.
  player().SetMechaPlanCount(1, 5, MechaPartsData::Instance().GetStarUpgradeNeedPropCount(51, 0));
  manager()->HidePanel();
  Settle();
  ASSERT_EQ(Top()->selfPanelType, PanelType::MechaPartsCompoundPanel);
  compound->OnCompoundClick();
  Settle();
  EXPECT_EQ(player().GetMechaPartsGrade(5, 1, GradeType::Grade), 1);
  EXPECT_EQ(player().GetMechaPlanCount(51), 0);
  EXPECT_EQ(Top()->selfPanelType, PanelType::CompoundSuccessPanel);
}

TEST_F(MechaScreensTest, EverySkillTypeIsShownInChinese) {
  // The skill pop-ups show the "Type" cell as it is: a Latin word there reaches the player untranslated.
  const MechaSkillData& skills = MechaSkillData::Instance();
  for (int mecha = 1; mecha <= 8; ++mecha) {
    for (int slot = 1; slot <= 5; ++slot) {
      const int id = mecha * 10 + slot;
      if (skills.LineOf(std::to_string(id)) == 0) continue;
      const std::string type = skills.GetSkillType(id);
      EXPECT_FALSE(type.empty()) << id;
      EXPECT_EQ(type.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
          << id << ": " << type;
    }
  }
}

TEST_F(MechaScreensTest, ARefusedSkillUpgradeShowsTheShortageAndSpendsNothing) {
  EnterMenu();
  auto* skill = MechaSkillUpdatePanel::Instance.get();
  ASSERT_TRUE(skill);
  player().SetCoin(10);
  skill->InitData(4, 1, MechaSkillData::Instance().GetMechaSkillMaxGrade(41));
  manager()->ShowPanel(PanelType::MechaSkillUpdatePanel, PanelPopUpState::PopUp);
  Settle();
  skill->OnUpgradeButtonClick();
  Settle();
  EXPECT_EQ(player().Coin(), 10);
  EXPECT_EQ(player().GetMechaSkillGradeArr(4)[0], 1);
  EXPECT_EQ(Top()->selfPanelType, PanelType::NotEnoughMoneyPanel);
  // A mecha not owned has no skill to raise.
  player().SetCoin(100000);
  skill->InitData(5, 1, 20);
  skill->OnUpgradeButtonClick();
  EXPECT_EQ(player().Coin(), 100000);
}

TEST_F(MechaScreensTest, TheSkillUpgradeButtonFillsThePopUpForTheFirstSlotOfTheCurrentMecha) {
  EnterMenu();
  auto* detail = MechaContentPanel::Instance.get();
  auto* skill = MechaSkillUpdatePanel::Instance.get();
  ASSERT_TRUE(detail && skill);
  // An earlier filling for another mecha's slot must not be what the button acts on.
  skill->InitData(7, 3, 1);
  detail->OnMechaSkillUpgradeButtonClick();
  Settle();
  EXPECT_EQ(skill->mechaID, 4);
  EXPECT_EQ(skill->skillItemID, 1);
  EXPECT_EQ(skill->skillID, 41);
  EXPECT_EQ(skill->maxGrade, MechaSkillData::Instance().GetMechaSkillMaxGrade(41));
  EXPECT_EQ(Top()->selfPanelType, PanelType::MechaSkillUpdatePanel);
  manager()->HidePanel();
  Settle();
  // An unowned current mecha opens nothing.
  player().SetCurrentMechaID(5);
  detail->OnMechaSkillUpgradeButtonClick();
  Settle();
  EXPECT_NE(Top()->selfPanelType, PanelType::MechaSkillUpdatePanel);
  EXPECT_EQ(skill->mechaID, 4);
}

TEST_F(MechaScreensTest, TheRemouldTicketPanelOnlyChoosesAndListsWholeRows) {
  player().SetPropCount(7041, 1);
  player().SetPropCount(7043, 2);
  EnterMenu();
  auto* tickets = RemouldTicketPanel::Instance.get();
  auto* panel = MechaPartsUpgradePanel::Instance.get();
  ASSERT_TRUE(tickets && panel && panel->mechaPartsImprovementPage);
  MechaPartsImprovementPage& page = *panel->mechaPartsImprovementPage;
  manager()->ShowPanel(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
  panel->InitData(41);
  Settle();
  // The highest owned ticket is the page's default, named under its slot.
  EXPECT_EQ(page.selectRemouldTicketID, 7043);
  EXPECT_EQ(page.remouldTicketHint->text, PropData::Instance().GetName(7043));
  tickets->InitData(41);
  manager()->ShowPanel(PanelType::RemouldTicketPanel, PanelPopUpState::PopUp);
  Settle();
  ASSERT_EQ(tickets->itemList.size(), 2u);
  // Two kinds make no whole row of three: nothing to scroll.
  EXPECT_EQ(tickets->uiScrollableArea->contentLength, 0);
  // Nothing chosen yet: the tip, and the page keeps its ticket.
  tickets->OnConfirmButtonClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::TipPanel);
  manager()->HidePanel();
  Settle();
  EXPECT_EQ(page.selectRemouldTicketID, 7043);
  // Choosing hands the ticket over and spends nothing.
  tickets->itemList.front()->OnItemClick();
  tickets->OnConfirmButtonClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::MechaPartsUpgradePanel);
  EXPECT_EQ(page.selectRemouldTicketID, 7041);
  EXPECT_EQ(player().GetPropCount(7041), 1);
}

TEST_F(MechaScreensTest, TheAwakeningTicketPanelChoosesTheLowestAndRefusesATicketNotAboveTheStar) {
  player().UnLockCharacter(1);
  player().AddCharacterGrade(1, GradeType::StarGrade, 2 - player().GetCharacterGrade(1, GradeType::StarGrade));
  player().SetPropCount(7031, 1);
  player().SetPropCount(7033, 1);
  player().SetPropCount(7032, 1);
  EnterMenu();
  auto* tickets = ImprovementTicketPanel::Instance.get();
  ASSERT_TRUE(tickets);
  tickets->InitData(1);
  manager()->ShowPanel(PanelType::ImprovementTicketPanel, PanelPopUpState::PopUp);
  Settle();
  ASSERT_EQ(tickets->itemList.size(), 3u);
  EXPECT_EQ(tickets->uiScrollableArea->contentLength, 250);
  ASSERT_TRUE(tickets->selecTicketItem);
  EXPECT_EQ(tickets->selecTicketItem->param.propID, 7031);
  // Ticket 7031 raises to star 2, which the hero has.
  tickets->OnConfirmButtonClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::TipPanel);
  EXPECT_EQ(player().GetPropCount(7031), 1);
  EXPECT_EQ(player().GetCharacterGrade(1, GradeType::StarGrade), 2);
}

TEST_F(MechaScreensTest, ARemouldTicketSoldAfterItWasChosenGivesNoStar) {
  player().SetPropCount(7043, 1);
  EnterMenu();
  auto* upgrade = MechaPartsUpgradePanel::Instance.get();
  ASSERT_TRUE(upgrade);
  upgrade->InitData(42);
  manager()->ShowPanel(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
  upgrade->ChangeTab(1);
  Settle();
  MechaPartsImprovementPage& page = *upgrade->mechaPartsImprovementPage;
  ASSERT_TRUE(page.remouldTicketParam);
  EXPECT_EQ(page.selectRemouldTicketID, 7043);
  player().SetPropCount(7043, -1);
  page.OnUseTicketImprovementClick();
  Settle();
  EXPECT_EQ(player().GetMechaPartsGrade(4, 2, GradeType::StarGrade), 1);
  EXPECT_EQ(player().GetPropCount(7043), 0);
  EXPECT_FALSE(page.remouldTicketParam);
  EXPECT_EQ(page.selectRemouldTicketID, 0);
  EXPECT_EQ(page.remouldTicketHint->text, "点击选择改造券");
  EXPECT_EQ(Top()->selfPanelType, PanelType::TipPanel);
}

TEST_F(MechaScreensTest, TheStarPageOffersATicketWhenPlansFallShortAndRestsAtTheTopStar) {
  EnterMenu();
  auto* upgrade = MechaPartsUpgradePanel::Instance.get();
  ASSERT_TRUE(upgrade);
  upgrade->InitData(41);
  manager()->ShowPanel(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
  upgrade->ChangeTab(1);
  Settle();
  MechaPartsImprovementPage& page = *upgrade->mechaPartsImprovementPage;
  // No plans and no all-powerful ones: the dialog's second button leads to the remould tickets.
  page.OnStarUpgradeClick();
  Settle();
  ASSERT_EQ(Top()->selfPanelType, PanelType::TipPanel);
  EXPECT_EQ(TipPanel::Instance->cancleTxt->text, "使用改造券");
  TipPanel::Instance->OnCancleButtonClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::RemouldTicketPanel);
  EXPECT_EQ(RemouldTicketPanel::Instance->curMechaPartsID, 41);
  manager()->HidePanel();
  Settle();
  EXPECT_EQ(player().GetMechaPartsGrade(4, 1, GradeType::StarGrade), 1);
  // At the top star nothing is left to break through: the after column reads "满级".
  player().AddMechaPartsGrade(4, 1, 4, GradeType::StarGrade);
  Settle();
  EXPECT_FALSE(page.improvementContent->activeSelf());
  EXPECT_TRUE(page.maxGradeTip->node()->activeSelf());
  ASSERT_TRUE(page.aftPropertyValueTextList.at(0)->node()->activeSelf());
  EXPECT_NE(page.aftPropertyValueTextList.at(0)->text.find("满级"), std::string::npos);
}

TEST_F(MechaScreensTest, AllPowerfulPlansSpentWhileTheirDialogWasOpenGiveNoStar) {
  const int need = MechaPartsData::Instance().GetStarUpgradeNeedPropCount(41, 1);
  player().PropInfo().mechaPlan_AllPowerful = need;
  EnterMenu();
  auto* upgrade = MechaPartsUpgradePanel::Instance.get();
  ASSERT_TRUE(upgrade);
  upgrade->InitData(41);
  manager()->ShowPanel(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
  upgrade->ChangeTab(1);
  Settle();
  upgrade->mechaPartsImprovementPage->OnStarUpgradeClick();
  Settle();
  ASSERT_EQ(Top()->selfPanelType, PanelType::TipPanel);
  EXPECT_EQ(TipPanel::Instance->confirmTxt->text, "确认突破");
  // Half of them go elsewhere before the confirmation.
  player().PropInfo().mechaPlan_AllPowerful = need / 2;
  TipPanel::Instance->OnConfirmButtonClick();
  Settle();
  EXPECT_EQ(player().PropInfo().mechaPlan_AllPowerful, need / 2);
  EXPECT_EQ(player().GetMechaPlanCount(41), 0);
  EXPECT_EQ(player().GetMechaPartsGrade(4, 1, GradeType::StarGrade), 1);
}

TEST_F(MechaScreensTest, AnUpgradeWithoutMaterialsOrCoinsIsRefused) {
  EnterMenu();
  auto* upgrade = MechaPartsUpgradePanel::Instance.get();
  ASSERT_TRUE(upgrade);
  upgrade->InitData(41);
  manager()->ShowPanel(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
  upgrade->ChangeTab(0);
  Settle();
  MechaPartsUpgradePage& page = *upgrade->mechaPartsUpgradePage;
  const int level = player().GetMechaPartsGrade(4, 1, GradeType::Grade);
  page.OnCommonUpgradeClick();
  Settle();
  EXPECT_EQ(player().Coin(), 1000);
  EXPECT_EQ(player().GetMechaPartsGrade(4, 1, GradeType::Grade), level);
  EXPECT_EQ(Top()->selfPanelType, PanelType::TipPanel);
}

TEST_F(MechaScreensTest, APartSlotLeadsToWhereThePartIsBuiltOrRaised) {
  // 紫电游刃 (mecha 5) is not owned; its head is built, its chest is not.
  player().AddMechaPartsGrade(5, 1, 1, GradeType::Grade);
  player().SetCurrentMechaID(5);
  EnterMenu();
  auto* detail = MechaContentPanel::Instance.get();
  auto* compound = MechaPartsCompoundPanel::Instance.get();
  auto* upgrade = MechaPartsUpgradePanel::Instance.get();
  ASSERT_TRUE(detail && compound && upgrade);
  manager()->ShowPanel(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp);
  detail->RefreshInformation(5);
  Settle();
  ASSERT_EQ(detail->MechaPartsItemList.size(), 5u);
  // A built part of a mecha not yet obtained: its description, without the build block.
  detail->MechaPartsItemList[0]->OnItemClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::MechaPartsCompoundPanel);
  EXPECT_EQ(compound->curMechaPartsID, 51);
  EXPECT_TRUE(compound->isLock);
  EXPECT_FALSE(compound->compoundPage->activeSelf());
  EXPECT_TRUE(compound->builtTip->activeSelf());
  // The unbuilt chest from the compound screen's own row: the build block, on the same screen.
  ASSERT_GE(compound->mechaPartsItemContainer->ChildCount(), 2);
  compound->mechaPartsItemContainer->Child(1)->GetComponent<MechaPartsItem>()->OnItemClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::MechaPartsCompoundPanel);
  EXPECT_EQ(compound->curMechaPartsID, 52);
  EXPECT_FALSE(compound->isLock);
  EXPECT_TRUE(compound->compoundPage->activeSelf());
  EXPECT_FALSE(compound->builtTip->activeSelf());
  manager()->HidePanel();
  Settle();
  // A part of the owned mecha leads to the upgrade screen, which holds that part.
  player().SetCurrentMechaID(4);
  detail->RefreshInformation(4);
  detail->MechaPartsItemList[2]->OnItemClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::MechaPartsUpgradePanel);
  EXPECT_EQ(upgrade->curMechaPartsID, 43);
  // Shown for mecha 5, whose parts have no star yet: a touch there leaves for the compound screen.
  upgrade->InitData(51);
  Settle();
  upgrade->mechaPartsItemContainer->Child(0)->GetComponent<MechaPartsItem>()->OnItemClick();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::MechaPartsCompoundPanel);
  EXPECT_EQ(compound->curMechaPartsID, 51);
  manager()->HidePanel();
  Settle();
  EXPECT_EQ(Top()->selfPanelType, PanelType::MechaContentPanel);
}

TEST_F(MechaScreensTest, TheTutorialsMaterialStaysOnTheFirstStrengthMaterialAcrossRefreshes) {
  for (int prop : {3011, 3012, 3013}) player().SetPropCount(prop, 2);
  EnterMenu();
  auto* upgrade = MechaPartsUpgradePanel::Instance.get();
  ASSERT_TRUE(upgrade);
  upgrade->InitData(41);
  manager()->ShowPanel(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
  Settle();
  MechaPartsUpgradePage& page = *upgrade->mechaPartsUpgradePage;
  // Every showing rebuilds the list from entries it reuses; the finger must stay on the strength material.
  for (int refresh = 0; refresh < 3; ++refresh) {
    page.RefreshInformation(41);
    Settle();
    ASSERT_EQ(page.materialItemList.size(), 3u);
    Node* target = GuideEvent::Instance().GetGuideInfo(217).trans.get();
    ASSERT_TRUE(target);
    EXPECT_EQ(target, page.materialItemList.front()->node()) << refresh;
    EXPECT_EQ(page.materialItemList.front()->propID, 3011);
  }
  // A step's target registers once; the entries gather no leftover registrations.
  for (const Ref<MaterialItem>& entry : page.materialItemList) {
    EXPECT_TRUE(entry->node()->GetComponents<GuideInfoCollect>().empty()) << entry->node()->name;
  }
}

TEST_F(MechaScreensTest, SkillSlotsFollowTheStarWithoutGrowingTheirSubscriptions) {
  EnterMenu();
  auto* detail = MechaContentPanel::Instance.get();
  ASSERT_TRUE(detail);
  ASSERT_EQ(detail->mechaSkillItemList.size(), 5u);
  // Refreshing the page again and again, also from inside the star event, must not add subscribers.
  for (int i = 0; i < 5; ++i) detail->RefreshSkillPage();
  MechaSkillItem& third = *detail->mechaSkillItemList[2];
  EXPECT_TRUE(third.lockInformation->activeSelf());
  for (int part = 1; part <= 5; ++part) player().AddMechaPartsGrade(4, part, 1, GradeType::StarGrade);
  player().SetMechaStarGrade(4, 1);
  EXPECT_FALSE(third.lockInformation->activeSelf());
  EXPECT_TRUE(third.information->activeSelf());
}

}  // namespace
}  // namespace zenth
