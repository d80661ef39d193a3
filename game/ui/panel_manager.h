#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/panel_types.h"

namespace zenth {

class BasePanel;

/// What the menu and the battle panel managers share: the loaded panels by type and layer, the stack of open
/// panels with its backdrop and input layer, the loading of one panel from its template, and the small services of
/// star rows and layers. Each manager adds what its scene tells on a change.
class PanelManagerBase : public Component {
 public:
  /// The layer parents, each named after a `PanelLayerType` value.
  std::vector<Ref<Node>> layerList;
  PanelType curUIPanelType = PanelType::HomePanel;
  PanelType curStackPeekUIPanelType = PanelType::HomePanel;

  /// Null for a type that is not loaded.
  BasePanel* GetPanel(PanelType panelType) const;
  /// The registered layer, or `None`.
  PanelLayerType GetPanelLayerType(PanelType panelType) const;
  /// The open panels, the top last.
  const std::vector<Ref<BasePanel>>& Stack() const { return panelStack; }
  BasePanel* Top() const { return panelStack.empty() ? nullptr : panelStack.back().get(); }

  /// Lights the "Top" of the first `starGrade` of the row's five stars.
  static void SetStarGrade(int starGrade, Node* starGradeObj);
  /// The layer of the node and all below it, except nodes tagged "Player" or on layer 14 with all below them.
  static void ChangeAllLayer(Node* trans, int layer);

 protected:
  /// Builds the panel from its template below its layer parent, registers it and initialises it.
  BasePanel* LoadPanel(const UIPanelStruct& entry, bool fitFirst);
  void SetCurrent(PanelType type) { curUIPanelType = curStackPeekUIPanelType = type; }
  /// Whether opening `opening` in `state` hides the current top.
  virtual bool HidesTop(const BasePanel& top, const BasePanel& opening, PanelPopUpState state) const = 0;
  /// Shows the panel on top in `state` and makes it current, moving the backdrop and the input layer with it.
  /// Null for a type that is not loaded (logged).
  BasePanel* OpenOnTop(PanelType panelType, PanelPopUpState state);
  /// Hides and drops the top; the panel below becomes current and is shown again with its backdrop and input
  /// layer. Gives the registered layer of the closed panel, or nothing when no panel is left to show.
  std::optional<PanelLayerType> CloseTop();

  std::map<PanelType, Ref<BasePanel>> panelDict;
  std::map<PanelType, PanelLayerType> panelLayerDict;
  std::vector<Ref<BasePanel>> panelStack;

  REFLECT(PanelManagerBase, Component, FIELDS(layerList));
};

}  // namespace zenth
