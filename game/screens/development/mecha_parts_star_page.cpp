/*
 * Raises a part's star, either by spending design plans or by using up one remould ticket.
 * RefreshInformation loads the part's star, plan counts and texts into the page's fields, so a
 * part has to be loaded before the click handlers can work on it. The handlers start from those
 * fields but read the profile again before they spend anything. The chosen ticket feeds both the
 * preview of the next star and the ticket route. Both routes change PlayerData first and then play
 * the effect, refresh the parts row and send a collect event.
 */
#include "game/screens/development/mecha_parts_star_page.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/blueprints/all_powerful_plan_exchange_panel.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_panel.h"
#include "game/screens/development/mecha_parts_page.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/mecha_rules.h"
#include "game/screens/development/parts_upgrade_rules.h"
#include "game/screens/development/ticket_panels.h"
#include "game/ui/ui_effects.h"

namespace zenth {
namespace {

namespace rules = parts_upgrade_rules;
using parts_page::FightValue;
using parts_page::FillStats;
using parts_page::StatValue;

// From this star on the plan route returns at once and the page shows the top-grade tip in place
// of the upgrade content.
constexpr int kMaxStar = 5;
constexpr const char* kTicketHint = "点击选择改造券";

}  // namespace

void MechaPartsImprovementPage::Init(int mechaID) {
  curMechaID = mechaID;
  Listen();
}

// The ticket is picked after the refresh, so the preview drawn here does not count it yet. A later
// Show refreshes again and takes it in.
void MechaPartsImprovementPage::InitData(int mechaPartsID) {
  RefreshInformation(mechaPartsID);
  SetDefaultTicket();
}

void MechaPartsImprovementPage::Show() {
  // Stops the tweens tied to this page first, so that none keeps running over the values written
  // next.
  Tweens::Kill(this);
  if (fightValueText) fightValueText->SetText(std::to_string(FightValue(curMechaID)));
  // The id stays 0 until a part has been loaded, and 0 would decode to mecha 0, part 0.
  if (curMechaPartsID != 0) RefreshInformation(curMechaPartsID);
  ShowTicketButton();
}

void MechaPartsImprovementPage::ShowTicketButton() {
  if (!remouldTicketButton) return;
  if (auto* gray = remouldTicketButton->GetComponent<ChangeToGrayMaterial>()) gray->SetGray(!remouldTicketParam);
}

void MechaPartsImprovementPage::RefreshInformation(int mechaPartsID) {
  const PlayerData& data = PlayerData::Instance();
  const MechaPartsData& table = MechaPartsData::Instance();
  // The last digit of the id is the part and the rest is the mecha: 123 is part 3 of mecha 12.
  curMechaID = mechaPartsID / 10;
  curPartsID = mechaPartsID % 10;
  curMechaPartsID = mechaPartsID;
  curMechaPartsGrade = data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::Grade);
  curMechaPartsStarGrade = data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::StarGrade);
  const int star = curMechaPartsStarGrade;
  ShowStarRow(infoStarGrade.get(), star);
  const bool top = star >= kMaxStar;
  if (!top) {
    // The plan calls take the part before the mecha, while the grade calls take the mecha first.
    // Both are plain ints, so a swapped pair would still compile.
    curHaveMechaPlanCount = data.GetMechaPlanCount(curPartsID, curMechaID);
    curNeedMechaPlanCount = table.GetStarUpgradeNeedPropCount(mechaPartsID, star);
    // Plans raise one star at a time, but a ticket may jump further. At star 2 a star-4 ticket
    // previews 4, while without a ticket the preview is 3.
    int after = star + 1;
    if (remouldTicketParam && remouldTicketParam->remouldStarGrade > after)
      after = remouldTicketParam->remouldStarGrade;
    ShowStarRow(AftStarGrade.get(), after);
  }
  if (improvementContent) improvementContent->SetActive(!top);
  if (maxGradeTip) maxGradeTip->node()->SetActive(top);
  propertyList = DataManager::GetMechaPartsPropertyArr(curPartsID);
  if (mechaPartsIcon) mechaPartsIcon->SetSprite(table.GetUIIconName(mechaPartsID));
  if (titleNameLeftText) titleNameLeftText->SetText(table.GetName(mechaPartsID));
  if (ImprovementDescText) ImprovementDescText->SetText(table.GetMechaDesc(mechaPartsID));
  ShowStarRow(CurStarGrade.get(), star);
  if (needValueAndHaveValueText) {
    // Red marks a shortfall and green an amount that suffices; an exact match such as 30/30 is
    // already green.
    const char* colour = curHaveMechaPlanCount < curNeedMechaPlanCount ? "FF0000" : "8EFF85";
    needValueAndHaveValueText->SetText(
        fmt::format("<color=#{}>{}</color>/{}", colour, curHaveMechaPlanCount, curNeedMechaPlanCount));
  }
  if (mechaPlanIcon) mechaPlanIcon->SetSprite(table.GetMechaPlanIconName(mechaPartsID));
  const bool hint = DataManager::Instance().CanStarUpgrade(mechaPartsID);
  if (tipObj) tipObj->SetActive(hint);
  if (improvementTipObj) improvementTipObj->SetActive(hint);
  ShowTicketButton();
  const int mecha = curMechaID, part = curPartsID, grade = curMechaPartsGrade;
  const std::string spaces = "                ";
  FillStats(curPropertyValueTextList, propertyList, spaces,
            [&](MechaPropertyType type) { return StatValue(mecha, type, part, grade, star); });
  const int ticketStar = remouldTicketParam ? remouldTicketParam->remouldStarGrade : star + 1;
  // At the top star there is no next value to compute, so each row of this column shows the
  // top-grade word instead.
  FillStats(aftPropertyValueTextList, propertyList, spaces, [&](MechaPropertyType type) {
    return top ? std::string("满级") : StatValue(mecha, type, part, grade, ticketStar);
  });
}

