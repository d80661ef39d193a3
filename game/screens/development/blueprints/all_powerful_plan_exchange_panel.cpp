/*
 * Lets the player trade all-powerful plans for plans of one mecha part. InitData must run first:
 * it splits the parts id and builds a PlanExchange preview from the counts owned. The buttons and
 * the typed number change only that preview, and ShowNumbers copies it to the screen. The profile
 * is written in OnConfirmButtonClick alone, after the choice is checked against what is owned at
 * that moment. A playtest command opens the same panel from a script.
 */
#include "game/screens/development/blueprints/all_powerful_plan_exchange_panel.h"
#include "game/screens/development/blueprints/blueprint_rules.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/ui/ui_manager.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

using blueprint_rules::kAllPowerfulPlan;

/// "exchange 11": opens the exchange for a parts id as the part screen's exchange button does, for scripts about the
/// exchange alone that would otherwise first have to build the part (the button itself is tapped in the part scripts).
void OpenExchange(PlaytestDriver&, std::span<const std::string> words) {
  if (words.size() != 1) throw PlaytestFailure("usage: exchange PARTSID");
  const int id = ParseNumber<int>(words[0]).value_or(0);
  // A parts id is the mecha number followed by a part digit from 1 to 5: 23 is mecha 2, part 3,
  // while 20 and 16 are refused. Text that is no number became 0 above and fails here too.
  if (id < 11 || id % 10 < 1 || id % 10 > 5)
    throw PlaytestFailure(fmt::format("exchange: \"{}\" is no parts id", words[0]));
  if (!UIManager::Instance || !AllPowerfulPlanExchangePanel::Instance)
    throw PlaytestFailure("exchange: the menu's exchange panel is not loaded");
  UIManager::Instance->ShowPanel(PanelType::AllPowerfulPlanExchangePanel, PanelPopUpState::PopUp);
  AllPowerfulPlanExchangePanel::Instance->InitData(id);
}

}  // namespace

void AllPowerfulPlanExchangePanel::Init() {
  BasePanel::Init();
  Instance = this;
  PlaytestRegistry::AddCommand("exchange", "exchange PARTSID", OpenExchange);
  // The flag keeps a second Init from adding the handler again, which would handle each change
  // twice.
  if (mechaPlanSelectCount && !subscribed) {
    subscribed = true;
    mechaPlanSelectCount->changed.Add(this, &AllPowerfulPlanExchangePanel::OnInputSubmit);
  }
}

void AllPowerfulPlanExchangePanel::InitData(int mechaPartsID) {
  // The last digit is the part and the rest the mecha, so 112 gives mecha 11, part 2.
  curMechaID = mechaPartsID / 10;
  curPartsID = mechaPartsID % 10;
  const PlayerData& data = PlayerData::Instance();
  exchange = blueprint_rules::PlanExchange(data.PropInfo().mechaPlan_AllPowerful,
                                           data.GetMechaPlanCount(curPartsID, curMechaID));
  ShowNumbers();
  if (appPlanIcon) appPlanIcon->SetSprite(PropData::Instance().GetIconName(kAllPowerfulPlan));
  if (curMechaPlanIcon) curMechaPlanIcon->SetSprite(MechaPartsData::Instance().GetMechaPlanIconName(mechaPartsID));
}

void AllPowerfulPlanExchangePanel::ShowNumbers() {
  if (appPlanCountText) appPlanCountText->SetText(std::to_string(exchange.app));
  if (curMechaPlanCountText) curMechaPlanCountText->SetText(std::to_string(exchange.cur));
  if (mechaPlanSelectCount) {
    const std::string shown = std::to_string(exchange.select);
    // Written only when the text differs: with 7 selected, a field reading "007" is rewritten as
    // "7", and one already reading "7" is left alone.
    if (mechaPlanSelectCount->value != shown) mechaPlanSelectCount->SetValue(shown);
  }
}

void AllPowerfulPlanExchangePanel::OnAddButtonClick() {
  exchange.Add();
  ShowNumbers();
}

void AllPowerfulPlanExchangePanel::OnReduceButtonClick() {
  exchange.Reduce();
  ShowNumbers();
}

void AllPowerfulPlanExchangePanel::OnMaxButtonClick() {
  exchange.Max();
  ShowNumbers();
}

void AllPowerfulPlanExchangePanel::ResetAllInfo() {
  exchange.Reset();
  ShowNumbers();
}

bool AllPowerfulPlanExchangePanel::InputCountChange() {
  const std::string typed = mechaPlanSelectCount ? mechaPlanSelectCount->value : std::string();
  inputCountStr = std::string(Trim(typed));
  // An emptied field counts as valid input and resets the preview.
  if (inputCountStr.empty()) {
    ResetAllInfo();
    return true;
  }
  // Returns false with the preview and the shown numbers untouched, so the rejected text stays in
  // the field.
  if (!blueprint_rules::IsNumberic(inputCountStr)) return false;
  // Text that passes the check above but does not fit an int counts as 0.
  const int n = ParseNumber<int>(Trim(inputCountStr)).value_or(0);
  Log::Info("{}", n);
  exchange.Choose(n);
  ShowNumbers();
  return true;
}

void AllPowerfulPlanExchangePanel::OnConfirmButtonClick() {
  CollectInfoEvent::SendEvent(CollectEventType::Transform_UniversalDesign,
                              {"Count", blueprint_rules::ExchangeEventText(curMechaID, curPartsID, exchange.select)});
  PlayerData& data = PlayerData::Instance();
  // The preview was made from the counts at opening: judge it again on what is owned now.
  const int owned = data.PropInfo().mechaPlan_AllPowerful;
  // With 3 owned and 5 selected, 3 are exchanged. The inner max keeps the upper bound from going
  // below 0, since std::clamp requires the lower bound not to exceed the upper.
  const int select = std::clamp(exchange.select, 0, std::max(owned, 0));
  // Nothing selected, or nothing owned any more, leaves the profile alone, and the panel still
  // closes.
  if (select > 0) {
    data.PropInfo().mechaPlan_AllPowerful = owned - select;
    data.SetMechaPlanCount(curPartsID, curMechaID, select);
  }
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

// Closing drops the choice without touching the profile; the next InitData builds a fresh preview.
void AllPowerfulPlanExchangePanel::OnCloseButtonClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

}  // namespace zenth
