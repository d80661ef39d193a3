#include "game/battle/actors/battle_seam.h"

#include <algorithm>
#include <memory>

#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/battle/skills/skill_obj_pool.h"
#include "game/core/battle_pause.h"

namespace zenth {
namespace {

std::unique_ptr<GameData>& GameDataSlot() {
  static std::unique_ptr<GameData> data;
  return data;
}

}  // namespace

GameData& GameData::Instance() {
  auto& slot = GameDataSlot();
  if (!slot) {
    slot = std::make_unique<GameData>();
    BattlePause::SetSource([] { return GameDataSlot() && GameDataSlot()->IsPause(); });
  }
  return *slot;
}

void GameData::Reset() {
  GameDataSlot().reset();
  Instance();
}

void GameData::SetIsPause(bool value) {
  isPause = value;
  if (GamePauseChangeEvent.HasSubscribers()) GamePauseChangeEvent(value);
}

void GameData::SetIsAutoBattle(bool value) {
  isAutoBattle = value;
  if (AutoBattleChangeEvent.HasSubscribers()) AutoBattleChangeEvent(value);
}

void GameManager::Advance(float deltaTime) {
  const GameData& data = GameData::Instance();
  if (!data.IsPause() && !data.isGameEnd) GameTime += deltaTime;
}

void CameraFollow::ToFocusState(float, bool) {}
void CameraFollow::ToPullUpState(float, bool) {}
void CameraFollow::SetFollowSpeed(float) {}
void CameraFollow::SetCameraOffset(Vec2) {}
void CameraFollow::ActiveShake(float, float, float) {}
void CameraFollow::StopShake() {}

void ObjectBase::Init() {
  agent = node()->GetComponent<NavAgent>();
  isHitUp = isHitDown = isDizzy = isRigidity = false;
  GameData& data = GameData::Instance();
  data.GamePauseChangeEvent.RemoveAll(this);
  data.GameEndEvent.RemoveAll(this);
  data.GamePauseChangeEvent.Add(this, [this](bool paused) { GamePauseEvent(paused); });
  data.GameEndEvent.Add(this, [this] { GameEndEvent(); });
}

void ObjectBase::Reset() {
  GameData& data = GameData::Instance();
  data.GamePauseChangeEvent.RemoveAll(this);
  data.GameEndEvent.RemoveAll(this);
}

bool ObjectBase::DealBeAttack(const RealityProperty& rp) {
  // TODO(level): the "闪避" and "未命中" popups.
  return !(rp.IsHitRate && !rp.IsDodge);
}

void ObjectBase::Dead() {
  if (DeadCallBack) {
    auto callback = std::move(DeadCallBack);
    DeadCallBack = nullptr;
    callback();
  }
}

ObjectManager& ObjectManager::Instance() {
  static ObjectManager manager;
  return manager;
}

void ObjectManager::AddObject(ObjectBase* object) { objects.emplace_back(object); }

void ObjectManager::RemoveObject(ObjectBase* object) {
  auto found =
      std::find_if(objects.begin(), objects.end(), [&](const Ref<ObjectBase>& o) { return o.get() == object; });
  if (found != objects.end()) objects.erase(found);
}

void ObjectManager::OnUpdate(float dt) {
  for (const Ref<ObjectBase>& object : std::vector(objects)) {
    if (object) object->OnUpdate(dt);
  }
}

void ObjectManager::OnLateUpdate(float dt) {
  for (const Ref<ObjectBase>& object : std::vector(objects)) {
    if (object) object->OnLateUpdate(dt);
  }
}

void ObjectManager::OnFixedUpdate(float dt) {
  for (const Ref<ObjectBase>& object : std::vector(objects)) {
    if (object) object->OnFixedUpdate(dt);
  }
}

void BattleLoop::Update() {
  const GameData& data = GameData::Instance();
  if (data.IsPause() || data.isGameEnd) return;
  GameManager::Advance(Time::deltaTime());
  ObjectManager::Instance().OnUpdate(Time::deltaTime());
}

void BattleLoop::LateUpdate() {
  const GameData& data = GameData::Instance();
  if (data.IsPause() || data.isGameEnd) return;
  if (GamePSPool::Instance) GamePSPool::Instance->FrameUpdate();
  if (SkillObjPool::Instance) SkillObjPool::Instance->FrameUpdate();
  ObjectManager::Instance().OnLateUpdate(Time::deltaTime());
}

void BattleLoop::FixedUpdate() {
  const GameData& data = GameData::Instance();
  if (data.IsPause() || data.isGameEnd) return;
  ObjectManager::Instance().OnFixedUpdate(Time::fixedDeltaTime());
}

MonsterManager& MonsterManager::Instance() {
  static MonsterManager manager;
  return manager;
}

void MonsterManager::Init() {
  targets.clear();
  target = {};
  curTarget = {};
}

void MonsterManager::Add(Node* node) { targets.emplace_back(node); }

void MonsterManager::Remove(Node* node) {
  std::erase_if(targets, [&](const Ref<Node>& t) { return !t || t.get() == node; });
}

bool MonsterManager::GetMonsterState(Node* node) const {
  if (!node) return false;
  const ObjectBase* object = node->GetComponent<ObjectBase>();
  return object && object->isActive;
}

Node* MonsterManager::GetNearestMonster() {
  if (!player) return nullptr;
  Node* best = nullptr;
  float bestDistance = 0;
  for (const Ref<Node>& t : targets) {
    if (!t) continue;
    const float d = Distance(t->Position(), player->Position());
    if (!best || d < bestDistance) best = t.get(), bestDistance = d;
  }
  target = best;
  return best;
}

Node* MonsterManager::GetCircleMonster(float range) {
  if (!player) return nullptr;
  Node* best = nullptr;
  float bestDistance = 0;
  for (const Ref<Node>& t : targets) {
    if (!t) continue;
    const float d = Distance(t->Position(), player->Position());
    if (d <= range && (!best || d < bestDistance)) best = t.get(), bestDistance = d;
  }
  if (best) target = best;
  return best;
}

Node* MonsterManager::GetCircleOtherMonster(Vec3 center, float range, const Node* except) const {
  for (const Ref<Node>& t : targets) {
    if (t && t.get() != except && Distance(t->Position(), center) <= range) return t.get();
  }
  return nullptr;
}

Node* MonsterManager::GetTarget() { return GetMonsterState(target.get()) ? target.get() : GetNearestMonster(); }

}  // namespace zenth
