#include "game/battle/skills/game_ps_pool.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/resources_manager.h"

namespace zenth {

GamePSParam::GamePSParam(std::string name, float recycletime, Node* parent, float delaytime, Vec3 pos, Vec3 scale,
                         Vec3 rotate, float animspeed)
    : psName(std::move(name)),
      psParent(parent),
      recycleTime(recycletime),
      delayTime(delaytime),
      animSpeed(animspeed),
      m_pos(pos),
      m_scale(scale),
      m_rotate(rotate) {}

GamePSParam::GamePSParam(std::string name, float recycletime, Node* parent, float animspeed)
    : GamePSParam(std::move(name), recycletime, parent, 0, Vec3(0), Vec3(1), Vec3(0), animspeed) {}

GamePSParam::GamePSParam(std::string name, float recycletime, Vec3 pos)
    : GamePSParam(std::move(name), recycletime, nullptr, 0, pos, Vec3(1), Vec3(0)) {}

void GamePSPool::Awake() { Instance = this; }

void GamePSPool::Init() {
  actorListPool.clear();
  if (Pool* common = Pool::Find("GamePSPool")) actorListPool.emplace_back(common);
  actorSet.clear();
  PSList.clear();
}

void GamePSPool::AddActorPSPool(std::string_view actorName) {
  if (actorSet.contains(actorName)) return;
  actorSet.emplace(actorName);
  const std::string name = std::string(actorName) + "PSPool";
  ResourcesManager::Instance().LoadGamePrefab("ActorPSPool/" + name);
  if (Pool* pool = Pool::Find(name)) actorListPool.emplace_back(pool);
}

Pool* GamePSPool::PoolHolding(std::string_view name) const {
  for (const Ref<Pool>& pool : actorListPool) {
    if (pool && pool->Holds(name)) return pool.get();
  }
  return nullptr;
}

ParticleSystem* GamePSPool::PlayPS(const std::shared_ptr<GamePSParam>& psParam) {
  Pool* pool = PoolHolding(psParam->psName);
  Node* spawned = pool ? pool->Spawn(psParam->psName) : nullptr;
  if (!spawned) {
    Log::Error("No this PS : {}", psParam->psName);
    return nullptr;
  }
  // Placed and shown in the next pass, so it waits hidden.
  spawned->SetActive(false);
  psParam->psTrans = spawned;
  psParam->ps = spawned->GetComponentInChildren<ParticleSystem>(true);
  psParam->anim = spawned->GetComponentInChildren<Animator>(true);
  if (psParam->anim) psParam->anim->SetSpeed(psParam->animSpeed);
  psParam->recycleCountTime = 0;
  psParam->delayCountTime = 0;
  if (psParam->delayTime < 0) psParam->delayTime = 0;
  PSList.push_back(psParam);
  return psParam->ps.get();
}

void GamePSPool::Recycle(const std::shared_ptr<GamePSParam>& psParam) {
  if (!psParam || !psParam->psTrans) return;
  if (Pool* pool = PoolHolding(psParam->psName)) pool->Despawn(psParam->psTrans.get());
  std::erase(PSList, psParam);
  psParam->psTrans = {};
  psParam->ps = {};
  psParam->anim = {};
  psParam->psParent = {};
  psParam->delayTime = -1;
}

void GamePSPool::FrameUpdate() {
  const float dt = Time::deltaTime();
  for (size_t i = PSList.size(); i-- > 0;) {
    if (i >= PSList.size()) continue;
    std::shared_ptr<GamePSParam> record = PSList[i];
    if (!record->psTrans) {
      PSList.erase(PSList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (record->delayTime >= 0) {
      if (record->delayTime > record->delayCountTime) {
        record->delayCountTime += dt;
        continue;
      }
      Node* effect = record->psTrans.get();
      if (record->psParent) effect->SetParent(record->psParent.get(), false);
      effect->SetLocalPosition(record->m_pos);
      effect->SetLocalScale(record->m_scale);
      effect->SetLocalEulerAngles(record->m_rotate);
      effect->SetActive(true);
      for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>()) system->Play();
      if (record->needClearTrail) {
        for (TrailRenderer* trail : effect->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
      }
      record->delayTime = -1;
    } else if (record->recycleTime >= 0) {
      record->recycleCountTime += dt;
      if (record->recycleTime <= record->recycleCountTime) Recycle(record);
    }
  }
}

void GamePSPool::GamePause(bool isPause) {
  for (size_t i = PSList.size(); i-- > 0;) {
    GamePSParam& record = *PSList[i];
    if (!record.psTrans) continue;
    for (ParticleSystem* system : record.psTrans->GetComponentsInChildren<ParticleSystem>()) {
      isPause ? system->Pause() : system->Resume();
    }
    if (record.anim) record.anim->SetSpeed(isPause ? 0 : record.animSpeed);
  }
}

}  // namespace zenth
