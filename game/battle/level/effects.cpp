/*
 * Plays visual effects by name and takes them back, choosing between two pools on each call. While
 * a `GamePSPool` instance exists, a request becomes a record handed to it; otherwise the engine
 * pool spawns the node, which is placed, activated and, for a time of zero or more, scheduled to
 * despawn. `RecycleEffect` looks for the node among the battle's playing records first, then turns
 * to the engine pool.
 */
#include "game/battle/level/effects.h"

#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "game/battle/skills/game_ps_pool.h"

namespace zenth {
namespace {

// Pieces of a level built on their own, without a battle around them, play from the engine pool directly.
Pool* EffectPool(std::string_view name) {
  Pool* pool = Pool::Find("GamePSPool");
  if (!pool || !pool->Holds(name)) {
    Log::Warning("No this PS : {}", name);
    return nullptr;
  }
  return pool;
}

Node* Play(Pool* pool, Node* effect, float recycleTime) {
  if (!effect) return nullptr;
  effect->SetActive(true);
  if (recycleTime >= 0) pool->Despawn(effect, recycleTime);
  return effect;
}

// The record is shared so that the node can be read from it after `PlayPS` returns.
Node* PlayInBattle(std::shared_ptr<GamePSParam> record) {
  GamePSPool::Instance->PlayPS(record);
  return record->psTrans.get();
}

}  // namespace

Node* PlayEffect(std::string_view name, float recycleTime, Node* parent, Vec3 localPosition, Vec3 localEuler) {
  if (GamePSPool::Instance) {
    return PlayInBattle(
        std::make_shared<GamePSParam>(std::string(name), recycleTime, parent, 0, localPosition, Vec3(1), localEuler));
  }
  Pool* pool = EffectPool(name);
  if (!pool) return nullptr;
  Node* effect = pool->Spawn(name, parent);
  if (!effect) return nullptr;
  effect->SetLocalPosition(localPosition);
  effect->SetLocalEulerAngles(localEuler);
  return Play(pool, effect, recycleTime);
}

Node* PlayEffectAt(std::string_view name, float recycleTime, Vec3 position) {
  if (GamePSPool::Instance)
    return PlayInBattle(std::make_shared<GamePSParam>(std::string(name), recycleTime, position));
  Pool* pool = EffectPool(name);
  if (!pool) return nullptr;
  return Play(pool, pool->Spawn(name, position, Quat(1, 0, 0, 0)), recycleTime);
}

void RecycleEffect(Ref<Node>& effect) {
  Node* node = effect.get();
  // The caller's handle is emptied before any search, so it ends up null whichever path follows.
  effect = nullptr;
  if (!node) return;
  if (GamePSPool* battle = GamePSPool::Instance.get()) {
    const auto& playing = battle->Playing();
    const auto record =
        std::ranges::find_if(playing, [node](const auto& played) { return played->psTrans.get() == node; });
    if (record != playing.end()) {
      // Recycling clears the record the list holds, so keep it alive past the call.
      const std::shared_ptr<GamePSParam> held = *record;
      battle->Recycle(held);
      return;
    }
  }
  // Reached without a battle, or when no playing record holds the node; `IsSpawned` keeps a node
  // that is already back in the pool from being despawned again.
  if (Pool* pool = Pool::Find("GamePSPool"); pool && pool->IsSpawned(node)) pool->Despawn(node);
}

}  // namespace zenth
