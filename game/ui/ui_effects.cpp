#include "game/ui/ui_effects.h"

#include <algorithm>
#include <limits>

#include "engine/base/random.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manage.h"
#include "game/ui/base_panel.h"

namespace zenth {

void UIParticleController::Init() {
  particlePool = Pool::Find("UIParticlePool");
  // A battle brings the pool with its managers; the menus' scene has none of its own.
  if (!particlePool) {
    if (Node* made = ResourcesManager::Instance().LoadGamePrefab("UIParticlePool"))
      particlePool = made->GetComponent<Pool>();
  }
}

std::optional<std::string_view> UIParticleController::GetPsName(UIParticleType particleType) {
  switch (particleType) {
    case UIParticleType::CompoundSuccess:
      return "FX_LingJiang_09_UI";
    case UIParticleType::GradeUpgradeText:
    case UIParticleType::MechaPartsStarUpgrade:
      return "FX_JiJia_Upgrade_one";
    case UIParticleType::RebornText:
      return "FX_LingJiang_38_UI";
    case UIParticleType::GameLoseText:
      return "FX_LingJiang_39_UI";
    case UIParticleType::GameWinText:
      return "FX_LingJiang_40_UI";
    case UIParticleType::AwardPropText:
      return "FX_LingJiang_42_UI";
    case UIParticleType::SelectLevel:
      return "FX_30_UI";
    case UIParticleType::ChangeCharacter:
      return "FX_UI_01_admission";
    case UIParticleType::CharacterUpgrade:
      return "FX_upgrade_UI_02";
    case UIParticleType::MechaPartsUpgrade:
      return "FX_UI_13_upgrade";
    case UIParticleType::ChipUpgrade:
      return "FX_Mask_UI_21";
    case UIParticleType::DailySignFx:
      return "FX_UI_anim";
    case UIParticleType::MonthSignBox:
      return "FX_UI_58";
    case UIParticleType::MechaSkillUpgrade:
      return "FX_Skill_Upgrade";
    case UIParticleType::MechaDropSpark:
      return "FX_UI_31_Admission";
    case UIParticleType::OpenTreasureBox:
      return "FX_TreasureBox";
    default:
      return std::nullopt;
  }
}

Node* UIParticleController::Spawn(UIParticleType particleType) {
  const std::optional<std::string_view> name = GetPsName(particleType);
  if (!name || !particlePool) return nullptr;
  return particlePool->Spawn(*name);
}

namespace {

/// The highest sorting order that the interface draws at and below `node`, hidden parts aside.
std::optional<int> TopSortingOrder(Node& node) {
  std::optional<int> top;
  node.Walk([&](Node& each) {
    if (!each.ActiveInHierarchy()) return;
    for (const auto& component : each.Components()) {
      if (const auto* drawn = dynamic_cast<const UiDrawable*>(component.get())) {
        top = std::max(top.value_or(drawn->SortingOrder()), drawn->SortingOrder());
      }
    }
  });
  return top;
}

void PlayAll(Node* effect) {
  effect->SetActive(true);
  for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

}  // namespace

// An effect sorts just over the panel that holds its parent, since a panel raised over another one would cover it
// otherwise, and never under its own orders (over a stage's figure); its systems keep their order among themselves.
// The pool hands out the same object again, so the orders are set from those of the template, never added to.
void UIParticleController::PlaceAmongPanels(Node* effect, Node* parent) {
  Node* panel = parent;
  while (panel && !panel->GetComponent<BasePanel>()) panel = panel->Parent();
  const std::optional<int> top = TopSortingOrder(panel ? *panel : *parent);
  effect->SetParent(parent, true);
  effect->SetLayerDeep(parent->layer);
  const std::vector<ParticleSystem*> systems = effect->GetComponentsInChildren<ParticleSystem>(true);
  if (systems.empty()) return;
  int lowest = std::numeric_limits<int>::max();
  for (const ParticleSystem* system : systems) {
    lowest = std::min(lowest, templateOrders.try_emplace(system->InstanceId(), system->sortingOrder).first->second);
  }
  const int base = top ? std::max(*top + 1, lowest) : lowest;
  for (ParticleSystem* system : systems) system->sortingOrder = base + templateOrders[system->InstanceId()] - lowest;
}

Node* UIParticleController::PlayEffect(UIParticleType particleType, Node* parent, bool resetPos, bool resetScale,
                                       bool loop) {
  Node* effect = Spawn(particleType);
  if (!effect) return nullptr;
  // It shows among the panels only on the layer of the one it is played on; the pool keeps it on its own.
  PlaceAmongPanels(effect, parent);
  if (resetPos) effect->SetLocalPosition(Vec3(0));
  if (resetScale) effect->SetLocalScale(Vec3(1));
  PlayAll(effect);
  if (!loop) StartRoutine(StopEffect(effect));
  return effect;
}

Node* UIParticleController::PlayEffect(UIParticleType particleType, Vec3 pos, Node* parent) {
  Node* effect = Spawn(particleType);
  if (!effect) return nullptr;
  if (parent) PlaceAmongPanels(effect, parent);
  effect->SetPosition(pos);
  effect->SetLocalScale(Vec3(1));
  PlayAll(effect);
  StartRoutine(StopEffect(effect));
  return effect;
}

void UIParticleController::PlayEffectDelay(UIParticleType particleType, Node* parent, float delay) {
  TimeTaskManager::Instance().AddTimeTask(
      delay, Action([self = Ref<UIParticleController>(this), particleType, target = Ref<Node>(parent)] {
        if (self && target) self->PlayEffect(particleType, target.get(), true, true, false);
      }));
}

void UIParticleController::RecycleParticle(Node* trans) {
  if (particlePool && trans) particlePool->Despawn(trans);
}

Routine UIParticleController::StopEffect(Ref<Node> effect) {
  while (effect) {
    if (ParticleSystem::AllStopped(*effect)) {
      RecycleParticle(effect.get());
      co_return;
    }
    co_await EndOfFrame();
  }
}

std::string TweenAnimation::Id() const { return "TweenAnimation" + std::to_string(InstanceId()); }

void TweenAnimation::OnEnable() {
  if (autoPlay) Play();
}

void TweenAnimation::OnDisable() { Tweens::Kill(Id()); }

namespace {

/// A random spread of `range` either way; no spread draws no number, so that a still tween leaves the game's dice
/// alone.
float Spread(float range) { return range > 0 ? Random::Range(-range, range) : 0.f; }

}  // namespace

void TweenAnimation::Play() {
  Tweens::Kill(Id());
  const float duration = useTime + Spread(useTimeRandomRange);
  Tween tween;
  switch (tweenType) {
    case TweenType::Move:
      node()->SetLocalPosition(begin);
      tween = Tween::LocalMove(node(), end, duration);
      break;
    case TweenType::Rotate:
      node()->SetLocalEulerAngles(begin);
      tween = Tween::LocalRotate(node(), end, duration).SetRelative();
      break;
    case TweenType::Scale:
      node()->SetLocalScale(begin);
      tween = Tween::Scale(node(), end, duration);
      break;
    default:
      return;
  }
  tween.SetDelay(delayTime + Spread(dalayRandomRange))
      .SetLoops(loopTimes, looptype)
      .SetEase(easeType)
      .SetId(Id());
}

void TweenAnimation::Stop() { Tweens::Kill(node()); }

}  // namespace zenth
