/*
 * Small helpers through which the online screens fill widgets and place pooled rows. The setters
 * do nothing when the node or the component they need is absent, so callers can pass unset
 * references straight in.
 */
#include "game/screens/online/online_screens.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/player_data.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/base_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth::online_screens {

void ShowTip(const std::string& text) {
  if (!TipPanel::Instance) return;
  TipPanel::Instance->SetTipText(text);
  ShowScenePanel(PanelType::TipPanel, PanelPopUpState::UnPopUp);
}

void SetText(Node* node, std::string_view text) {
  if (auto* label = node ? node->GetComponent<Text>() : nullptr) label->SetText(text);
}

void SetSprite(Node* node, std::string_view sprite) {
  if (auto* picture = node ? node->GetComponent<Sprite>() : nullptr) picture->SetSprite(sprite);
}

void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

void SetFill(Node* node, float value, bool animate) {
  if (!node) return;
  Sprite* fill = nullptr;
  if (Node* child = node->Find("Fill")) fill = child->GetComponent<Sprite>();
  // The child's sprite wins; the node's own is used when there is no "Fill" child or it carries no
  // sprite.
  if (!fill) fill = node->GetComponent<Sprite>();
  if (!fill) return;
  value = std::clamp(value, 0.f, 1.f);
  if (!animate) {
    fill->fillAmount = value;
    return;
  }
  // The tween runs for half a second from 0, not from the present fill, and the sprite may be
  // destroyed meanwhile, so each step checks the reference.
  Ref<Sprite> target(fill);
  Tween::Value(fill, 0.f, value, 0.5f, [target](float v) {
    if (target) target->fillAmount = v;
  });
}

void SetStars(Node* row, int count) {
  if (!row) return;
  // A count of 2 lights children 0 and 1 and switches the rest off; a count above the number of
  // children lights them all.
  for (int i = 0; i < row->ChildCount(); ++i) row->Child(i)->SetActive(i < count);
}

Node* PlaceRow(Pool* pool, std::string_view kind, Node* container, Node* panel, Vec3 at) {
  Node* row = pool ? pool->Spawn(kind, container) : nullptr;
  // `RebuildRows` stops at the first null row. `panel` is not tested below, so it must be set
  // whenever a row can be spawned.
  if (!row) return nullptr;
  row->SetLocalPosition(at);
  row->SetLayerDeep(panel->layer);
  if (auto* sorter = panel->GetComponentInParent<ChangeSortLayer>()) sorter->ChangeSort(row);
  // Switched on last, once place, layer and sorting are set.
  row->SetActive(true);
  return row;
}

}  // namespace zenth::online_screens
