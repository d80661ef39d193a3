/*
 * Loads the battle scene's panels over several frames, then opens and closes them through the
 * shared stack. Init clears the stack and starts IELoadPanel, which opens the battle screen and
 * only then calls loadUIFinish. The guide stays off the stack: showing it moves the event layer to
 * it, and hiding it gives the layer back to the panel on top of the stack.
 */
#include "game/ui/game_ui_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/audio_manager.h"
#include "game/core/battle_pause.h"
#include "game/core/public_scene_obj.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/base_panel.h"
#include "game/ui/input_layers.h"

namespace zenth {

void GameUIManager::Awake() { Instance = this; }

void GameUIManager::OnDestroy() {
  // Another manager may have registered itself in the meantime; its registration must survive this
  // one's end.
  if (Instance.get() == this) Instance = nullptr;
}

void GameUIManager::Init() {
  PlayerData& profile = PlayerData::Instance();
  // Only an unfinished guide takes the value of closeGuide, so a finished one is never reopened
  // here.
  if (GuideDataParam* guide = profile.playerData.guideData.get(); guide && !guide->firstBattleGuide) {
    guide->firstBattleGuide = closeGuide;
  }
  profile.ClearAction();
  panelStack.clear();
  SetCurrent(PanelType::BattlePanel);
  TranslucentUIMaskManager::Instance().Init();
  EventLayerManager::Instance().Init();
  StartRoutine(IELoadPanel(), "IELoadPanel");
  AudioManager::Instance().PlayMusic(MusicName::Music_Game);
}

Routine GameUIManager::IELoadPanel() {
  // A copy, because the loop is suspended between frames and must not depend on the table's own
  // list staying unchanged.
  const std::vector<UIPanelStruct> list = UIPanelData::Instance().GameSceneUIList;
  for (const UIPanelStruct& entry : list) {
    if (BasePanel* panel = LoadPanel(entry, true)) {
      if (entry.panelType == PanelType::GuidePanel) {
        // The guide and its children take the layer of the node they hang under, or the entry's
        // layer type when there is no parent.
        Node* parent = panel->node()->Parent();
        ChangeAllLayer(panel->node(), parent ? parent->layer : static_cast<int>(entry.layerType));
      }
      if (entry.panelType != PanelType::InformationPanel) panel->node()->SetActive(false);
    }
    // One entry per frame spreads the loading cost, so the battle screen opens after as many
    // frames as the list has entries.
    co_await NextFrame();
  }
  ShowPanel(PanelType::BattlePanel, PanelPopUpState::UnPopUp);
  // The UI system follows every finger on its own: the battle screen needs no switch to several.
  if (loadUIFinish) loadUIFinish();
}

// A full screen hides whatever is on top. A pop-up hides another pop-up but leaves a full screen
// visible beneath it.
bool GameUIManager::HidesTop(const BasePanel& top, const BasePanel&, PanelPopUpState state) const {
  return state == PanelPopUpState::UnPopUp || top.popUpState == PanelPopUpState::PopUp;
}

void GameUIManager::ShowPanel(PanelType panelType, PanelPopUpState state) {
  if (panelType == PanelType::GuidePanel) {
    ShowGuidePanel();
    return;
  }
  OpenOnTop(panelType, state);
}

void GameUIManager::HidePanel() { CloseTop(); }

void GameUIManager::ShowGuidePanel() {
  if (BasePanel* guide = GetPanel(PanelType::GuidePanel)) guide->Show();
  EventLayerManager::Instance().SetEventLayer(PanelType::GuidePanel);
}

void GameUIManager::HideGuidePanel() {
  if (BasePanel* guide = GetPanel(PanelType::GuidePanel)) guide->Hide();
  EventLayerManager::Instance().SetEventLayer(curStackPeekUIPanelType);
}

// The level id is stored before the choice, so it is kept even when the result is the home panel.
// An id whose first resolved part is 2 leads back to InstanceLevelPanel.
PanelType GameUIManager::GetReturnPanelType(int levelID) {
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->returnLevelID = levelID;
  switch (PropertyTool::ResolveLevelID(levelID)[0]) {
    case 3:
      return PanelType::ChapterPanel;
    case 2:
      return PanelType::InstanceLevelPanel;
    case 1:
      return PanelType::StoryLevelPanel;
    default:
      return PanelType::HomePanel;
  }
}

void GameUIManager::ShowPropAwardPanel(int propID, int Count) {
  // The stamina cap holds in battle.
  PlayerData::Instance().SetPropCount(propID, Count);
  // The award is handed over before the panel opens, so that it has its content when shown.
  if (SummonAwardPanel::Instance) SummonAwardPanel::Instance->SetData({{propID, Count}});
  ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::PopUp);
}

void GameUIManager::Update() {
  // isGameEnd is tested before the call because calling an empty std::function throws.
  if (BattlePause::IsPaused() || (isGameEnd && isGameEnd())) return;
  if (curUIPanelType == PanelType::DialogPanel || curUIPanelType == PanelType::GuidePanel) return;
  curGameTime += Time::deltaTime();
}

}  // namespace zenth
