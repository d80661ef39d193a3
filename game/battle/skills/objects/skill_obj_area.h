#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "game/battle/skills/skill_obj_pool.h"

namespace zenth {

class BoxCollider;

/// A member that ticks over everything inside its colliders: the set of objects inside is emptied at the release,
/// filled when an object of the side to hit starts touching and thinned when it stops.
class SkillObjArea : public SkillObjBase {
 public:
  /// Seconds between ticks and seconds counted towards the next one, for the members that tick on a fixed beat.
  float damageTime = 0, damageCountTime = 0;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  void TouchDetectObj(Collider& col) override;
  void LeaveDetectObj(Collider& col) override;

 protected:
  /// Counts the frame towards the next tick; true, with the count restarted, once it is strictly past `damageTime`.
  bool TickDue(float dt);
  /// Hits every live object inside, skipping the inactive ones when asked, and calls `after` on each; false once a
  /// hit or `after` has ended this object.
  bool HitInside(float skillDamageBasePercent, const std::function<void(ObjectBase&)>& after = {},
                 bool skipInactive = false);

  TouchSet objectList;
  /// Only objects that are active when they enter are taken in.
  bool entersOnlyActive = false;

 private:
  REFLECT(SkillObjArea, SkillObjBase);
};

/// The fourth skill of A1, B1 and C1: a box carried by the caster, as wide as the skill's range, that staggers
/// everything inside on every tick after a wind-up and gives the caster its follow-up clip when it ends.
class SkillObjCasterBox : public SkillObjArea {
 public:
  float skilldamageBasePercent = 0;
  float recycleTime = 0;
  float startDamageTime = 1;

  void Relese(std::shared_ptr<SkillObjTriggerParam> param) override;
  int GetSkillIndex() const override { return 4; }
  void UpdateFrame() override;
  void Recycle() override;

 protected:
  /// What makes one member's box its own.
  struct Style {
    float windUp = 1;
    /// The camera focuses again when the wind-up is over.
    bool focusAfterWindUp = true;
    float shakeLow = -0.07f;
    bool skipInactive = false;
  };
  explicit SkillObjCasterBox(Style style) : style(style) {}

  /// The effects of the release, after the numbers are read; the script's effect under the caster by default.
  virtual void PlayEffects();
  virtual void RecycleEffects() { RecycleOwnEffect(); }

 private:
  Style style;
  Ref<BoxCollider> boxCollider;

  REFLECT(SkillObjCasterBox, SkillObjArea);
};

}  // namespace zenth
