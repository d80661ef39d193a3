#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/tween/tween.h"
#include "game/ui/panel_kit.h"
#include "game/ui/panel_types.h"
#include "game/ui/tip_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class Node;

/// What the development screens ask of the menu's panel manager, each a no-op while the menu is not there.
namespace dev_ui {

/// Opens a loaded panel; a panel that is not loaded (not built yet) is not opened.
bool Open(PanelType type, PanelPopUpState state);
/// Closes the top panel.
void Close();
/// The top panel of the menu.
PanelType Top();
/// A plain message with one confirm button, over the screen as a tip unless told otherwise.
void Tip(std::string text, PanelPopUpState state = PanelPopUpState::Tip);
/// The message and confirmation dialog.
void Dialog(TipsPanelParam param);
/// The shortage dialogs for coins and for jewels.
void CoinShortage();
void JewelShortage();
/// Eases a dialog in: it grows from a little smaller, overshooting, with no random timing (a panel's loading must
/// not draw from the game's random numbers).
void PopIn(Node* dialog);
/// Opens a loaded panel on one of its tabs.
void OpenTab(PanelType type, PanelPopUpState state, int tab);
/// The shop on its summon tab.
void OpenSummonShop();

/// A block of a screen glides to a place over the panels' easing time.
void Slide(Node* block, Vec3 to);
void Slide(Node* block, Vec3 to, Ease ease);

/// Binds the tabs named after the first `count` values of `E` into `tabs` and shows `selected` selected.
template <class E>
void BindTabs(Node* container, BasePanel* panel, int count, E selected, std::map<E, Ref<TabItem>>& tabs) {
  tabs = zenth::BindTabs<E>(container, panel, count);
  if (auto it = tabs.find(selected); it != tabs.end() && it->second) it->second->SetTabState(true);
}

}  // namespace dev_ui
}  // namespace zenth
