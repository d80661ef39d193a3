#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/battle/skills/skill_trigger.h"
#include "game/data/mecha_total_property.h"

namespace zenth {

struct Actor;
class BoxCollider;
class Collider;
class ControllerBase;
class ObjectBase;
class Pool;

/// The battle's skill objects: released at the caster by a script, started one frame later, ticked every late frame
/// and recycled at the skill's recycle time or when they end themselves.
class SkillObjPool final : public Component {
 public:
  static inline Ref<SkillObjPool> Instance;

  void Release(std::shared_ptr<SkillObjTriggerParam> param);
  void FrameUpdate();
  void Recycle(SkillObjTriggerParam& psParam);
  class SkillDetectObj* GetSkillDetectObj();
  void RecycleSkillDetectObj(Node* t);
  /// Objects released but not started yet are despawned by the pool itself: they have no caster to stop.
  void StopAll();
  void StopActorSkill(const std::string& actormarkid);
  void ActorBeControl(const std::string& actormarkid);
  void GamePause(bool isPause);
  size_t LiveCount() const { return skillobjList.size(); }
  const std::vector<std::shared_ptr<SkillObjTriggerParam>>& Records() const { return skillobjList; }

  void Awake() override;

 private:
  Pool* objPool() const;
  void Stop(const std::string* actormarkid, bool control);
  void Unlist(SkillObjTriggerParam& record);

  std::vector<std::shared_ptr<SkillObjTriggerParam>> skillobjList;

  REFLECT(SkillObjPool, Component);
};

/// A small pooled box probe that some skill objects launch or scatter; its owner moves and counts it down.
class SkillDetectObj final : public Component {
 public:
  struct SkillDetectParam {
    MechaTotalProperty attackerObjectData;
    float detectRange = 0.2f;
    float skillDamagePercent = 0;
    float speed = 0;
    bool isDetectEnemy = true;
    std::string psName;
    float recycleTime = -1;
  };

  SkillDetectParam detectParam;
  bool isRecycle = true;
  std::function<void(ObjectBase&)> DetectAction;
  /// Told once when the probe goes back to the pool, so that its owner forgets it before another takes it.
  std::function<void()> OnRecycled;

  void Relese(SkillDetectParam param, std::function<void(ObjectBase&)> detectAction);
  void MoveFrowardUpdate();
  void RecycleUpdate();
  void Recycle();
  void OnTriggerEnter(Collider& other) override;

 private:
  std::shared_ptr<GamePSParam> ps;

  REFLECT(SkillDetectObj, Component);
};

/// The base of the thirty skill objects: it binds an object to its caster, picks the side to hit, routes contacts
/// by tag and gives the area, sector and single hits with the damage formula. Members hold only what is their own.
class SkillObjBase : public Component {
 public:
  std::string actorMarkID;
  /// Idle or ended; every loop over targets stops as soon as it is set.
  bool isRecycle = true;
  bool isDetectEnemy = true;
  int detectLayerMask = -1;
  std::shared_ptr<SkillObjTriggerParam> skillobjTriggerparam;
  Actor* attackerActor = nullptr;
  int skillGrade = 0;
  float skillGradeDamagePercent = 0;

  virtual void Relese(std::shared_ptr<SkillObjTriggerParam> param);
  /// The member's skill slot, 1..5.
  virtual int GetSkillIndex() const = 0;
  virtual void TouchMonster(Collider& col) { TouchDetectObj(col); }
  virtual void TouchActor(Collider& col) { TouchDetectObj(col); }
  virtual void TouchDetectObj(Collider& col) { (void)col; }
  virtual void TouchWall(Collider& col) { (void)col; }
  virtual void TouchFloor(Collider& col) { (void)col; }
  /// A collider of the side to hit stopped touching.
  virtual void LeaveDetectObj(Collider& col) { (void)col; }
  virtual void UpdateFrame() {}
  virtual void GamePause(bool isPause) { (void)isPause; }
  /// Members that stay when their caster is hit into a control state say so.
  virtual bool SurvivesControl() const { return false; }
  void BeControl() {
    if (!SurvivesControl()) Recycle();
  }
  virtual void Recycle();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  ControllerBase* Caster() const;
  const SkillConfigData& Config() const;
  /// Element i of the configured lists; the bake checks that every list is long enough.
  float Damage(size_t i) const;
  float Times(size_t i) const;
  float Speeds(size_t i) const;
  void AttachToAttackerParent();
  int GetAllDetectObj(float range);
  void DetectEnemy(float range, float skillDamageBasePercent, const std::function<void(ObjectBase&)>& a = {});
  void DetectEnemy(float range, float angle, float skillDamageBasePercent,
                   const std::function<void(ObjectBase*, int)>& a);
  void DetectSingleEnemy(ObjectBase& obj, float skillDamageBasePercent);
  /// The script's effect, kept until this object recycles it.
  void PlayOwnEffect(Node* parent);
  void RecycleOwnEffect() { RecycleEffect(ps); }
  static void RecycleEffect(const std::shared_ptr<GamePSParam>& effect);
  /// A probe of this object: the caster's stats, damage[0] plus the grade bonus without the all-damage factor, the
  /// side to hit and the script's effect; the caller sets range, speed and life.
  SkillDetectObj::SkillDetectParam ProbeParam(const ControllerBase& caster) const;
  /// Keeps `probe` at the end of `list` until it goes back to the pool.
  static void KeepUntilRecycled(std::vector<Ref<SkillDetectObj>>& list, SkillDetectObj* probe);
  /// Whom a skill that seeks one aims at: the player's mecha for a boss or an arena opponent, else the nearest
  /// monster within `releaseRange` of the player's mecha, or none.
  Node* CasterTarget() const;
  /// The caster's animator, or none.
  class AnimatorManager* Animator() const;
  float Percent(float skillDamageBasePercent) const;
  /// The side-to-hit object of a collider, or none.
  ObjectBase* Target(Collider& col) const;

  std::array<Ref<Collider>, 10> detectObjList;
  std::shared_ptr<GamePSParam> ps;

 private:
  REFLECT(SkillObjBase, Component);
};

/// Hands the contacts of a collider below a skill object (one of several fires) to the skill object.
class SkillObjPart final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  REFLECT(SkillObjPart, Component);
};

/// The objects inside a skill object's colliders, which it ticks over. A destroyed object (the summoned double)
/// drops out and is never used.
class TouchSet {
 public:
  void Clear() { objects.clear(); }
  void Add(ObjectBase* object);
  void Remove(ObjectBase* object);
  /// The live ones, in order of entry; the caller stops when `stop` says so.
  std::vector<ObjectBase*> Live();
  size_t size() { return Live().size(); }

 private:
  std::vector<Ref<ObjectBase>> objects;
};

}  // namespace zenth
