#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "game/battle/skills/objects/skill_obj_area.h"

namespace zenth {

class BoxCollider;

/// B1 skill 1: a hidden dash on a curve to the target, with a probe that cuts whatever it passes.
class B1Skill1Obj final : public SkillObjBase {
 public:
  float invisiableTime = 0.5f, countTime = 0.5f;
  float moveTime = 0.3f, moveCountTime = 0.3f;
  Vec3 startPos{0}, midPos{0}, endPos{0};
  Ref<Node> target;
  bool isNextAnim = false;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 1; }
  void UpdateFrame() override;
  /// Cut short, it also takes its probe back; the caster stays where it is.
  void Recycle() override;
  void Attack();
  SkillDetectObj* Probe() const { return skillDectectObj.get(); }

 private:
  Ref<SkillDetectObj> skillDectectObj;

  REFLECT(B1Skill1Obj, SkillObjBase);
};

/// B1 skill 2: a ring of 24 blades flung out two a frame.
class B1Skill2Obj final : public SkillObjBase {
 public:
  float releseTime = 0.5f;
  float deltaAngle = 15;
  int releseNum = 24;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 2; }
  void UpdateFrame() override;
  void Recycle() override;
  size_t ProbeCount() const { return skillDetectObjList.size(); }

 private:
  Routine ReleseDetectObj();

  std::vector<Ref<SkillDetectObj>> skillDetectObjList;

  REFLECT(B1Skill2Obj, SkillObjBase);
};

/// B1 skill 3: six slashing pulses on a wedge where the skill was cast, each staggering.
class B1Skill3Obj final : public SkillObjBase {
 public:
  float attackEachTime = 0.3f, attackCountTime = 0.3f;
  int attackTimes = 0;
  float range = 0, angle = 0, damage = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 3; }
  void UpdateFrame() override;
  void Attack();

 private:
  REFLECT(B1Skill3Obj, SkillObjBase);
};

/// B1 skill 4: a blade storm on the caster that staggers everything inside on every tick after 0.7 s.
class B1Skill4Obj final : public SkillObjCasterBox {
 public:
  B1Skill4Obj() : SkillObjCasterBox(Style{.windUp = 0.7f, .skipInactive = true}) {}

 private:
  REFLECT(B1Skill4Obj, SkillObjCasterBox);
};

/// B1 skill 5: five pulses ahead while the caster cannot be hurt, then a blast around it.
class B1Skill5Obj final : public SkillObjBase {
 public:
  float attackEachTime = 0.2f, countTime = 0.2f;
  float finalExprodeTime = 0.9f;
  float range = 0, damage = 0;
  int attackTimes = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 5; }
  void UpdateFrame() override;
  /// Cut short before its blast, it gives the caster its vulnerability back.
  void Recycle() override;
  void Attack();
  void Exprode();

 private:
  bool exploded = false;

  REFLECT(B1Skill5Obj, SkillObjBase);
};

}  // namespace zenth
