#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zenth {

class Animator;
class ControllerBase;
class Material;
class RoleController;

/// Sets the named parameters of a mecha model's animator; the only way game code makes a mecha play something.
class AnimatorManager final : public Component {
 public:
  void Init();
  void Idle();
  void Move();
  void AttackOne();
  void AttackTwo();
  void AttackThree();
  void SetAttackState(bool state);
  void Skill1();
  void Skill2();
  void Skill3();
  void Skill4();
  void Skill5();
  void SetSkillState(bool state);
  void Skill1Next();
  void Skill2Next();
  void Skill3Next();
  void Skill4Next();
  void Skill5Next();
  void ResetSkill3Next();
  void ResetSkill4Next();
  void ResetSkillTrigger();
  void Dead();
  void HitDown();
  void Rigidity();
  void Dizzy(bool isDizzy);
  void DodgeBefore();
  void DodgeAfter();
  void Fit();
  void Show();
  void ShowBoss();
  void Turn();
  void Inactive(bool isInactive);
  float GetSpeed() const;
  void SetSpeed(float speed);
  bool IsIdelNow() const;
  /// Runs the operation of that name on the next frame, as a script step asks.
  void InvokeMethod(std::string_view method);
  /// The animator, or none for a model without one.
  Animator* anim() const { return animator.get(); }

 private:
  void Trigger(std::string_view name);
  /// Sets the trigger of a clip whose end event a state waits for: the later call wins over an idle of the frame.
  void StartClip(std::string_view name);
  void Bool(std::string_view name, bool value);
  void Reset(std::string_view name);

  Ref<Animator> animator;

  REFLECT(AnimatorManager, Component,
          METHODS(Idle, Move, AttackOne, AttackTwo, AttackThree, Skill1, Skill2, Skill3, Skill4, Skill5, Skill1Next,
                  Skill2Next, Skill3Next, Skill4Next, Skill5Next, ResetSkill3Next, ResetSkill4Next, ResetSkillTrigger,
                  Dead, HitDown, Rigidity, DodgeBefore, DodgeAfter, Fit, Show, ShowBoss, Turn));
};

/// Receives the events of a mecha model's clips, by name, and hands them to the mecha's controller.
class AnimatorEventMnager final : public Component {
 public:
  std::function<void()> Skill2Attack1Event, Skill2Attack2Event, Skill2Attack3Event;
  Ref<ControllerBase> controller;
  Ref<AnimatorManager> animManager;

  void Init(ControllerBase* value) { controller = value; }
  void Init(AnimatorManager* value) { animManager = value; }

  void AttackOneCB();
  void AttackTwoCB();
  void AttackThreeCB();
  void AttackOneEndCB();
  void AttackTwoEndCB();
  void AttackThreeEndCB();
  void Skill1CB() {}
  void Skill2CB() {}
  void Skill3CB() {}
  void Skill4CB() {}
  void Skill5CB() {}
  void Skill2AttackOneCB();
  void Skill2AttackTwoCB();
  void Skill2AttackThreeCB();
  void Skill1EndCB();
  void Skill2EndCB();
  void Skill3EndCB();
  void Skill4EndCB();
  void Skill5EndCB();
  void HitDownEnd();
  void RigidityEnd();
  void DeadEnd();
  void DodgeBeforeEndCB();
  void DodgeAfterEndCB();
  void TurnEndCB();

 private:
  REFLECT(AnimatorEventMnager, Component,
          METHODS(AttackOneCB, AttackTwoCB, AttackThreeCB, AttackOneEndCB, AttackTwoEndCB, AttackThreeEndCB, Skill1CB,
                  Skill2CB, Skill3CB, Skill4CB, Skill5CB, Skill2AttackOneCB, Skill2AttackTwoCB, Skill2AttackThreeCB,
                  Skill1EndCB, Skill2EndCB, Skill3EndCB, Skill4EndCB, Skill5EndCB, HitDownEnd, RigidityEnd, DeadEnd,
                  DodgeBeforeEndCB, DodgeAfterEndCB, TurnEndCB));
};

/// Sets the named parameters of a hero model's animator, as `AnimatorManager` does for a mecha.
class CharacterAnimatorManager final : public Component {
 public:
  void Init();
  void Show();
  void Get();
  void Win();
  void Turn();
  void Fit();
  bool IsIdelNow() const;
  Animator* anim() const { return animator.get(); }

 private:
  void Trigger(std::string_view name);

  Ref<Animator> animator;

  REFLECT(CharacterAnimatorManager, Component, METHODS(Show, Get, Win, Turn, Fit));
};

/// Receives the events of a hero model's clips: the end of the turn and of the fusion.
class CharacterAnimatorEventManager final : public Component {
 public:
  Ref<RoleController> controller;
  Ref<CharacterAnimatorManager> animManager;

  void Init(RoleController* value);
  void Init(CharacterAnimatorManager* value) { animManager = value; }

  void TurnEndCB();
  void FitEndCB();

 private:
  REFLECT(CharacterAnimatorEventManager, Component, METHODS(TurnEndCB, FitEndCB));
};

/// Shows the armour of a star grade: nodes named "<joint>_Star<k>" show from grade k on; grade 0 (not owned) shows
/// everything in the "locked" look, a boss its "boss" look; a grade above the top star shows no part at all.
class ActorUpgradePartManager final : public Component {
 public:
  /// The figures carry armour for the stars 1 to 5.
  static constexpr int kTopStar = 5;

  /// The value of the dissolve-in, 1 gone to 0 whole.
  float dissolveValue = 1;

  void ShowStarGradePart(int stargrade, bool isboss, bool isUISceneShowEffect);
  int shownLevel() const { return level; }
  /// The dissolve-in after a star-up, over 1 s on the shared materials; `completeAction` runs when it is whole. A
  /// new start stops the running one without its action.
  void AnimToShow(Callback completeAction);
  /// The model's own material instances, one a distinct name.
  std::vector<Material*> GetMaterialList();
  /// Puts `maskMaterial` in front of every part's own materials; a second time with the same one adds nothing.
  void AddMaskMaterial(const std::shared_ptr<Material>& maskMaterial);

 private:
  void WriteDissolve(float value);

  int level = 0;
  bool partsShown = true;
  std::vector<std::shared_ptr<Material>> ownLooks;  // The renderer's slots as the model gave them.

  REFLECT(ActorUpgradePartManager, Component);
};

}  // namespace zenth
