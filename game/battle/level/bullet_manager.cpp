/*
 * Flies monster bullets that are drawn from a pool and returned to it. Create spawns the template
 * and Init arms it with the shot's values; from then on Update moves it until a trigger touch on
 * the player or a wall leads to Recycle. The `flying` flag brackets that life, so one shot lands
 * at most one hit.
 */
#include "game/battle/level/bullet_manager.h"

#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/object_base.h"
#include "game/data/data_manager.h"

namespace zenth {

bool BulletHurts(bool isGameEnd) { return !isGameEnd; }

void BulletBase::Init(const BulletParam& param) {
  speed = param.speed;
  damage = param.damage;
  node()->SetPosition(param.position);
  // A zero direction has nothing to look along, so the node then keeps the facing it already had.
  if (glm::length(param.direction) > 0) node()->LookAt(param.position + param.direction);
  bulletPS = PlayEffect(FlightEffect(), -1, node());
  flying = true;
}

void BulletBase::Recycle() {
  flying = false;
  // The effect was started by this flight's Init; the next flight starts its own.
  RecycleEffect(bulletPS);
  if (Pool* pool = Pool::Find("ItemPool")) pool->Despawn(node());
}

void BulletBase::Update() {
  if (GameData::Instance().IsPause()) return;
  // The step is along the bullet's own z, so the facing set in Init is the flight path.
  node()->Translate(Vec3(0, 0, Time::deltaTime() * speed));
}

void BulletBase::OnTriggerEnter(Collider& other) {
  if (!flying) return;
  Node* hit = other.node();
  if (hit->tag == "Player") {
    ObjectBase* touched = hit->GetComponentInParent<ObjectBase>();
    if (!touched) return;
    if (BulletHurts(GameData::Instance().IsGameEnd())) {
      // The roll is against what was touched, the summoned double too, but the hit goes to the player's mecha.
      const RealityProperty rp =
          DataManager::Instance().GetRealityProperty(damage, touched->objectData, AttackType::Physical, 1);
      ObjectBase* player = PlayerController::Instance ? PlayerController::Instance.get() : touched;
      player->BeAttack(rp);
    }
    // Outside the check on purpose: after the battle's end a touch still uses up the bullet,
    // without damage.
    Recycle();
  } else if (hit->tag == "Wall") {
    Recycle();
  }
}

void BulletManager::Init() { itemPool = Pool::Find("ItemPool"); }

BulletBase* BulletManager::Create(const BulletParam& param) {
  // Looks again when Init ran before the pool could be found.
  if (!itemPool) itemPool = Pool::Find("ItemPool");
  if (!itemPool) return nullptr;
  Node* node = itemPool->Spawn(param.bulletName, nullptr);
  if (!node) return nullptr;
  node->SetActive(true);
  BulletBase* bullet = node->GetComponent<BulletBase>();
  if (bullet) bullet->Init(param);
  return bullet;
}

}  // namespace zenth
