#pragma once

#include "engine/scene/runtime.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/level_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tip_panel.h"

namespace zenth::testing_support {

/// Runs a loaded battle scene until play has begun: its controller builds the battle, the interface loads its panels
/// and opens the HUD, and the opening dialogue is read to its end a line a frame. False if play never begins.
inline bool StartBattle(Runtime& runtime, int frames = 900) {
  for (int frame = 0; frame < frames; ++frame) {
    const GameUIManager* ui = GameUIManager::Instance.get();
    if (ui && ui->curUIPanelType == PanelType::DialogPanel && DialogPanel::Instance &&
        DialogPanel::Instance->node()->ActiveInHierarchy()) {
      DialogPanel::Instance->OnClick();
    } else if (LevelManager::Existing() && LevelManager::Existing()->areaIndex > 0 && !GameData::Instance().IsPause()) {
      return true;
    }
    runtime.Frame(1.0 / 30, false);
  }
  return false;
}

/// Reads an open battle dialogue (the closing one) to its end, a line a frame.
inline void ReadDialogue(Runtime& runtime, int frames = 300) {
  for (int frame = 0; frame < frames; ++frame) {
    const GameUIManager* ui = GameUIManager::Instance.get();
    if (!ui || ui->curUIPanelType != PanelType::DialogPanel || !DialogPanel::Instance) return;
    DialogPanel::Instance->OnClick();
    runtime.Frame(1.0 / 30, false);
  }
}

}  // namespace zenth::testing_support
