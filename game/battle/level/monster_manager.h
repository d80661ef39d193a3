#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/core/singleton.h"

namespace zenth {

class Node;
class Pool;

/// A target and its distance, for the target queries.
struct QuickSortStruct {
  float distance = 0;
  Ref<Node> monsterTran;
};

/// Sorts by ascending distance, in place. Not stable: which of two equally distant targets comes first is this
/// procedure's, and the automatic fighter's choice of the nearest depends on it.
std::vector<QuickSortStruct>& QuickSort(std::vector<QuickSortStruct>& list);

/// Everything the player's mecha may pick as a target: live monsters, the enemy mecha, boxes, the shown gate and
/// guide points. It answers the nearest-target and in-range queries and holds the spawn pool that dead monsters go
/// back to.
class MonsterManager final : public SingletonBase<MonsterManager> {
 public:
  /// Not used.
  Ref<Node> transferTran;
  std::vector<Ref<Node>> monsterList;
  Ref<Node> playerTran;
  /// The remembered automatic target.
  Ref<Node> targetTran;
  Ref<Pool> itemPool;
  /// The player's lock-on target.
  Ref<Node> curTragetTran;

  void Init() override;
  /// No check for duplicates.
  void AddMonster(Node* monster);
  void RemoveMonster(Node* monster);
  void RecycleMonster(Node* monster);
  /// Carries a live battle object.
  static bool GetMonsterState(const Node* monster);
  Node* GetCurTarget() const { return curTragetTran.get(); }
  void SetCurTarget(Node* target) { curTragetTran = target; }
  bool GetCurTargetState() const { return GetMonsterState(curTragetTran.get()); }
  /// The remembered target while it lives, else the nearest.
  Node* GetTarget();
  /// The nearest at any distance; null, remembering nothing, when there is none.
  Node* GetNearestMonster();
  /// The nearest within `range`; null, remembering nothing, when none is.
  Node* GetCircleMonster(float range);
  bool CheckCircleMonster(float range);
  std::vector<QuickSortStruct> GetActorCircleDataList(float range) const;
  /// In registration order.
  std::vector<QuickSortStruct> GetCircleDataList(Vec3 center, float range) const;
  std::vector<QuickSortStruct> GetAllDataList() const;
  /// The first registered, not the nearest, within range that is not `except`: chained hits jump by it.
  Node* GetCircleOtherMonster(Vec3 center, float range, const Node* except) const;

 private:
  friend class SingletonBase<MonsterManager>;
  MonsterManager() = default;
  Vec3 PlayerPosition() const;
};

}  // namespace zenth
