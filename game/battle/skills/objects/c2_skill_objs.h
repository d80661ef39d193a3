#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "game/battle/skills/objects/skill_obj_area.h"

namespace zenth {

class SphereCollider;

/// C2 skill 1: a field on the caster that links a beam to every enemy inside and ticks over them after 0.5 s. It
/// outlives a hit reaction of the caster.
class C2Skill1Obj final : public SkillObjBase {
 public:
  float damageTime = 0, damageCountTime = 0;
  float skilldamageBasePercent = 0;
  float recycleTime = 0;
  float startDamageTime = 0.5f;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 1; }
  void TouchDetectObj(Collider& col) override;
  void LeaveDetectObj(Collider& col) override;
  void UpdateFrame() override;
  bool SurvivesControl() const override { return true; }
  void Recycle() override;
  size_t BeamCount() const { return attackPSList.size(); }
  size_t LinkedCount() const { return objectList.size(); }

 private:
  /// Drops link k with its beam.
  void Unlink(size_t k);

  Ref<SphereCollider> col;
  /// Beam k belongs to object k; both lists always have the same length.
  std::vector<Ref<ObjectBase>> objectList;
  std::vector<std::shared_ptr<GamePSParam>> attackPSList;

  REFLECT(C2Skill1Obj, SkillObjBase);
};

/// C2 skill 2: a missile on a curve picked by the trigger's index, bursting at its target or one unit ahead.
class C2Skill2Obj final : public SkillObjBase {
 public:
  Vec3 startPos{0}, midPos{0}, endPos{0};
  Ref<Node> target;
  float flyTime = 0.3f;
  /// Battle time at the release: a pause stops the flight.
  float startTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 2; }
  void UpdateFrame() override;
  void Recycle() override;
  void Exprode();

 private:
  REFLECT(C2Skill2Obj, SkillObjBase);
};

/// C2 skill 3: a ring that grows around the caster to the skill's range and shrinks back, hitting each enemy once a
/// way. It outlives a hit reaction of the caster.
class C2Skill3Obj final : public SkillObjBase {
 public:
  float skilldamageBasePercent = 0;
  float maxRange = 0, curRange = 0;
  float speed = 2;
  bool isExpand = true;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 3; }
  void UpdateFrame() override;
  bool SurvivesControl() const override { return true; }
  void Recycle() override;

 private:
  std::vector<Ref<Collider>> attackObjList;

  REFLECT(C2Skill3Obj, SkillObjBase);
};

/// C2 skill 4: a hole ahead of the caster that pulls and slows what walks inside, then bursts. It takes the grade of
/// the third slot and outlives a hit reaction of the caster.
class C2Skill4Obj final : public SkillObjArea {
 public:
  C2Skill4Obj() { entersOnlyActive = true; }

  float skilldamageBasePercent = 0;
  float startDetectTime = 0.8f;
  bool isExplode = false;
  float damageEachTime = 0, damageCount = 0;
  float explodeTime = 0;
  float speed = 0.5f;
  float slowDownTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 3; }
  void UpdateFrame() override;
  bool SurvivesControl() const override { return true; }
  void Recycle() override;
  void Explode();

 private:
  Ref<SphereCollider> col;

  REFLECT(C2Skill4Obj, SkillObjArea);
};

/// C2 skill 5: after 1.2 s, zaps one locked target in range by a beam until it dies, then locks the next. It
/// outlives a hit reaction of the caster.
class C2Skill5Obj final : public SkillObjBase {
 public:
  float startDetectTime = 1.2f;
  float dizzyTime = 0;
  float skillBaseDamagePercent = 0;
  float damageEachTime = 0, damageCountTime = 0;
  Vec3 startpos{0}, endpos{0};

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 5; }
  void UpdateFrame() override;
  bool SurvivesControl() const override { return true; }
  void Recycle() override;
  /// The first monster, mecha or box the query finds in range, or none.
  ObjectBase* GetTarget();
  ObjectBase* Locked() const { return attackTarget.get(); }

 private:
  void AimBeam();
  void TargetDied();

  std::shared_ptr<GamePSParam> attackps;
  Ref<ObjectBase> attackTarget;

  REFLECT(C2Skill5Obj, SkillObjBase);
};

}  // namespace zenth
