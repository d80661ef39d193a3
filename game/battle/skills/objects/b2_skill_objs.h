#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "game/battle/skills/skill_obj_pool.h"

namespace zenth {

class ControllerBase;

/// B2 skill 1: the caster closes on its target and strikes twice, at 0.1 s and 0.3 s.
class B2Skill1Obj final : public SkillObjBase {
 public:
  float attackOneTime = 0.1f, attackTwoTime = 0.3f, attackTimeCount = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 1; }
  void UpdateFrame() override;
  void AttackOne();
  void AttackTwo();

 private:
  REFLECT(B2Skill1Obj, SkillObjBase);
};

/// B2 skill 2: the caster hides for times[0] s, then fires a fan of five bolts.
class B2Skill2Obj final : public SkillObjBase {
 public:
  float invisiableTime = 0, invisiableCountTime = 0;
  bool isReleseDetectObj = false;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 2; }
  void UpdateFrame() override;
  /// Cut short while hidden, it shows the caster again.
  void Recycle() override;
  void ReleseDetectObj();

 private:
  std::vector<Ref<SkillDetectObj>> skillDetectObjList;

  REFLECT(B2Skill2Obj, SkillObjBase);
};

/// B2 skill 3: a strike, a hidden flurry, a hop back and a dash that cuts through.
class B2Skill3Obj final : public SkillObjBase {
 public:
  float countTime = 0, invisiableAttackCountTime = 0.2f, startInvisiableTime = 0.1f, invisiableUseTime = 0;
  float flyTime = 0, attacktwoTime = 0;
  int invisiableAttackCount = 0;
  float flySpeed = 1, attackRunSpeed = 10;
  bool isNextAnim = false;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 3; }
  void TouchDetectObj(Collider& col) override;
  void UpdateFrame() override;
  void Recycle() override;

 private:
  void Strike();

  Ref<Collider> col;
  std::shared_ptr<GamePSParam> strikeEffect;

  REFLECT(B2Skill3Obj, SkillObjBase);
};

/// B2 skill 4: four blasts where the skill was cast, each staggering.
class B2Skill4Obj final : public SkillObjBase {
 public:
  float countTime = 0;
  float attackoneTime = 0.3f, attacktwoTime = 0, attackthreeTime = 0, attackfortTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 4; }
  void UpdateFrame() override;
  void Attack(float damage);

 private:
  REFLECT(B2Skill4Obj, SkillObjBase);
};

/// B2 skill 5: a double of the caster that fights beside it until the skill ends; a hit on the caster spares it.
class B2Skill5Obj final : public SkillObjBase {
 public:
  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 5; }
  bool SurvivesControl() const override { return true; }
  /// Without a double (its template missing, or it is gone already) there is nothing to remove.
  void Recycle() override;
  ControllerBase* Double() const { return controller.get(); }

 private:
  Ref<Node> otherBody;
  Ref<ControllerBase> controller;

  REFLECT(B2Skill5Obj, SkillObjBase);
};

}  // namespace zenth
