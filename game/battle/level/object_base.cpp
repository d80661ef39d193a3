/*
 * Holds the shared part of battle objects, namely their event subscriptions, the miss and dodge
 * check and the death callbacks, and the manager that passes frame calls on to them. Init and
 * Reset form a pair around an object's time in play. The manager's walks go by index and not by
 * iterator, because the calls they make may change the list.
 */
#include "game/battle/level/object_base.h"

#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/popup_manager.h"

namespace zenth {

void ObjectBase::Init() {
  agent = node()->GetComponent<NavAgent>();
  isHitUp = isHitDown = isDizzy = isRigidity = false;
  GameData& data = GameData::Instance();
  // Removing first keeps a pooled object that is set up again from hearing twice.
  data.GamePauseChangeEvent.Remove(this, &ObjectBase::GamePauseEvent);
  data.GamePauseChangeEvent.Add(this, &ObjectBase::GamePauseEvent);
  data.GameEndEvent.Remove(this, &ObjectBase::GameEndEvent);
  data.GameEndEvent.Add(this, &ObjectBase::GameEndEvent);
}

void ObjectBase::Reset() {
  GameData& data = GameData::Instance();
  data.GameEndEvent.Remove(this, &ObjectBase::GameEndEvent);
  data.GamePauseChangeEvent.Remove(this, &ObjectBase::GamePauseEvent);
}

bool ObjectBase::DealBeAttack(const RealityProperty& rp) {
  // Only a hit that is rolled and not dodged lands. Without IsHitRate the text is the one for a
  // miss, whatever IsDodge says.
  if (rp.IsHitRate && !rp.IsDodge) return false;
  PopupManager::Instance().ShowTip(rp.IsHitRate ? "闪避" : "未命中", node()->Position(), node(), TipColor(),
                                   PopTipType::Miss, false, 0.5f);
  return true;
}

void ObjectBase::Dead() {
  // The subscribers are copied and cleared before they are called, so a listener that leads back
  // into Dead does not set them off again, and one that subscribes anew during the call stays
  // registered.
  Signal<> listeners = DeadCallBack;
  DeadCallBack.Clear();
  listeners();
}

void ObjectManager::AddObject(ObjectBase* object) { objectList.emplace_back(object); }

void ObjectManager::RemoveObject(ObjectBase* object) {
  for (auto it = objectList.begin(); it != objectList.end(); ++it) {
    if (it->get() == object) {
      objectList.erase(it);
      return;
    }
  }
}

template <class Call>
void ObjectManager::Walk(Call call) {
  // The size is read at every step, so an object added during the walk still gets this frame's
  // call.
  for (size_t i = 0; i < objectList.size(); ++i) {
    if (ObjectBase* object = objectList[i].get()) call(*object);
  }
}

template <class Call>
void ObjectManager::WalkLiveMonstersBackwards(Call call) {
  // Backwards: a monster's death takes it out of the list.
  for (size_t i = objectList.size(); i-- > 0;) {
    // One call may remove several entries. If the call at index 4 of five leaves two, indices 3
    // and 2 are skipped and the walk goes on at 1.
    if (i >= objectList.size()) continue;
    ObjectBase* object = objectList[i].get();
    if (object && object->node()->tag == "Monster" && object->isActive) call(*object);
  }
}

void ObjectManager::Recycle() {
  WalkLiveMonstersBackwards([](ObjectBase& object) { object.Dead(); });
}

void ObjectManager::Stand() {
  WalkLiveMonstersBackwards([](ObjectBase& object) { object.GameEndAndStand(); });
}

void ObjectManager::OnUpdate(float deltaTime) {
  Walk([&](ObjectBase& object) { object.OnUpdate(deltaTime); });
}

void ObjectManager::OnLateUpdate(float deltaTime) {
  Walk([&](ObjectBase& object) { object.OnLateUpdate(deltaTime); });
}

void ObjectManager::OnFixedUpdate(float fixedDeltaTime) {
  Walk([&](ObjectBase& object) { object.OnFixedUpdate(fixedDeltaTime); });
}

}  // namespace zenth
