#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "game/battle/skills/objects/skill_obj_area.h"

namespace zenth {

class SphereCollider;

/// A2 skill 1: the hammer comes down on a wedge ahead 0.6 s after the start and staggers what it hits.
class A2Skill1Obj final : public SkillObjBase {
 public:
  float range = 0, angle = 0;
  float firstAttackTime = 0.6f;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 1; }
  void UpdateFrame() override;
  void Recycle() override;

 private:
  REFLECT(A2Skill1Obj, SkillObjBase);
};

/// A2 skill 2: a shell that jumps from enemy to enemy; up to times[0] + 1 hits.
class A2Skill2Obj final : public SkillObjBase {
 public:
  float releaseRange = 0;
  float speed = 0;
  float limitTimes = 0;
  int attackTimes = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 2; }
  void UpdateFrame() override;
  void Recycle() override;

 private:
  REFLECT(A2Skill2Obj, SkillObjBase);
};

/// A2 skill 3: the caster spins with the hammer out, hitting all around on every tick for times[1] s.
class A2Skill3Obj final : public SkillObjBase {
 public:
  float damageTime = 0, damageCountTime = 0;
  float skilldamageBasePercent = 0;
  float rotateTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 3; }
  void UpdateFrame() override;
  void Recycle() override;

 private:
  void SpinNext();

  REFLECT(A2Skill3Obj, SkillObjBase);
};

/// A2 skill 4: mines dropped at random around the caster, one every times[0] while times[1] lasts; each knocks
/// down what it touches. It goes on when the caster is hit.
class A2Skill4Obj final : public SkillObjBase {
 public:
  int objIndex = 1;
  float releseEachTime = 0, releseAllTime = 0, releseCountTime = 0;
  float releaseRange = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 4; }
  bool SurvivesControl() const override { return true; }
  void UpdateFrame() override;
  void Recycle() override;
  size_t ProbeCount() const { return skillDetectObjList.size(); }

 private:
  void ReleseDetectObj();

  /// Only probes still out: each leaves the list when it goes back to the pool.
  std::vector<Ref<SkillDetectObj>> skillDetectObjList;

  REFLECT(A2Skill4Obj, SkillObjBase);
};

/// A2 skill 5: after a second's wind-up a wave rolls forward dragging what it touched, and bursts at its end or on
/// a wall.
class A2Skill5Obj final : public SkillObjArea {
 public:
  float skilldamageBasePercent = 0;
  float speed = 0;
  float startDetectTime = 1;
  float explodeTime = 0;
  bool isExplode = false;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 5; }
  void UpdateFrame() override;
  void TouchDetectObj(Collider& col) override;
  void TouchWall(Collider& col) override;
  void Recycle() override;
  void Explode();

 private:
  Ref<SphereCollider> col;

  REFLECT(A2Skill5Obj, SkillObjArea);
};

}  // namespace zenth
