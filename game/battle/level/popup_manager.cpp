#include "game/battle/level/popup_manager.h"

#include <algorithm>

#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/player_seam.h"

namespace zenth {
namespace {
constexpr Color kDamageTop{1, 0.3529412f, 0, 1};
constexpr Color kDamageBottom{1, 0.92f, 0.016f, 1};
// Design pixels between two texts that give way to each other.
constexpr float kTipGap = 4;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The effect pool's "Tip" and "PopupHP" may come without their components: they are given them here once, on the
// pooled object, with the texts and the bar found by name.
PopupTip* TipOf(Node* item) {
  if (PopupTip* tip = item->GetComponent<PopupTip>()) return tip;
  PopupTip* tip = item->AddComponent<PopupTip>();
  if (Node* label = item->Find("Label")) tip->tipText = label->GetComponent<Text>();
  if (!tip->tipText) tip->tipText = item->GetComponentInChildren<Text>(true);
  return tip;
}

PopupHP* BarOf(Node* item) {
  if (PopupHP* bar = item->GetComponent<PopupHP>()) return bar;
  PopupHP* bar = item->AddComponent<PopupHP>();
  if (Node* fill = item->Find("Fill")) {
    if (Sprite* sprite = fill->GetComponent<Sprite>()) {
      sprite->mode = SpriteMode::Filled;
      sprite->fillMethod = FillMethod::Horizontal;
      bar->progress = sprite;
    }
  }
  return bar;
}

}  // namespace

// ---- PopupTip

void PopupTip::ShowText(std::string_view txt, Color c, PopTipType kind, Vec3 end, Vec3 control) {
  const bool number = kind == PopTipType::PlayerAttack || kind == PopTipType::PlayerBeAttack;
  // A template with one text shows every kind in it.
  Text* shown = number && numberText ? numberText.get() : tipText.get();
  Text* hidden = number ? tipText.get() : numberText.get();
  if (!shown) return;
  if (hidden && hidden != shown) hidden->node()->SetActive(false);
  shown->node()->SetActive(true);
  shown->SetText(txt);
  if (number) {
    shown->gradient = true;
    shown->gradientTop = kind == PopTipType::PlayerBeAttack ? kWhite : kDamageTop;
    shown->gradientBottom = kind == PopTipType::PlayerBeAttack ? kWhite : kDamageBottom;
  } else {
    shown->gradient = false;
    shown->color = c;
  }
  type = kind;
  starpos = node()->LocalPosition();
  endpos = end;
  p1 = control;
  flyTime = kind == PopTipType::ActorBuff ? 0.3f : 0.5f;
  startTime = static_cast<float>(Time::time());
  lift = 0;
  node()->SetLocalScale(1);
}

Vec3 PopupTip::FlightPoint(PopTipType kind, Vec3 start, Vec3 control, Vec3 end, float t) {
  if (kind == PopTipType::PlayerAttack) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
  }
  return glm::mix(start, end, std::clamp(t, 0.f, 1.f));
}

void PopupTip::OnLateUpdate() {
  const float t = (static_cast<float>(Time::time()) - startTime) / flyTime;
  node()->SetLocalPosition(FlightPoint(type, starpos, p1, endpos, t) + Vec3(0, lift, 0));
}

// ---- Placement

void SeparateTips(std::span<const Rect> boxes, std::span<const Rect> keepClear, std::span<float> lifts, float gap) {
  std::vector<Rect> taken(keepClear.begin(), keepClear.end());
  taken.reserve(keepClear.size() + boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    Rect box = boxes[i];
    const float wanted = box.y + lifts[i];
    const auto freeAt = [&](float y) {
      box.y = y;
      return std::none_of(taken.begin(), taken.end(), [&](const Rect& other) { return Overlap(box, other); });
    };
    // The nearest free place is where it stood, or just above or below one of the boxes that stand already.
    float best = wanted;
    if (!freeAt(wanted)) {
      float bestMove = INFINITY;
      for (const Rect& other : taken) {
        for (const float y : {other.y + other.height + gap, other.y - gap - box.height}) {
          const float move = std::abs(y - wanted);
          // Up wins a tie: a text that rises reads as one that flies off.
          if ((move < bestMove || (move == bestMove && y > best)) && freeAt(y)) {
            best = y;
            bestMove = move;
          }
        }
      }
    }
    box.y = best;
    lifts[i] = best - boxes[i].y;
    taken.push_back(box);
  }
}

