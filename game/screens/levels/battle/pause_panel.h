#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The icon sprites of the reward cells under `container`, in order: a cell's child "Icon", or the cell itself.
std::vector<Ref<Sprite>> LevelRewardIcons(Node* container);

/// Fills the icon sprites of the cells under `container` with the running level's reward items; the spare cells
/// hide, and a row layout of the container centres the rest.
void ShowLevelRewardIcons(Node* container, const std::vector<Ref<Sprite>>& sprites);

/// The pause screen over a paused battle: the level's rewards, back to the fight or quit to the menu.
class PausePanel final : public BasePanel {
 public:
  Ref<Node> itemContainer;

  void Init() override;
  void Show() override;
  void Hide() override;
  void SetItem();

  void ContinueOnClick();
  /// Quits the level: no result, no progress, the stamina is not returned.
  void CancleOnClick();

 private:
  std::vector<Ref<Sprite>> itemSpriteList;

  REFLECT(PausePanel, BasePanel, FIELDS(itemContainer), METHODS(ContinueOnClick, CancleOnClick));
};

}  // namespace zenth
