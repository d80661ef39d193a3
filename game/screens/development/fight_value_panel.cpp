/*
 * Turns a rise of the player's total fight value into a banner that opens, counts up and folds
 * away. Init subscribes to the profile's change event and leaves the panel inactive;
 * FightValueChange then fills the texts, starts the counters and calls PlayAnim. PlayAnim places
 * the banner with the help of ShownButtons and ClearestPlace, opens it and lets HideAnim queue the
 * closing. The value last shown lives in curFightValue, which decides whether a new value counts
 * as a rise.
 */
#include "game/screens/development/fight_value_panel.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/online/rank_net_client.h"
#include "game/screens/development/mecha_rules.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// Tests that the panel is active on screen, since a loaded panel may be hidden; without a manager
// it answers false.
bool Showing(PanelType type) {
  if (!UIManager::Instance) return false;
  BasePanel* panel = UIManager::Instance->GetPanel(type);
  return panel && panel->node()->ActiveInHierarchy();
}

// The shared area of two boxes: x ranges 0 to 10 and 6 to 16 over a common height of 5 give 4 * 5
// = 20. Both extents are tested, because two negative ones, from boxes apart on both axes, would
// multiply to a positive area.
float Overlap(const Rect& a, const Rect& b) {
  const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return width > 0 && height > 0 ? width * height : 0;
}

/// The box in UI space, from its corners.
Rect RectOf(const TouchBox& box) {
  // Both corners go through the node's transform, so its scale is counted; min and abs keep a
  // valid box when a negative scale swaps the corners.
  const Vec2 half = box.Extent() / 2.f;
  const Vec2 a = Vec2(box.node()->TransformPoint(Vec3(box.center - half, 0)));
  const Vec2 b = Vec2(box.node()->TransformPoint(Vec3(box.center + half, 0)));
  const Vec2 low = glm::min(a, b);
  const Vec2 size = glm::abs(b - a);
  return {low.x, low.y, size.x, size.y};
}

}  // namespace

// Adds up the covered area at each place and returns an index into `places`. Covers of 50, 20 and
// 20 give index 1, as a tie keeps the earlier, preferred place. Empty `places` also give 0, so the
// caller must check for that first.
size_t fight_value_banner::ClearestPlace(std::span<const Vec2> places, Vec2 size, std::span<const Rect> buttons) {
  size_t best = 0;
  float bestCover = -1;
  for (size_t i = 0; i < places.size(); ++i) {
    const Rect banner{places[i].x - size.x / 2, places[i].y - size.y / 2, size.x, size.y};
    float cover = 0;
    for (const Rect& button : buttons) {
      // Sizes are compared by area, not by side: against a banner of 600 by 100, a button of 700
      // by 50 still counts.
      if (button.width * button.height <= size.x * size.y) cover += Overlap(banner, button);
    }
    // The exact comparison holds because Overlap returns a plain 0 for boxes that do not meet.
    if (cover == 0) return i;
    if (bestCover < 0 || cover < bestCover) {
      best = i;
      bestCover = cover;
    }
  }
  return best;
}

void FightValuePanel::Init() {
  Instance = this;
  BasePanel::Init();
  PlayerData& data = PlayerData::Instance();
  if (data.IsLoaded()) curFightValue = DataManager::Instance().GetTotalProperty()->GetFightValue();
  if (allFightText) allFightText->SetText(std::to_string(curFightValue));
  // Removing first keeps a repeated Init from subscribing twice.
  data.checkFightValueChangeEvent.RemoveAll(this);
  data.checkFightValueChangeEvent.Add(this, &FightValuePanel::FightValueChange);
  node()->SetActive(false);
}

void FightValuePanel::OnDestroy() {
  PlayerData::Instance().checkFightValueChangeEvent.RemoveAll(this);
  // A newer panel may have taken Instance in its own Init, so it is cleared only while it still
  // points here.
  if (Instance.get() == this) Instance = nullptr;
}

// Compares with the number on show, which may be halfway through a count: at 150 on the way from
// 100 to 200, a new value of 250 shows a gain of 100 and counts on from 150.
void FightValuePanel::FightValueChange(int now) {
  if (curFightValue >= now) {
    curFightValue = now;
    if (allFightText) allFightText->SetText(std::to_string(now));
    Log::Info("没有提高战斗力！");
    return;
  }
  // The stored value is left alone here, so a gain passed over joins the next one shown: 100, then
  // a skipped 150, then 170 gives a gain of 70.
  if (Showing(PanelType::GuidePanel) || Showing(PanelType::FirstSelectMechaPanel)) return;
  // The cache answers at once, with its entries or none.
  float top = 0;
  // `top` is captured by reference, so the callback has to run before this function returns. It
  // stays 0 when the list is empty.
  RankJsonData::Instance().GetFileTopRankData(RankType::fightTotal, [&top](const RecordList<RankItemDataParam>& list) {
    if (!list.empty() && list.front()) top = list.front()->score;
  });
  if (overDesc) overDesc->SetText(fmt::format("超过全服{}%玩家", mecha_rules::ShareOfPlayers(now, top)));
  // A count still running from an earlier rise would write into the same text as the new one.
  Tweens::Kill("ChangeAddText");
  addtemp = 0;
  if (addFightText) addFightText->SetText("0");
  Tween::Value(this, 0, now - curFightValue, 1.5f,
               [this](int v) {
                 addtemp = v;
                 if (addFightText) addFightText->SetText(std::to_string(v));
               })
      .SetDelay(0.3f)
      .SetId("ChangeAddText");
  Tweens::Kill("ChangeFightText");
  // Shares delay and length with the gain's counter, so both numbers move together and end at 1.8
  // seconds, before the banner folds. Each step also stores its value in curFightValue.
  Tween::Value(this, curFightValue, now, 1.5f,
               [this](int v) {
                 curFightValue = v;
                 if (allFightText) allFightText->SetText(std::to_string(v));
               })
      .SetDelay(0.3f)
      .SetId("ChangeFightText")
      .OnComplete([this, now] { curFightValue = now; });
  PlayAnim();
}

