#pragma once

#include <string>

#include "game/ui/panel_types.h"
#include "game/ui/tip_panel.h"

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

}  // namespace dev_ui
}  // namespace zenth
