#pragma once

#include <string>
#include <vector>

#include "engine/scene/reflect.h"
#include "game/screens/development/show/show_area.h"
#include "game/ui/panel_types.h"

namespace zenth {

class AnimatorManager;
class ActorUpgradePartManager;
class Node;

/// The menu's stage on which the mecha models stand behind the mecha screens, in the look of their star grades,
/// turned by a drag. The panels place it; nobody opens it.
class MechaShowArea final : public ShowArea {
 public:
  static inline Ref<MechaShowArea> Instance;

  Ref<Node> mechaContainer;
  Ref<Node> UpgradePS;
  std::vector<Ref<AnimatorManager>> mechaAnimtorList;
  std::vector<Ref<ActorUpgradePartManager>> mechaUpgradePartList;

  void Init();
  void Show(PanelType paneltype);
  void MechaIDChangeEvent(int mechaid);
  void RefreshMechaMaterial(int mechaID, int stargrade);
  void ResetAllMechaMaterial(int mechaID);
  void MechaStarGradeChangeEvent(int mechaid, int stargrade);
  void HideUpgradePS();
  static int GetMechaIndexInList(int mechaID);
  bool SelectPreMecha();
  bool SelectNextMecha();

 private:
  void CreateMecha();
  bool CanTurn() const override;

  // The models in list order, one per mecha of the table that has a model; beside the two lists of their parts.
  std::vector<Ref<Node>> models;

  REFLECT(MechaShowArea, ShowArea, FIELDS(mechaContainer, UpgradePS), METHODS(HideUpgradePS, MechaIDChangeEvent));
};

}  // namespace zenth
