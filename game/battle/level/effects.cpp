#include "game/battle/level/effects.h"

#include "engine/base/log.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"

namespace zenth {
namespace {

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

}  // namespace

Node* PlayEffect(std::string_view name, float recycleTime, Node* parent, Vec3 localPosition, Vec3 localEuler) {
  Pool* pool = EffectPool(name);
  if (!pool) return nullptr;
  Node* effect = pool->Spawn(name, parent);
  if (!effect) return nullptr;
  effect->SetLocalPosition(localPosition);
  effect->SetLocalEulerAngles(localEuler);
  return Play(pool, effect, recycleTime);
}

Node* PlayEffectAt(std::string_view name, float recycleTime, Vec3 position) {
  Pool* pool = EffectPool(name);
  if (!pool) return nullptr;
  return Play(pool, pool->Spawn(name, position, Quat(1, 0, 0, 0)), recycleTime);
}

void RecycleEffect(Ref<Node>& effect) {
  if (Node* node = effect.get()) {
    if (Pool* pool = Pool::Find("GamePSPool"); pool && pool->IsSpawned(node)) pool->Despawn(node);
  }
  effect = nullptr;
}

}  // namespace zenth