Rect ShownTextBox(Node& node, const Node& space) {
  Vec2 low{INFINITY}, high{-INFINITY};
  for (const Text* text : node.GetComponentsInChildren<Text>(false)) {
    const Rect b = text->Bounds();
    for (const Vec2& corner : {Vec2(b.x, b.y), Vec2(b.x + b.width, b.y + b.height)}) {
      const Vec3 point = space.InverseTransformPoint(text->node()->TransformPoint(Vec3(corner, 0)));
      low = glm::min(low, Vec2(point));
      high = glm::max(high, Vec2(point));
    }
  }
  if (low.x > high.x) return {};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// ---- PopupHP

void PopupHP::Init(Node* trans) {
  followTrans = trans;
  m_Trans = node();
}

void PopupHP::SetProgress(float percent) {
  if (progress) progress->fillAmount = std::clamp(percent, 0.f, 1.f);
}

void PopupHP::DelayRecycle() {
  // The drain is quick; the bar goes back to the pool once it is empty.
  SetProgress(0);
  Runtime::Current().Delay(this, 0.2f, 0, [this] { PopupManager::Instance().RecycleHP(this); });
}

void PopupHP::OnLateUpdate(const std::function<Vec3(Vec3)>& calWorldPosFunc) {
  if (followTrans) node()->SetLocalPosition(calWorldPosFunc(followTrans->Position() + hpPosDelta));
}

// ---- PopupManager

void PopupManager::Init() {
  pool = Pool::Find("GamePSPool");
  mainCamera = Camera::Main();
  Node* uiCamera = Node::FindGlobal("UICamera");
  uiRoot = uiCamera ? uiCamera : node();
  itemList.clear();
  hpList.clear();
}

Vec3 PopupManager::WorldposToUIpos(Vec3 worldpos) const {
  if (!mainCamera) return Vec3(0);
  const Vec3 screen = mainCamera->WorldToScreenPoint(worldpos);
  const UiSpace& space = UiSystem::Instance().space();
  // Screen points count from the bottom left; UI space is centred with y up.
  return {screen.x / space.pixelScale - space.visible.x / 2, screen.y / space.pixelScale - space.visible.y / 2, 0};
}

void PopupManager::ShowTip(std::string_view text, Vec3 worldpos, Node* trans, Color c, PopTipType type, bool isCrit,
                           float recycletime) {
  playerTrans = PlayerTransform();
  if (isCrit) GameManager::ShowCrit();
  if (!pool) return;
  Node* item = pool->Spawn("Tip", uiRoot.get());
  if (!item) return;
  item->SetActive(true);
  item->SetLocalPosition(WorldposToUIpos(worldpos));
  Vec3 end{0}, control{0};
  const Vec3 target = trans ? trans->Position() : worldpos;
  const Vec3 up = playerTrans ? playerTrans->Up() : kUp;
  if (type != PopTipType::PlayerAttack || !trans || !playerTrans) {
    end = WorldposToUIpos(target + up * 0.3f);
  } else {
    // Damage dealt flies off to the side away from the world's centre, so numbers of a crowd spread out.
    Vec3 v = playerTrans->Position() - target;
    const float lengths = glm::length(v) * glm::length(target);
    if (lengths > 0 && glm::dot(v, target) / lengths > 0) v = -v;
    const Vec3 d = trans->TransformDirection(v);
    end = WorldposToUIpos(target + d);
    control = WorldposToUIpos(target + d * 0.3f + trans->Up() * 0.5f);
  }
  PopupTipParam param;
  param.m_transform = item;
  param.tip = TipOf(item);
  param.recycleCountTime = 0;
  param.recycleTime = recycletime;
  if (param.tip) param.tip->ShowText(text, c, type, end, control);
  itemList.push_back(std::move(param));
}

PopupHP* PopupManager::ShowHP(Node* followTrans) {
  if (!pool) return nullptr;
  Node* item = pool->Spawn("PopupHP", uiRoot.get());
  if (!item) return nullptr;
  item->SetActive(true);
  PopupHP* hp = BarOf(item);
  hp->Init(followTrans);
  hpList.emplace_back(hp);
  return hp;
}

void PopupManager::RecycleHP(PopupHP* hp) {
  if (!hp) return;
  hp->SetProgress(1);
  if (pool) pool->Despawn(hp->node());
  std::erase_if(hpList, [hp](const Ref<PopupHP>& entry) { return entry.get() == hp || !entry; });
}

void PopupManager::Recycle(PopupTipParam& p) {
  if (!p.m_transform) return;
  if (pool) pool->Despawn(p.m_transform.get());
  p.m_transform = nullptr;
  p.tip = nullptr;
}

void PopupManager::KeepClearOf(Node* part) {
  std::erase_if(keepClearOf, [part](const Ref<Node>& entry) { return !entry || entry.get() == part; });
  if (part) keepClearOf.emplace_back(part);
}

void PopupManager::SeparateLiveTips() {
  if (!uiRoot) return;
  std::vector<PopupTip*> tips;
  std::vector<Rect> boxes;
  std::vector<float> lifts;
  for (const PopupTipParam& p : itemList) {
    if (!p.tip || !p.m_transform || !p.m_transform->ActiveInHierarchy()) continue;
    PopupTip* tip = p.tip.get();
    Rect box = ShownTextBox(*tip->node(), *uiRoot);
    box.y -= tip->lift;
    tips.push_back(tip);
    boxes.push_back(box);
    lifts.push_back(tip->lift);
  }
  std::vector<Rect> keepClear;
  for (const Ref<Node>& part : keepClearOf) {
    if (part && part->ActiveInHierarchy()) keepClear.push_back(ShownTextBox(*part, *uiRoot));
  }
  SeparateTips(boxes, keepClear, lifts, kTipGap);
  for (size_t i = 0; i < tips.size(); ++i) {
    Node* item = tips[i]->node();
    item->SetLocalPosition(item->LocalPosition() + Vec3(0, lifts[i] - tips[i]->lift, 0));
    tips[i]->lift = lifts[i];
  }
}

void PopupManager::OnLateUpdate(float deltaTime) {
  for (size_t i = itemList.size(); i-- > 0;) {
    PopupTipParam& p = itemList[i];
    if (p.recycleTime < 0) continue;
    p.recycleCountTime += deltaTime;
    if (p.recycleTime <= p.recycleCountTime) {
      Recycle(p);
      itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (p.tip) {
      p.tip->OnLateUpdate();
    }
  }
  SeparateLiveTips();
  const auto place = [this](Vec3 world) { return WorldposToUIpos(world); };
  for (size_t i = 0; i < hpList.size(); ++i) {
    if (hpList[i]) hpList[i]->OnLateUpdate(place);
  }
}

}  // namespace zenth
