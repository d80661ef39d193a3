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

namespace zenth::online_screens {

void ShowTip(const std::string& text) {
  if (!TipPanel::Instance) return;
  TipPanel::Instance->SetTipText(text);
  ShowScenePanel(PanelType::TipPanel, PanelPopUpState::UnPopUp);
}

void Grant(const std::vector<PropItemParam>& items) {
  for (const PropItemParam& item : items) PlayerData::Instance().SetPropCount(item.propId, item.count);
}

void ShowRewards(const std::vector<PropItemParam>& items) {
  if (!SummonAwardPanel::Instance) return;
  SummonAwardPanel::Instance->SetData(items);
  ShowScenePanel(PanelType::SummonAwardPanel, PanelPopUpState::TopSide);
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
  if (!fill) fill = node->GetComponent<Sprite>();
  if (!fill) return;
  value = std::clamp(value, 0.f, 1.f);
  if (!animate) {
    fill->fillAmount = value;
    return;
  }
  Ref<Sprite> target(fill);
  Tween::Value(fill, 0.f, value, 0.5f, [target](float v) {
    if (target) target->fillAmount = v;
  });
}

void SetStars(Node* row, int count) {
  if (!row) return;
  for (int i = 0; i < row->ChildCount(); ++i) row->Child(i)->SetActive(i < count);
}

}  // namespace zenth::online_screens
