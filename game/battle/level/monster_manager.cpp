/*
 * Keeps the list of nodes that can be targeted and answers distance queries over it. A query first
 * gathers the entries with their distances, then QuickSort brings the nearest to the front. The
 * picking methods share targetTran, so asking for a nearest target also changes what GetTarget
 * remembers. The queries go by membership in monsterList and do not look at isActive, so callers
 * have to add and remove nodes at the right time.
 */
#include "game/battle/level/monster_manager.h"

#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "game/battle/level/object_base.h"
#include "game/battle/level/player_seam.h"

namespace zenth {
namespace {

// Both bounds are inclusive. The pivot is copied out, which leaves a hole at the left end that the
// two scans fill in turn until they meet. For 5, 2, 8 the pivot is 5: the right scan passes 8 and
// moves 2 into slot 0, the left scan stops at slot 1, and 5 lands there, giving 2, 5, 8.
void Sort(std::vector<QuickSortStruct>& list, int left, int right) {
  while (left < right) {
    const QuickSortStruct pivot = list[static_cast<size_t>(left)];
    int i = left, j = right;
    const auto at = [&](int index) -> QuickSortStruct& { return list[static_cast<size_t>(index)]; };
    do {
      while (i < j && pivot.distance <= at(j).distance) --j;
      at(i) = at(j);
      while (i < j && pivot.distance >= at(i).distance) ++i;
      at(j) = at(i);
    } while (i < j);
    at(i) = pivot;
    Sort(list, left, i - 1);
    // The right part is handled by the loop instead of a second recursive call.
    left = i + 1;
  }
}

}  // namespace

std::vector<QuickSortStruct>& QuickSort(std::vector<QuickSortStruct>& list) {
  // The size is cast before the subtraction, so an empty list gives a right bound of -1 and the
  // loop does not start; unsigned arithmetic would wrap.
  Sort(list, 0, static_cast<int>(list.size()) - 1);
  return list;
}

void MonsterManager::Init() {
  monsterList.clear();
  targetTran = nullptr;
  curTragetTran = nullptr;
  itemPool = Pool::Find("ItemPool");
  playerTran = PlayerTransform();
}

void MonsterManager::AddMonster(Node* monster) { monsterList.emplace_back(monster); }

// Takes out the first match alone, so a node added twice needs two removals. A node that is not
// listed is ignored.
void MonsterManager::RemoveMonster(Node* monster) {
  for (auto it = monsterList.begin(); it != monsterList.end(); ++it) {
    if (it->get() == monster) {
      monsterList.erase(it);
      return;
    }
  }
}

void MonsterManager::RecycleMonster(Node* monster) {
  if (itemPool && monster) itemPool->Despawn(monster);
}

bool MonsterManager::GetMonsterState(const Node* monster) {
  if (!monster) return false;
  const ObjectBase* object = monster->GetComponent<ObjectBase>();
  return object && object->isActive;
}

Vec3 MonsterManager::PlayerPosition() const {
  // Falls back to a fresh lookup when Init ran before there was a player; with no player at all,
  // distances are measured from the origin.
  const Node* player = playerTran ? playerTran.get() : PlayerTransform();
  return player ? player->Position() : Vec3(0);
}

Node* MonsterManager::GetTarget() {
  // A live target is kept even when another one has come nearer.
  if (GetMonsterState(targetTran.get())) return targetTran.get();
  targetTran = GetNearestMonster();
  return targetTran.get();
}

Node* MonsterManager::GetNearestMonster() {
  std::vector<QuickSortStruct> all = GetAllDataList();
  if (all.empty()) return nullptr;
  targetTran = QuickSort(all)[0].monsterTran;
  return targetTran.get();
}

Node* MonsterManager::GetCircleMonster(float range) {
  std::vector<QuickSortStruct> near = GetActorCircleDataList(range);
  if (near.empty()) return nullptr;
  targetTran = QuickSort(near)[0].monsterTran;
  return targetTran.get();
}

bool MonsterManager::CheckCircleMonster(float range) {
  // Unlike GetCircleMonster, which leaves targetTran alone when nothing is in range, this
  // assignment clears it then.
  targetTran = GetCircleMonster(range);
  return targetTran != nullptr;
}

std::vector<QuickSortStruct> MonsterManager::GetActorCircleDataList(float range) const {
  return GetCircleDataList(PlayerPosition(), range);
}

std::vector<QuickSortStruct> MonsterManager::GetCircleDataList(Vec3 center, float range) const {
  std::vector<QuickSortStruct> list;
  for (const Ref<Node>& monster : monsterList) {
    if (!monster) continue;
    const float distance = glm::distance(monster->Position(), center);
    // The edge counts as inside: a monster at exactly 5 is found with a range of 5.
    if (distance <= range) list.push_back({distance, monster});
  }
  return list;
}

std::vector<QuickSortStruct> MonsterManager::GetAllDataList() const {
  const Vec3 player = PlayerPosition();
  std::vector<QuickSortStruct> list;
  for (const Ref<Node>& monster : monsterList) {
    if (monster) list.push_back({glm::distance(monster->Position(), player), monster});
  }
  return list;
}

Node* MonsterManager::GetCircleOtherMonster(Vec3 center, float range, const Node* except) const {
  for (const Ref<Node>& monster : monsterList) {
    if (monster && monster.get() != except && glm::distance(monster->Position(), center) <= range) {
      return monster.get();
    }
  }
  return nullptr;
}

}  // namespace zenth
