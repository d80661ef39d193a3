#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/reflect.h"
#include "game/screens/development/show/show_area.h"
#include "game/ui/panel_types.h"

namespace zenth {

class AnimatorManager;

/// The model name of a ladder row's boss (its mecha's model); empty when the row names none.
std::string BossModelName(const std::string& rowId);

/// The stage of the boss challenge screen: one model per boss reached so far, the chosen one shown and turned by a
/// drag. The models are built once per menu scene, so a boss reached in a battle joins when the menu comes back.
class BossShowArea final : public ShowArea {
 public:
  static inline Ref<BossShowArea> Instance;

  Ref<Node> bossContainer;
  std::map<std::string, Ref<AnimatorManager>> bossDict;

  void Init();
  void Show(PanelType paneltype, const std::string& name);
  /// Also ends a drag under way.
  void Hide();
  void OnDestroy() override;

 private:
  void CreateBoss();
  /// A boss may be turned whenever one is shown.
  bool CanTurn() const override { return true; }

  REFLECT(BossShowArea, ShowArea, FIELDS(bossContainer, isCanTouch));
};

}  // namespace zenth
