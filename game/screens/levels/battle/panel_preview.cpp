#include "game/screens/levels/battle/panel_preview.h"

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "game/ui/base_panel.h"

namespace zenth {

void PanelPreview::Preview(std::string panel) {
  // The scene starts without the logo, which loads the profile.
  if (!PlayerData::Instance().IsLoaded()) PlayerData::Instance().Init();
  Node* shown = Templates::Instantiate("UI/Panel/" + panel, node());
  if (!shown) {
    UDebug::LogError("no panel " + panel);
    return;
  }
  if (BasePanel* base = shown->GetComponent<BasePanel>()) {
    base->Init();
    shown->SetActive(true);
    base->Show();
  }
  // As the first-battle check does once the tutorial is past.
  if (BattlePanel* hud = shown->GetComponent<BattlePanel>()) hud->SetContentVisible(true);
}

}  // namespace zenth
