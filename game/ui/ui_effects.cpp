#include "game/ui/ui_effects.h"

#include "engine/base/random.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manage.h"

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

void PlayAll(Node* effect) {
  effect->SetActive(true);
  for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

}  // namespace

Node* UIParticleController::PlayEffect(UIParticleType particleType, Node* parent, bool resetPos, bool resetScale,
                                       bool loop) {
  Node* effect = Spawn(particleType);
  if (!effect) return nullptr;
  // It shows among the panels only on the layer of the one it is played on; the pool keeps it on its own.
  effect->SetParent(parent, true);
  effect->SetLayerDeep(parent->layer);
  if (resetPos) effect->SetLocalPosition(Vec3(0));
  if (resetScale) effect->SetLocalScale(Vec3(1));
  PlayAll(effect);
  if (!loop) StartRoutine(StopEffect(effect));
  return effect;
}

Node* UIParticleController::PlayEffect(UIParticleType particleType, Vec3 pos, Node* parent) {
  Node* effect = Spawn(particleType);
  if (!effect) return nullptr;
  if (parent) {
    effect->SetParent(parent, true);
    effect->SetLayerDeep(parent->layer);
  }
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

void TweenAnimation::Play() {
  Tweens::Kill(Id());
  const float duration = useTime + Random::Range(-useTimeRandomRange, useTimeRandomRange);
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
  tween.SetDelay(delayTime + Random::Range(-dalayRandomRange, dalayRandomRange))
      .SetLoops(loopTimes, looptype)
      .SetEase(easeType)
      .SetId(Id());
}

void TweenAnimation::Stop() { Tweens::Kill(node()); }

}  // namespace zenth
