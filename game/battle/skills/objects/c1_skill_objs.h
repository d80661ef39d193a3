#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "game/battle/skills/objects/skill_obj_area.h"

namespace zenth {

class BoxCollider;
class SphereCollider;

/// C1 skill 1: a stunning aura one radius ahead of the caster that ticks over whatever is inside after 0.5 s.
class C1Skill1Obj final : public SkillObjArea {
 public:
  float skilldamageBasePercent = 0;
  float recycleTime = 0;
  float startDamageTime = 0.5f;
  float dizzyTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 1; }
  void UpdateFrame() override;
  void Recycle() override;

 private:
  Ref<SphereCollider> col;

  REFLECT(C1Skill1Obj, SkillObjArea);
};

/// C1 skill 2: two volleys of three staggering probes, from the right side and then the left.
class C1Skill2Obj final : public SkillObjBase {
 public:
  float releseRightTime = 0.1f, releseLeftTime = 0.7f;
  /// One clock for both volleys, from the release.
  float releseCountTime = 0;
  bool isReleseDetectObj = false;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 2; }
  void UpdateFrame() override;
  void Recycle() override;
  size_t ProbeCount() const { return skillDetectObjList.size(); }

 private:
  Routine ReleseRightDetectObj();
  Routine ReleseLeftDetectObj();
  Routine Volley(float sideOffset);

  std::vector<Ref<SkillDetectObj>> skillDetectObjList;
  Ref<Node> actor_trans;

  REFLECT(C1Skill2Obj, SkillObjBase);
};

/// C1 skill 3: an orb that rolls forward slowing whatever it passes, and bursts after its flight or at a wall. It
/// keeps rolling when its caster is hit.
class C1Skill3Obj final : public SkillObjArea {
 public:
  C1Skill3Obj() { entersOnlyActive = true; }

  float skilldamageBasePercent = 0;
  float speed = 0;
  float startDetectTime = 0.3f;
  bool isExplode = false;
  float damageEachTime = 0, damageCount = 0;
  float explodeTime = 0;
  float slowDownTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 3; }
  void TouchWall(Collider& col) override;
  void UpdateFrame() override;
  bool SurvivesControl() const override { return true; }
  void Recycle() override;
  void Explode();

 private:
  Ref<SphereCollider> col;

  REFLECT(C1Skill3Obj, SkillObjArea);
};

/// C1 skill 4: a beam box from the right hand that staggers everything inside on every tick after 1 s.
class C1Skill4Obj final : public SkillObjCasterBox {
 public:
  C1Skill4Obj() : SkillObjCasterBox(Style{.focusAfterWindUp = false, .shakeLow = -0.1f}) {}

 protected:
  /// The script's effect on the right hand and the second one on the caster.
  void PlayEffects() override;
  void RecycleEffects() override;

 private:
  std::shared_ptr<GamePSParam> ps2;

  REFLECT(C1Skill4Obj, SkillObjCasterBox);
};

/// C1 skill 5: a stunning blast 1.2 s after the release, the caster untouchable until then.
class C1Skill5Obj final : public SkillObjBase {
 public:
  float startDetectTime = 1.2f;
  float dizzyTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 5; }
  void UpdateFrame() override;
  /// Cut short before its blast, it gives the caster its vulnerability back.
  void Recycle() override;

 private:
  REFLECT(C1Skill5Obj, SkillObjBase);
};

}  // namespace zenth
