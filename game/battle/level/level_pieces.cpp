/*
 * Runs the fixed pieces of a level: doors, buff boxes, gates, area models, and the guide points
 * with their arrow line. The Init of each manager gathers its pieces, and LevelManager and
 * AreaManager then call in as areas open and are cleared. A gateless clear hides one door;
 * otherwise a gate waits from the area's opening, is switched on at the kill target, and on entry
 * swaps the model, opens the next area and moves the player. Boxes and gates are listed in
 * MonsterManager only while they can be hit or entered.
 */
#include "game/battle/level/level_pieces.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/joy_touch.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/player_seam.h"
#include "game/core/audio_manager.h"
#include "game/data/player_data.h"

namespace zenth {

// ---- Doors

void DoorBase::Init() {
  if (!hideGO) hideGO = node()->Find("hideGO");
  // Played on hideGO when there is one, the same node that Hide switches off.
  doorPS = PlayEffect(doorPSName, -1, hideGO ? hideGO.get() : node());
}

void DoorBase::Hide() {
  if (hideGO) hideGO->SetActive(false);
}

// Each door kind sets its effect name before DoorBase::Init, which plays the effect at once.
void YellowDoor::Init() {
  doorPSName = "FX_door";
  DoorBase::Init();
}
void BlueDoor::Init() {
  doorPSName = "FX_door_two";
  DoorBase::Init();
}
void GrayDoor::Init() {
  doorPSName = "FX_door_three";
  DoorBase::Init();
}
void IceDoor::Init() {
  doorPSName = "FX_door_Four";
  // This kind and the fire door also start with both side parts switched off.
  if (leftGO) leftGO->SetActive(false);
  if (rightGO) rightGO->SetActive(false);
  DoorBase::Init();
}
void FireDoor::Init() {
  doorPSName = "FX_door_Five";
  if (leftGO) leftGO->SetActive(false);
  if (rightGO) rightGO->SetActive(false);
  DoorBase::Init();
}

// Collects doors by number, not by child order, so cj_door0 opens first. A missing number is
// skipped and the rest close up: without cj_door1, the second call of OpenDoor hides cj_door2.
void DoorManager::Init() {
  doorList.clear();
  doorIndex = 0;
  Node* container = node()->Find("DoorContainer");
  if (!container) return;
  for (int i = 0; i < container->ChildCount(); ++i) {
    const std::string name = "cj_door" + std::to_string(i);
    Node* child = container->Find(name);
    DoorBase* door = child ? child->GetComponent<DoorBase>() : nullptr;
    if (!door) {
      Log::Error("{}: DoorContainer has no door \"{}\"; the level opens without it", node()->Path(), name);
      continue;
    }
    door->Init();
    doorList.emplace_back(door);
  }
}

// Hides one more door per call and does nothing when none is left. Only gateless clears get here,
// so passing a gate uses up no door.
void DoorManager::OpenDoor() {
  if (doorIndex >= static_cast<int>(doorList.size())) return;
  if (DoorBase* door = doorList[static_cast<size_t>(doorIndex)].get()) door->Hide();
  doorIndex += 1;
}

// ---- Boxes

void BoxBase::Init() {
  ObjectBase::Init();
  objectData = MechaTotalProperty{};
  objectData.PhysicalDefence = objectData.PhysicalPenetrate = objectData.EnergyDefence = 0;
  objectData.EnergyPenetrate = objectData.Dodge = 0;
  hitCount = 3;
  boxCollider = node()->GetComponent<BoxCollider>();
  // Must follow the collider lookup above, since this call also disables the collider.
  SetActive(false);
  if (!boxTran) boxTran = node();
  boxMaterial = nullptr;
  if (ModelRenderer* renderer = boxTran->GetComponentInChildren<ModelRenderer>(true);
      renderer && renderer->materialCount() > 0) {
    // Points into the renderer's own material, so it is usable only while that renderer lives.
    boxMaterial = &renderer->MaterialAt(0);
  }
  ResetStrength();
}

// Switches hits and the collider, not the node: an inactive box can still be seen.
void BoxBase::SetActive(bool active) {
  isActive = active;
  if (boxCollider) boxCollider->SetEnabled(active);
}

void BoxBase::ResetStrength() {
  if (boxMaterial) boxMaterial->SetFloat("_MainTexStrenght", 1);
}

// Every hit counts as one, whatever its damage: hitCount goes 3, 2, 1, 0 and the third hit breaks
// the box. Dead clears isActive, so a further hit returns at the top and gives no second buff.
void BoxBase::BeAttack(const RealityProperty&) {
  if (!isActive) return;
  hitCount -= 1;
  if (boxMaterial) {
    // Drops the pending reset so that each hit flashes for its full 0.2. With hits at 0 and 0.15,
    // the first reset would otherwise cut the second flash short at 0.2.
    CancelInvoke("ResetStrength");
    boxMaterial->SetFloat("_MainTexStrenght", 10);
    Invoke("ResetStrength", 0.2f);
  }
  AudioManager::Instance().PlaySound(SoundName::Hit);
  if (CameraController::Instance) CameraController::Instance->ActiveShake(0.1f, -0.07f, 0.1f);
  PlayEffectAt("FX_Box_BD", 0.5f, node()->Position());
  if (hitCount <= 0) {
    Dead();
    if (PlayerController::Instance && PlayerController::Instance->buffController) {
      PlayerController::Instance->buffController->AddBuff(buffId);
    }
    AudioManager::Instance().PlaySound(SoundName::GetProp);
  }
}

// A box is a child of the scene's BoxContainer and not a pool node, so it is switched off instead
// of despawned.
void BoxBase::Dead() {
  ObjectBase::Dead();
  PlayEffectAt("FX_box_BZ", 2, node()->Position());
  MonsterManager::Instance().RemoveMonster(node());
  node()->SetActive(false);
  SetActive(false);
}

void BoxManager::Init() {
  boxList.clear();
  boxContainer = node()->Find("BoxContainer");
  if (!boxContainer) return;
  // Child i takes entry i of both lists. A child that is skipped still uses up its position, so
  // the boxes after it keep their own buff and area.
  for (int i = 0; i < boxContainer->ChildCount(); ++i) {
    Node* child = boxContainer->Child(i);
    BoxBase* box = child->GetComponent<BoxBase>();
    const auto index = static_cast<size_t>(i);
    if (!box || index >= buffIdList.size() || index >= areaIndexList.size()) {
      Log::Error("{}: box {} has {}; the level goes on without it", node()->Path(), child->name,
                 box ? "no buff or area in the box lists" : "no box component");
      continue;
    }
    box->Init();
    box->areaIndex = areaIndexList[index];
    box->buffId = buffIdList[index];
    boxList.emplace_back(box);
  }
}

// `areaIndex` is zero-based, as LevelManager passes it before moving on: the boxes of the first
// area carry 0.
void BoxManager::AddBox(int areaIndex) {
  for (const Ref<BoxBase>& box : boxList) {
    if (!box || box->areaIndex != areaIndex) continue;
    box->SetActive(true);
    MonsterManager::Instance().AddMonster(box->node());
  }
}

// ---- The gate

void Transfer::Init() {
  ObjectBase::Init();
  isActive = true;
}

void Transfer::OnTriggerEnter(Collider& other) {
  // The mecha and its summoned double are both "Player": the second of two entries in one physics step finds the
  // gate already recycled and must not open an area more.
  if (!isActive || other.node()->tag != "Player") return;
  ModelManager::Instance().Show();
  // The next area opens first; it may make a gate of its own, which keeps its own light and effects.
  GameData::Instance().AreaIndexChangeEvent(false);
  // Skills, the held button and the input state are ended before the move, so none of them carries
  // over into the new area.
  ActorManager::Instance().StopAllSkill();
  if (JoyTouch::Instance && JoyTouch::Instance->isBtnActive) JoyTouch::Instance->ButtonRelease();
  if (PlayerController::Instance) {
    PlayerController::Instance->ClearInputType();
    PlayerController::Instance->SetPlayerIdle();
    PlayerController::Instance->SendPlayerToArea();
  } else if (Node* player = PlayerTransform()) {
    // A level run without the player's controller (a test's stand-in) still moves its mecha.
    Vec3 position{0}, angles{0};
    // The event above has moved LevelManager on, so this is the player's place in the new area.
    // Asked before the event, it would be the old one.
    LevelManager::Instance().GetPlayerData(position, angles);
    player->SetPosition(position);
    player->SetEulerAngles(angles);
    if (CameraFollow::Instance) CameraFollow::Instance->SetCameraPos(position);
  }
  Recycle();
}

void Transfer::Recycle() {
  isActive = false;
  TransferManager::Instance().Recycle(*this);
}

void TransferManager::Init() {
  itemPool = Pool::Find("ItemPool");
  itemTran = nullptr;
  // Copied once, so LevelManager must have its scene type by now; a later change would not reach
  // the gates.
  levelSceneType = LevelManager::Instance().GetSceneType();
}

// Makes the gate at the opening of its area, with its base effect and light but with the collider
// off, so it cannot be entered until ShowTransfer.
void TransferManager::CreateTransfer(Vec3 pos) {
  if (!itemPool) itemPool = Pool::Find("ItemPool");
  Node* node = itemPool ? itemPool->Spawn("Transfer") : nullptr;
  Transfer* gate = node ? node->GetComponent<Transfer>() : nullptr;
  if (!gate) {
    Log::Error("ItemPool has no Transfer");
    return;
  }
  itemTran = node;
  node->SetActive(true);
  node->SetPosition(pos);
  gate->Init();
  if (CapsuleCollider* collider = node->GetComponent<CapsuleCollider>()) collider->SetEnabled(false);
  gate->basePS = PlayEffect("FX_ChuanSongMen", -1, node, Vec3(0), Vec3(0, 0, -90));
  // The template name comes from the enum's name: Blue gives "Blue_TransferLight". Renaming a
  // scene type therefore means renaming its template. If none is found, the gate simply has no
  // light.
  const std::string light = std::string(EnumName(levelSceneType)) + "_TransferLight";
  if (Node* lightNode = itemPool->Spawn(light, gate->basePS ? gate->basePS.get() : node)) {
    lightNode->SetActive(true);
    const TransferLight* placed = lightNode->GetComponent<TransferLight>();
    lightNode->SetLocalPosition(placed ? placed->lightPos : Vec3(0));
    lightNode->SetLocalEulerAngles(Vec3(0));
    lightNode->SetLocalScale(1);
    gate->lightTran = lightNode;
  }
}

// Opens the waiting gate to the player once the kill target is met: it becomes a target, can be
// entered and gets its second effect. Without a waiting gate nothing happens.
void TransferManager::ShowTransfer() {
  Node* node = itemTran.get();
  Transfer* gate = node ? node->GetComponent<Transfer>() : nullptr;
  if (!gate) return;
  MonsterManager::Instance().AddMonster(node);
  if (CapsuleCollider* collider = node->GetComponent<CapsuleCollider>()) collider->SetEnabled(true);
  gate->topPS = PlayEffect("FX_ChuanSongMen_two", -1, node);
}

void TransferManager::Recycle(Transfer& gate) {
  // The light hangs under the base effect, so it goes back to the pool before that effect does.
  if (gate.lightTran && itemPool) itemPool->Despawn(gate.lightTran.get());
  gate.lightTran = nullptr;
  RecycleEffect(gate.basePS);
  RecycleEffect(gate.topPS);
  MonsterManager::Instance().RemoveMonster(gate.node());
  if (itemPool) itemPool->Despawn(gate.node());
  // The next area may already have made its own gate while this one was being entered; itemTran
  // then points to the new gate and must stay.
  if (itemTran.get() == gate.node()) itemTran = nullptr;
}

// ---- Area models

void ModelManager::Init() {
  areaTranList.clear();
  // Looks up Area1, Area2 and so on by name, so the list follows the numbers whatever the child
  // order.
  for (int a = 1; a <= node()->ChildCount(); ++a) {
    if (Node* area = node()->Find("Area" + std::to_string(a))) areaTranList.emplace_back(area);
  }
  if (areaTranList.empty()) {
    Log::Error("场景中的Area为空！");
    return;
  }
  areaIndex = 0;
  Show();
}

// Shows the model at `areaIndex`, hides the others and moves on: Init shows Area1, the first gate
// entry Area2. A call past the end of the list matches none and hides them all.
void ModelManager::Show() {
  for (size_t i = 0; i < areaTranList.size(); ++i) {
    if (areaTranList[i]) areaTranList[i]->SetActive(static_cast<int>(i) == areaIndex);
  }
  areaIndex += 1;
}

// ---- Guide points and the arrow line

void PointBase::Init() {
  ObjectBase::Init();
  isActive = true;
  ArrowLineManager::Instance().Show(node());
}

// Reaching the point counts as a kill: one live monster fewer, one more toward the area's target.
// If it was the last live one, the count of 0 releases the next wave.
void PointBase::OnTriggerEnter(Collider& other) {
  if (!isActive || other.node()->tag != "Player") return;
  GameData& data = GameData::Instance();
  data.SetMonsterCount(data.MonsterCount() - 1);
  data.SetAreaMonsterCount(data.AreaMonsterCount() + 1);
  MonsterManager& targets = MonsterManager::Instance();
  targets.RemoveMonster(node());
  ObjectManager::Instance().RemoveObject(this);
  isActive = false;
  Reset();
  ArrowLineManager::Instance().Recycle();
  targets.RecycleMonster(node());
}

// Gives 0 to 7 segments, ending about one step short of the point. With a lineDistance of 2, a
// distance of 10 gives 5 steps and 4 segments, 50 gives 25, capped to 8, and 7 segments, and 2
// gives none. lineDistance must be above 0.
int ArrowSegmentCount(float distance, float lineDistance) {
  const float n = std::min(std::nearbyint(distance / lineDistance), 8.f);
  return std::max(static_cast<int>(n) - 1, 0);
}

bool ArrowLineManager::InTutorial() const { return PlayerData::Instance().FullLevelId() == tutorialLevelId; }

// Spawns the segments once and keeps them hidden; SetArrowLine then only switches and places them.
// Outside the tutorial level the list stays empty.
void ArrowLineManager::Init() {
  isShow = false;
  itemPool = Pool::Find("ItemPool");
  arrowLineTranList.clear();
  if (!InTutorial() || !itemPool) return;
  for (int i = 0; i < kSegments; ++i) {
    if (Node* segment = itemPool->Spawn("ArrowLine")) {
      segment->SetActive(false);
      arrowLineTranList.emplace_back(segment);
    }
  }
}

// Only records the target; Update lays the line from the next time it runs.
void ArrowLineManager::Show(Node* point) {
  if (!InTutorial()) return;
  pointTran = point;
  isShow = true;
}

void ArrowLineManager::Recycle() {
  if (!InTutorial()) return;
  isShow = false;
  for (const Ref<Node>& segment : arrowLineTranList) {
    if (segment) segment->SetActive(false);
  }
}

void ArrowLineManager::SetArrowLine(float distance) {
  const Node* player = PlayerTransform();
  if (!player || !pointTran) return;
  const int shown = ArrowSegmentCount(distance, lineDistance);
  const Vec3 from = player->Position();
  const Vec3 to = pointTran->Position();
  // Normalizing a zero vector would give NaN positions, so a fixed direction stands in when the
  // mecha is exactly on the point.
  const Vec3 direction = glm::length(to - from) > 0 ? glm::normalize(to - from) : Vec3(0, 0, 1);
  for (int i = 0; i < static_cast<int>(arrowLineTranList.size()); ++i) {
    Node* segment = arrowLineTranList[static_cast<size_t>(i)].get();
    if (!segment) continue;
    // Goes through the whole list, so segments no longer needed disappear as the player comes
    // closer.
    segment->SetActive(i < shown);
    if (i >= shown) continue;
    // Counts from one step out, so no segment lies on the mecha: with a lineDistance of 2 they sit
    // at 2, 4, 6 and so on.
    segment->SetPosition(from + direction * lineDistance * static_cast<float>(i + 1));
    segment->LookAt(to);
  }
}

// Lays the line anew in each frame while it shows, because the player moves.
void ArrowLineManager::Update() {
  if (!isShow || !pointTran) return;
  if (const Node* player = PlayerTransform()) SetArrowLine(glm::distance(player->Position(), pointTran->Position()));
}

}  // namespace zenth