void MechaPartsImprovementPage::SetDefaultTicket() {
  const PlayerData& data = PlayerData::Instance();
  const int kinds = PropData::Instance().GetPropIDListCount(PropType::Ticket, TicketType::MechaRemouldTicket);
  std::optional<RemouldTicketParam> candidate;
  // The loop runs on after a hit, so a later owned kind replaces an earlier one. With kinds 1 and
  // 3 owned, n ends on 3 and the ticket's star is 4.
  for (int n = 1; n <= kinds; ++n) {
    const int id = PropertyTool::ConsitutePropID(PropType::Ticket, TicketType::MechaRemouldTicket, n);
    const int owned = data.GetPropCount(id);
    if (owned <= 0) continue;
    candidate = RemouldTicketParam{id, owned, n + 1};
  }
  if (candidate) SetImprovementTicketInfo(*candidate);
}

// Sets the parameter and the id together, as the ticket route needs both. Only the slot's icon and
// hint change here; the star preview and the grey state of the button follow with the next
// refresh.
void MechaPartsImprovementPage::SetImprovementTicketInfo(const RemouldTicketParam& param) {
  remouldTicketParam = param;
  selectRemouldTicketID = param.propID;
  if (remouldTicketIcon) {
    remouldTicketIcon->SetSprite(PropData::Instance().GetIconName(param.propID));
    remouldTicketIcon->grey = false;
  }
  if (remouldTicketHint) remouldTicketHint->SetText(PropData::Instance().GetName(param.propID));
}

// Puts the slot back to its greyed placeholder and drops both halves of the choice. The star
// preview is left alone, so a caller that wants it without the ticket has to refresh afterwards.
void MechaPartsImprovementPage::ClearTicket() {
  if (remouldTicketIcon) {
    remouldTicketIcon->SetSprite("ticket_mecha_1");
    remouldTicketIcon->grey = true;
  }
  if (remouldTicketHint) remouldTicketHint->SetText(kTicketHint);
  selectRemouldTicketID = 0;
  remouldTicketParam.reset();
  ShowTicketButton();
}

void MechaPartsImprovementPage::OnStarUpgradeClick() {
  PlayerData& data = PlayerData::Instance();
  if (curMechaPartsStarGrade >= kMaxStar) return;
  int use = 0;
  const int allPowerful = data.PropInfo().mechaPlan_AllPowerful;
  // The route is judged on the counts of the last refresh, and `use` receives how many
  // all-powerful plans would fill the gap. DOStarUpgrade checks the profile once more before it
  // takes plans.
  switch (rules::StarPlanRoute(curHaveMechaPlanCount, curNeedMechaPlanCount, allPowerful, use)) {
    case rules::PlanRoute::Enough:
      DOStarUpgrade();
      return;
    case rules::PlanRoute::Short: {
      TipsPanelParam param;
      param.tipStr = "突破材料不足,可前往商城-机甲召唤获得机甲设计图。\n或者使用改造券进行突破！";
      param.isShowClose = true;
      param.isShowCancle = true;
      param.confirmStr = "获得设计图";
      // The cancel button carries the ticket route here, so the close button is shown as well for
      // leaving without either choice.
      param.cancleStr = "使用改造券";
      param.confirmCallback = [] { dev_ui::OpenSummonShop(); };
      param.cancleCallback = [self = Ref<MechaPartsImprovementPage>(this)] {
        if (self) self->OnImprovementTicketClick();
      };
      dev_ui::Dialog(std::move(param));
      return;
    }
    case rules::PlanRoute::AllPowerful: {
      TipsPanelParam param;
      param.tipStr = fmt::format("当前拥有{}个机甲万能设计图,    可以抵用{}个{}。是否直接进行星阶突破？", allPowerful,
                                 use, MechaPartsData::Instance().GetName(curMechaPartsID));
      param.isShowClose = true;
      param.confirmStr = "确认突破";
      // The ids are copied so that the dialog upgrades the part it named, even if the page has
      // moved to another part by the time of the confirmation.
      const int mecha = curMechaID, part = curPartsID, partId = curMechaPartsID;
      param.confirmCallback = [self = Ref<MechaPartsImprovementPage>(this), use, mecha, part, partId] {
        PlayerData& profile = PlayerData::Instance();
        // The counts may have changed while the dialog was open: judge them again.
        const int owned = profile.GetMechaPlanCount(part, mecha);
        const int need = MechaPartsData::Instance().GetStarUpgradeNeedPropCount(
            partId, profile.GetMechaPartsGrade(mecha, part, GradeType::StarGrade));
        // With need 30 and use 8, owning 22 passes. If 3 of those plans went elsewhere meanwhile,
        // 19 + 8 = 27 falls short and nothing is spent.
        if (!self || profile.PropInfo().mechaPlan_AllPowerful < use || owned + use < need) return;
        // The all-powerful plans are first turned into plans of this part, so DOStarUpgrade has
        // one kind to take: 22 + 8 = 30, then minus 30.
        profile.PropInfo().mechaPlan_AllPowerful -= use;
        profile.SetMechaPlanCount(part, mecha, use);
        // This must precede DOStarUpgrade, which takes its part and its plan need from the page's
        // fields.
        self->RefreshInformation(partId);
        self->DOStarUpgrade();
      };
      dev_ui::Dialog(std::move(param));
      return;
    }
  }
}

