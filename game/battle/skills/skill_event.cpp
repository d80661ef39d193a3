/*
 * Carries out what skill triggers ask for by passing each event on to the system that does the
 * work. Init ties the handlers to the bus, which then calls them with the trigger's parameters.
 * The effect, skill object and camera handlers look the actor up by its mark id when the event is
 * raised, and do nothing if it is gone.
 */
#include "game/battle/skills/skill_event.h"

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/battle/skills/skill_obj_pool.h"
#include "game/core/audio_manager.h"

namespace zenth {

std::string SkillEventController::TypeName(const std::type_info& type) { return zenth::TypeName(type); }

void SkillEventHandler::Init() {
  SkillEventController& bus = SkillEventDispatcher::Get();
  // The bus keeps duplicates, so without the clearing a second Init would make every event run
  // twice.
  bus.Clear();
  bus.AddEventListener(SkillEventID::PlayAnimation, &PlayAnimationHandler);
  bus.AddEventListener(SkillEventID::ParticleSystem, &ParticleSystemHandler);
  bus.AddEventListener(SkillEventID::RecycleParticleSystem, &RecycleParticleSystemHandler);
  bus.AddEventListener(SkillEventID::SkillObj, &SkillObjHandler);
  bus.AddEventListener(SkillEventID::Camera, &CameraHandler);
  bus.AddEventListener(SkillEventID::SkillSound, &SkillSoundHandler);
}

void SkillEventHandler::PlayAnimationHandler(SkillCore::PlayAnimationTriggerParam* param) {
  ActorManager::Instance().InvokeAnimation(param->m_ActorMarkID, param->animationName);
}

void SkillEventHandler::ParticleSystemHandler(SkillCore::ParticleSystemTriggerParam* param) {
  ActorManager& actors = ActorManager::Instance();
  Actor* actor = actors.GetActor(param->m_ActorMarkID);
  if (!actor || !GamePSPool::Instance) return;
  std::shared_ptr<GamePSParam> effect;
  // A world effect has no parent and takes the body's position and angles once, so it stays put
  // when the actor moves on. The other kind hangs on a named parent of the actor.
  if (param->IsWorldPS()) {
    Node* body = actor->controllerBase ? actor->controllerBase->node() : nullptr;
    effect =
        std::make_shared<GamePSParam>(param->psName, param->recycleTime, nullptr, 0, body ? body->Position() : Vec3(0),
                                      Vec3(1), body ? body->EulerAngles() : Vec3(0));
  } else {
    effect = std::make_shared<GamePSParam>(param->psName, param->recycleTime,
                                           actors.GetPSParent(param->m_ActorMarkID, param->psParentName));
  }
  GamePSPool::Instance->PlayPS(effect);
  // A negative time means the effect does not end by itself. It is registered with the actor so
  // that a later recycle event can end it by name.
  if (param->recycleTime < 0) actors.AddPS(param->m_ActorMarkID, effect);
}

void SkillEventHandler::RecycleParticleSystemHandler(SkillCore::RecycleParticleSystemTriggerParam* param) {
  ActorManager::Instance().RecyclePS(param->m_ActorMarkID, param->psName);
}

void SkillEventHandler::SkillObjHandler(std::shared_ptr<SkillObjTriggerParam> param) {
  Node* model = ActorManager::Instance().GetActorTransform(param->m_ActorMarkID);
  if (!model || !SkillObjPool::Instance) return;
  // The pose is taken at the event, not after the delay: a delayed object still starts where the
  // caster stood when the trigger fired.
  param->m_pos = model->Position();
  param->m_rotate = model->EulerAngles();
  SkillObjPool::Instance->Release(std::move(param));
}

void SkillEventHandler::CameraHandler(SkillCore::CameraTriggerParam* param) {
  // Monsters and other roles may raise the same trigger, but just the player's own skills move the
  // camera. An unknown handle name does nothing.
  if (ActorManager::Instance().GetRoleType(param->m_ActorMarkID) != RoleType::Player) return;
  if (!ActorManager::Instance().GetActor(param->m_ActorMarkID)) return;
  const std::string& name = param->cameraHandleName;
  if (name == "ToFocusState") {
    BattleCamera::ToFocusState(param->cameraTime, param->slowTime);
  } else if (name == "ToPullUpState") {
    BattleCamera::ToPullUpState(param->cameraTime, param->slowTime);
  } else if (name == "ToBlurState") {
    BattleCamera::StartBlurState();
  }
}

void SkillEventHandler::SkillSoundHandler(SkillCore::SkillSoundTriggerParam* param) {
  if (param->soundName.empty()) return;
  AudioManager::Instance().PlaySound(param->soundName);
}

}  // namespace zenth
