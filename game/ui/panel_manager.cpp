/*
 * Keeps the loaded panels and the stack of open ones, and moves the backdrop and the input layer
 * along with the stack. `LoadPanel` has to register a panel before `OpenOnTop` can find it.
 * Opening and closing both set the current type, show the panel and update the backdrop, and set
 * the input layer last.
 */
#include "game/ui/panel_manager.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/core/resources_manager.h"
#include "game/core/udebug.h"
#include "game/screens/guide/guide_event.h"
#include "game/ui/base_panel.h"
#include "game/ui/input_layers.h"

namespace zenth {

BasePanel* PanelManagerBase::GetPanel(PanelType panelType) const {
  auto found = panelDict.find(panelType);
  return found == panelDict.end() ? nullptr : found->second.get();
}

PanelLayerType PanelManagerBase::GetPanelLayerType(PanelType panelType) const {
  auto found = panelLayerDict.find(panelType);
  return found == panelLayerDict.end() ? PanelLayerType::None : found->second;
}

void PanelManagerBase::SetStarGrade(int starGrade, Node* starGradeObj) {
  if (!starGradeObj) return;
  // A grade of 3 lights children 0, 1 and 2; a grade above 5 counts as 5, and 0 or less lights
  // none. Children past the fifth are not touched.
  const int count = std::min(starGradeObj->ChildCount(), 5);
  for (int i = 0; i < count; ++i) {
    Node* star = starGradeObj->Child(i);
    const bool lit = i < std::min(starGrade, 5);
    if (Node* top = star->Find("Top")) {
      top->SetActive(lit);
    } else if (auto* sprite = star->GetComponent<Sprite>()) {
      // The kit's star row swaps the picture instead.
      sprite->SetSprite(lit ? "star_on" : "star_off");
    }
  }
}

void PanelManagerBase::ChangeAllLayer(Node* trans, int layer) {
  if (!trans || trans->tag == "Player" || trans->layer == 14) return;
  trans->layer = layer;
  for (int i = 0; i < trans->ChildCount(); ++i) ChangeAllLayer(trans->Child(i), layer);
}

BasePanel* PanelManagerBase::OpenOnTop(PanelType panelType, PanelPopUpState state) {
  BasePanel* panel = GetPanel(panelType);
  // Checked before anything is hidden or pushed, so a failed opening leaves the stack and the
  // screen as they were.
  if (!panel) {
    UDebug::LogError(fmt::format("{} is not loaded", EnumName(panelType)));
    return nullptr;
  }
  // Asked before the push, while `Top()` is still the old panel. A hidden panel stays on the stack
  // for `CloseTop` to show again.
  if (BasePanel* top = Top(); top && HidesTop(*top, *panel, state)) top->Hide();
  // Stored before `Show`, so the panel already has its new state while it is being shown.
  panel->popUpState = state;
  panel->Show();
  TranslucentUIMaskManager::Instance().Show(panelType, UIPanelData::Instance().GetPanelLayerType(panelType), state,
                                            0.4f);
  panelStack.push_back(panel);
  SetCurrent(Top()->selfPanelType);
  EventLayerManager::Instance().SetEventLayer(curUIPanelType);
  return panel;
}

std::optional<PanelLayerType> PanelManagerBase::CloseTop() {
  if (panelStack.empty()) return std::nullopt;
  // The copied reference outlives the pop; it is needed for hiding the panel and, at the end, for
  // its layer.
  Ref<BasePanel> closed = panelStack.back();
  panelStack.pop_back();
  if (closed) closed->Hide();
  // With nothing left to show, the current type, the backdrop and the input layer are not changed
  // here.
  if (panelStack.empty() || !Top()) return std::nullopt;
  BasePanel* top = Top();
  // Goes first because the calls below read `curUIPanelType`.
  SetCurrent(top->selfPanelType);
  // The backdrop follows the layer of the panel below; its own stored state stays as it was opened.
  TranslucentUIMaskManager::Instance().Show(curUIPanelType, UIPanelData::Instance().GetPanelLayerType(curUIPanelType),
                                            StateOfLayer(GetPanelLayerType(curUIPanelType)), 0.4f);
  top->Show();
  EventLayerManager::Instance().SetEventLayer(curUIPanelType);
  return closed ? GetPanelLayerType(closed->selfPanelType) : PanelLayerType::None;
}

BasePanel* PanelManagerBase::LoadPanel(const UIPanelStruct& entry, bool) {
  Node* panelNode = ResourcesManager::Instance().LoadUIPanel(EnumName(entry.panelType));
  if (!panelNode) return nullptr;
  const std::string layerName = EnumName(entry.layerType);
  Node* parent = nullptr;
  // Matched by name; without a match the panel goes under the manager's own node.
  for (const Ref<Node>& layerParent : layerList) {
    if (layerParent && layerParent->name == layerName) parent = layerParent.get();
  }
  panelNode->SetParent(parent ? parent : node(), false);
  panelNode->SetLocalPosition(Vec3(0));
  panelNode->SetLocalRotation(Quat(1, 0, 0, 0));
  // A panel is drawn and touched on the engine layer of its panel layer.
  panelNode->SetLayerDeep(static_cast<int>(entry.layerType));
  GuideInfoCollect::CollectAll(panelNode);
  auto* panel = panelNode->GetComponent<BasePanel>();
  if (!panel) {
    Log::Error("UI/Panel/{} has no panel component", EnumName(entry.panelType));
    return nullptr;
  }
  // Set before `Init`, which can then read it. Registration follows `Init`, and a second load of
  // the same type replaces the first entry in both maps.
  panel->selfPanelType = entry.panelType;
  panel->Init();
  panelDict[entry.panelType] = panel;
  panelLayerDict[entry.panelType] = entry.layerType;
  return panel;
}

}  // namespace zenth