void MechaPartsImprovementPage::DOStarUpgrade() {
  PlayerData& data = PlayerData::Instance();
  const int mecha = curMechaID, part = curPartsID, partId = curMechaPartsID, need = curNeedMechaPlanCount;
  // Tests the live count rather than curHaveMechaPlanCount, which is only as fresh as the last
  // refresh.
  if (data.GetMechaPlanCount(part, mecha) < need) return;
  // The count is passed as a change, not as a new total, hence the minus sign.
  data.SetMechaPlanCount(part, mecha, -need);
  data.AddMechaPartsGrade(mecha, part, 1, GradeType::StarGrade);
  if (mechaPartsIcon)
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaPartsStarUpgrade, mechaPartsIcon->node(), true,
                                                false);
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->RefreshInformation(partId);
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  // Read after the raise, so the event carries the new star. Mecha 12, part 3, star 4 is sent as
  // "1234".
  const int star = data.GetMechaPartsGrade(mecha, part, GradeType::StarGrade);
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_MechaPartStarGrade,
                              {"Count", fmt::format("{}{}{}", mecha, part, star), "State", "设计图"});
}

void MechaPartsImprovementPage::OnUseTicketImprovementClick() {
  PlayerData& data = PlayerData::Instance();
  const int owned = selectRemouldTicketID == 0 ? 0 : data.GetPropCount(selectRemouldTicketID);
  const int ticketStar = remouldTicketParam ? remouldTicketParam->remouldStarGrade : 0;
  // The star is read anew because the raise below is a difference, which an outdated star would
  // make too large or too small.
  const int star = data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::StarGrade);
  switch (rules::RemouldTicketUse(remouldTicketParam ? selectRemouldTicketID : 0, owned, star, ticketStar)) {
    case rules::TicketUse::NoTicket:
      // A ticket sold meanwhile leaves no choice behind.
      if (remouldTicketParam) ClearTicket();
      dev_ui::Tip("请先选择改造突破券");
      return;
    case rules::TicketUse::StarTooHigh:
      dev_ui::Tip("你的部件星阶大于你所选择的突破券星阶，请重新选择");
      return;
    case rules::TicketUse::Use:
      break;
  }
  const int mecha = curMechaID, part = curPartsID, partId = curMechaPartsID, ticket = selectRemouldTicketID;
  data.SetPropCount(ticket, -1);
  // A ticket leads to a fixed star, so only the distance is added: from star 2 a star-4 ticket
  // adds 2.
  data.AddMechaPartsGrade(mecha, part, ticketStar - star, GradeType::StarGrade);
  if (mechaPartsIcon)
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaPartsStarUpgrade, mechaPartsIcon->node(), true,
                                                false);
  // Cleared before the refresh, since RefreshInformation would otherwise draw the preview with the
  // spent ticket.
  ClearTicket();
  RefreshInformation(partId);
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->RefreshInformation(partId);
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_MechaPartStarGrade,
                              {"Count", fmt::format("{}{}{}", mecha, part, ticketStar), "State", "改造劵"});
}

void MechaPartsImprovementPage::OnImprovementTicketClick() {
  if (RemouldTicketPanel::Instance) RemouldTicketPanel::Instance->InitData(curMechaPartsID);
  dev_ui::Open(PanelType::RemouldTicketPanel, PanelPopUpState::PopUp);
}

void MechaPartsImprovementPage::OnAllPowerfulPlanExchangeClick() {
  dev_ui::Open(PanelType::AllPowerfulPlanExchangePanel, PanelPopUpState::PopUp);
  if (AllPowerfulPlanExchangePanel::Instance) AllPowerfulPlanExchangePanel::Instance->InitData(curMechaPartsID);
}

// The grade argument goes unused because RefreshInformation reads the star from the profile
// itself.
void MechaPartsImprovementPage::MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int) {
  RefreshInformation(mecha_rules::PartId(mechaID, partsID));
}

}  // namespace zenth