void FightValuePanel::PlaceClearOfButtons() {
  if (!BG || !plate || places.empty()) return;
  // The banner stays up for three seconds over a screen the player goes on using: it must not hide the buttons.
  Node* parent = BG->Parent();
  // Places are read as local positions under BG's parent, and BG later takes such a position over
  // unchanged, so they must be siblings of BG.
  std::vector<Vec2> middles;
  for (const Ref<Node>& place : places) {
    if (place) middles.push_back(Vec2(parent->TransformPoint(place->LocalPosition())));
  }
  if (middles.empty()) return;
  // The parent's scale is used and not BG's own, which the opening animates up from 0 and which
  // would make the banner look flat here.
  const Vec3 scale = parent->LossyScale();
  const Vec2 size = plate->Dimensions() * glm::abs(Vec2(scale));
  const size_t chosen = fight_value_banner::ClearestPlace(middles, size, ShownButtons());
  size_t index = 0;
  // `chosen` counts the places that are set, as `middles` does: with places A, null and C, index 1
  // means C.
  for (const Ref<Node>& place : places) {
    if (!place) continue;
    if (index++ == chosen) BG->SetLocalPosition(place->LocalPosition());
  }
}

std::vector<Rect> FightValuePanel::ShownButtons() const {
  // Also the buttons of a screen under a dialog: a rise often comes from a dialog that closes in the same tap.
  Node* top = node();
  while (top->Parent()) top = top->Parent();
  std::vector<Rect> buttons;
  top->Walk([&](Node& at) {
    // The banner's own nodes are left out, or it would try to avoid itself.
    if (!at.ActiveInHierarchy() || at.IsChildOf(node())) return;
    const auto* box = at.GetComponent<TouchBox>();
    // Scroll areas and dim masks are touch boxes too, but they are surfaces behind the buttons.
    if (!box || !box->IsActiveAndEnabled() || dynamic_cast<const ScrollArea*>(box) ||
        dynamic_cast<const DimMask*>(box)) {
      return;
    }
    const Rect rect = RectOf(*box);
    const Vec2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // A row scrolled out of its list is not shown.
    for (const Node* above = at.Parent(); above; above = above->Parent()) {
      const auto* list = above->GetComponent<ScrollArea>();
      if (!list) continue;
      const Rect view = RectOf(*list);
      // The middle decides, against every list around the button: a row cut at the edge still
      // counts while its middle is in view.
      if (middle.x < view.x || middle.y < view.y || middle.x > view.x + view.width || middle.y > view.y + view.height)
        return;
    }
    buttons.push_back(rect);
  });
  return buttons;
}

void FightValuePanel::PlayAnim() {
  // Activated before anything is measured or animated; the last step of HideAnim switches it off
  // again.
  node()->SetActive(true);
  PlaceClearOfButtons();
  for (Node* part : {BG.get(), fightTrans.get(), addTrans.get(), overDesc ? overDesc->node() : nullptr}) {
    // This also drops the closing queued on BG by an earlier rise, which would fold the new banner
    // too soon.
    if (part) Tweens::Kill(part);
  }
  if (BG) BG->SetLocalScale(Vec3(1, 0, 1));
  if (overDesc) overDesc->node()->SetLocalScale(Vec3(0, 1, 1));
  if (fightTrans) fightTrans->SetLocalPosition(Vec3(0));
  if (addTrans) addTrans->SetLocalPosition(Vec3(0));
  if (Content) Content->SetActive(false);
  if (!BG) return;
  // The content appears once the plate has opened; the total then slides in from 300 to the left
  // and the gain from 300 to the right.
  Tween::ScaleY(BG.get(), 1, 0.1f).SetEase(Ease::OutBack).OnComplete([this] {
    if (Content) Content->SetActive(true);
    if (fightTrans) {
      fightTrans->SetLocalPosition(Vec3(-300, 0, 0));
      Tween::LocalMoveX(fightTrans.get(), 0, 0.2f).SetEase(Ease::OutBack);
    }
    if (addTrans) {
      addTrans->SetLocalPosition(Vec3(300, 0, 0));
      Tween::LocalMoveX(addTrans.get(), 0, 0.2f).SetEase(Ease::OutBack);
    }
    if (overDesc) Tween::ScaleX(overDesc->node(), 1, 0.2f).SetDelay(0.1f).SetEase(Ease::OutExpo);
  });
  HideAnim();
}

void FightValuePanel::HideAnim() {
  if (!BG) return;
  // The delay runs from the start of the opening, so the panel goes inactive after about 3.2
  // seconds.
  Tween::ScaleY(BG.get(), 0, 0.2f).SetDelay(3).OnComplete([this] { node()->SetActive(false); });
}

}  // namespace zenth
