#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "game/battle/skills/objects/skill_obj_area.h"

namespace zenth {

class BoxCollider;
class SphereCollider;

/// A1 skill 1: a sphere that flies straight ahead and hits whatever it touches.
class A1Skill1Obj final : public SkillObjBase {
 public:
  float skilldamageBasePercent = 0;
  float speed = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 1; }
  void TouchDetectObj(Collider& col) override;
  void UpdateFrame() override;
  void Recycle() override;

 private:
  Ref<SphereCollider> sphereCollider;

  REFLECT(A1Skill1Obj, SkillObjBase);
};

/// A1 skill 2: three hits on the caster's own clip events, two sectors and a launching circle.
class A1Skill2Obj final : public SkillObjBase {
 public:
  float range = 0;
  float angle = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 2; }
  void Recycle() override;
  void Attack1CallBack();
  void Attack2CallBack();
  void Attack3CallBack();

 private:
  REFLECT(A1Skill2Obj, SkillObjBase);
};

/// A1 skill 3: one of five missiles on a short curve to a point around the caster, where it knocks down.
class A1Skill3Obj final : public SkillObjBase {
 public:
  Vec3 startPos{0}, p1{0}, endpos{0};
  float flyTime = 0.3f;
  /// On the battle clock, so that a pause in flight does not move the landing.
  float startTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 3; }
  void UpdateFrame() override;
  void Recycle() override;
  void Exprode();
  /// Where missile `objIndex` lands around a caster at `position` facing `yaw`; 3.14 on purpose.
  static bool LandingPoint(int objIndex, Vec3 position, float yaw, Vec3& point);

 private:
  REFLECT(A1Skill3Obj, SkillObjBase);
};

/// A1 skill 4: a box on the caster that staggers everything inside on every tick after a one-second wind-up.
class A1Skill4Obj final : public SkillObjCasterBox {
 public:
  A1Skill4Obj() : SkillObjCasterBox(Style{}) {}

 private:
  REFLECT(A1Skill4Obj, SkillObjCasterBox);
};

/// A1 skill 5: a blast after 0.8 s, then burning ground that ticks on whatever stands in its three fires. It stays
/// when the caster is hit.
class A1Skill5Obj final : public SkillObjArea {
 public:
  float boomTime = 0.8f;
  float boomCountTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 5; }
  bool SurvivesControl() const override { return true; }
  void UpdateFrame() override;
  void Recycle() override;

 private:
  void SetFires(bool enabled);

  std::vector<Ref<SphereCollider>> fireColliders;

  REFLECT(A1Skill5Obj, SkillObjArea);
};

}  // namespace zenth
