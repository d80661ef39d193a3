/*
 * Turns gameplay calls into animator parameters and clip events back into controller calls. A
 * state asks AnimatorManager for a clip, and the clip's events reach AnimatorEventMnager, which
 * reports hits and ends to the controller so that the state can go on. The Character classes do
 * the same with a smaller set of clips and a RoleController. ActorUpgradePartManager leaves the
 * animator alone and works on the model's renderers, parts and materials. Init has to find the
 * animator first, since calls without one do nothing.
 */
#include "game/battle/actors/animator_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/model_clips.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/actors/role_controller.h"

namespace zenth {

void AnimatorManager::Init() {
  animator = node()->GetComponent<Animator>();
  ModelRenderer* renderer = node()->GetComponent<ModelRenderer>();
  // Clips come from the model, so both components are needed here. Without a renderer the animator
  // is still kept and still takes parameters.
  if (animator && renderer) AddModelClips(*animator, renderer->model());
}

void AnimatorManager::Trigger(std::string_view name) {
  if (animator) animator->SetTrigger(name);
}
void AnimatorManager::Bool(std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}
void AnimatorManager::Reset(std::string_view name) {
  if (animator) animator->ResetTrigger(name);
}

// The graph looks at the idle after every clip's own trigger, so an idle armed earlier in the frame (by the state
// that this clip's state replaced) would leave the clip before its end event, and the state would wait for good.
void AnimatorManager::StartClip(std::string_view name) {
  Reset("IdleTrigger");
  Trigger(name);
}

void AnimatorManager::Idle() {
  Bool("IsMove", false);
  Trigger("IdleTrigger");
}
// Walking is a held flag and not a trigger: it lasts until Idle or one of the three attacks clears
// it.
void AnimatorManager::Move() { Bool("IsMove", true); }
void AnimatorManager::AttackOne() {
  Bool("IsMove", false);
  StartClip("AttackOneTrigger");
}
void AnimatorManager::AttackTwo() {
  Bool("IsMove", false);
  StartClip("AttackTwoTrigger");
}
void AnimatorManager::AttackThree() {
  Bool("IsMove", false);
  StartClip("AttackThreeTrigger");
}
// Clears the skill flag for either value, so ending an attack state with false also lowers
// IsSkill.
void AnimatorManager::SetAttackState(bool state) {
  SetSkillState(false);
  Bool("IsAttackOne", state);
  Bool("IsAttackTwo", state);
  Bool("IsAttackThree", state);
}
// IsSkill is a held flag, raised together with the start trigger of each skill. It stays up until
// SetSkillState(false), SetAttackState or ResetSkillTrigger lowers it.
void AnimatorManager::Skill1() {
  SetSkillState(true);
  StartClip("Skill1Trigger");
}
void AnimatorManager::Skill2() {
  SetSkillState(true);
  StartClip("Skill2Trigger");
}
void AnimatorManager::Skill3() {
  SetSkillState(true);
  StartClip("Skill3Trigger");
}
void AnimatorManager::Skill4() {
  SetSkillState(true);
  StartClip("Skill4Trigger");
}
void AnimatorManager::Skill5() {
  SetSkillState(true);
  StartClip("Skill5Trigger");
}
void AnimatorManager::SetSkillState(bool state) { Bool("IsSkill", state); }
// The Next triggers move a running skill on to its following step. They use plain Trigger, so an
// armed idle is left as it is.
void AnimatorManager::Skill1Next() { Trigger("Skill1NextTrigger"); }
void AnimatorManager::Skill2Next() { Trigger("Skill2NextTrigger"); }
void AnimatorManager::Skill3Next() { Trigger("Skill3NextTrigger"); }
void AnimatorManager::Skill4Next() { Trigger("Skill4NextTrigger"); }
void AnimatorManager::Skill5Next() { Trigger("Skill5NextTrigger"); }
// Withdraws a step that was requested but not yet taken by the graph; otherwise it could fire in a
// later use of the skill.
void AnimatorManager::ResetSkill3Next() { Reset("Skill3NextTrigger"); }
void AnimatorManager::ResetSkill4Next() { Reset("Skill4NextTrigger"); }
void AnimatorManager::ResetSkillTrigger() {
  // A skill step's clip still on its way would start after the clip that ended the skill.
  CancelInvoke();
  // Lowers the flag and disarms the start triggers only. The Next triggers stay armed unless they
  // are reset separately, as Dead does for skills 3 and 4.
  Bool("IsSkill", false);
  for (const char* name : {"Skill1Trigger", "Skill2Trigger", "Skill3Trigger", "Skill4Trigger", "Skill5Trigger"}) {
    Reset(name);
  }
}
// The order matters: held flags, pending invokes and armed triggers are cleared first, and the
// death trigger is set last. IsDizzy needs its own line because resetting triggers does not touch
// a flag.
void AnimatorManager::Dead() {
  Bool("IsDizzy", false);
  ResetSkillTrigger();
  // Nothing armed may fire after the death clip.
  for (const char* name : {"IdleTrigger", "HurtTrigger", "DownTrigger", "Skill3NextTrigger", "Skill4NextTrigger"}) {
    Reset(name);
  }
  Trigger("DeadTrigger");
}
void AnimatorManager::HitDown() { StartClip("DownTrigger"); }
void AnimatorManager::Rigidity() { StartClip("HurtTrigger"); }
// Has no end event in this code, so the caller must pass false to end it. HitDown and Rigidity
// instead end through ControlEnd.
void AnimatorManager::Dizzy(bool isDizzy) { Bool("IsDizzy", isDizzy); }
// The roll is two clips, and the end of each is reported separately, through DodgeBeforeEnd and
// DodgeAfterEnd.
void AnimatorManager::DodgeBefore() { StartClip("DodgeBeforeTrigger"); }
void AnimatorManager::DodgeAfter() { StartClip("DodgeAfterTrigger"); }
void AnimatorManager::Fit() { Trigger("FitTrigger"); }
void AnimatorManager::Show() { Trigger("ShowTrigger"); }
void AnimatorManager::ShowBoss() { Trigger("ShowBossTrigger"); }
void AnimatorManager::Turn() { Trigger("TurnTrigger"); }
void AnimatorManager::Inactive(bool isInactive) { Bool("IsInactive", isInactive); }
// Normal speed without an animator, so a caller that multiplies or divides by it still gets a
// usable value.
float AnimatorManager::GetSpeed() const { return animator ? animator->speed() : 1.f; }
void AnimatorManager::SetSpeed(float speed) {
  if (animator) animator->SetSpeed(speed);
}
bool AnimatorManager::IsIdelNow() const { return animator && animator->IsInState("idle"); }
// Goes through Invoke even with no delay, so the CancelInvoke in ResetSkillTrigger can still drop
// it.
void AnimatorManager::InvokeMethod(std::string_view method) { Invoke(method, 0); }

// The attack number passed on is the same 1..3 that GetActorAttackData takes as its attackindex.
void AnimatorEventMnager::AttackOneCB() {
  if (controller) controller->Attack(1);
}
void AnimatorEventMnager::AttackTwoCB() {
  if (controller) controller->Attack(2);
}
void AnimatorEventMnager::AttackThreeCB() {
  if (controller) controller->Attack(3);
}
void AnimatorEventMnager::AttackOneEndCB() {
  if (controller) controller->AttackEnd(1);
}
void AnimatorEventMnager::AttackTwoEndCB() {
  if (controller) controller->AttackEnd(2);
}
void AnimatorEventMnager::AttackThreeEndCB() {
  if (controller) controller->AttackEnd(3);
}
// The three hits of skill 2 go to replaceable callbacks and not to the controller; with no
// callback set, the hit is ignored.
void AnimatorEventMnager::Skill2AttackOneCB() {
  if (Skill2Attack1Event) Skill2Attack1Event();
}
void AnimatorEventMnager::Skill2AttackTwoCB() {
  if (Skill2Attack2Event) Skill2Attack2Event();
}
void AnimatorEventMnager::Skill2AttackThreeCB() {
  if (Skill2Attack3Event) Skill2Attack3Event();
}
// Skills count from 1 here, while cooldown slots count from 0: skill 1 is slot 0 and skill 5 is
// slot 4.
void AnimatorEventMnager::Skill1EndCB() {
  if (controller) controller->SkillEnd(1);
}
void AnimatorEventMnager::Skill2EndCB() {
  if (controller) controller->SkillEnd(2);
}
void AnimatorEventMnager::Skill3EndCB() {
  if (controller) controller->SkillEnd(3);
}
void AnimatorEventMnager::Skill4EndCB() {
  if (controller) controller->SkillEnd(4);
}
void AnimatorEventMnager::Skill5EndCB() {
  if (controller) controller->SkillEnd(5);
}
// Being knocked down and being staggered end the same way for the controller, so both clips report
// ControlEnd.
void AnimatorEventMnager::HitDownEnd() {
  if (controller) controller->ControlEnd();
}
void AnimatorEventMnager::RigidityEnd() {
  if (controller) controller->ControlEnd();
}
void AnimatorEventMnager::DeadEnd() {
  if (controller) controller->DeadEnd();
}
void AnimatorEventMnager::DodgeBeforeEndCB() {
  if (controller) controller->DodgeBeforeEnd();
}
void AnimatorEventMnager::DodgeAfterEndCB() {
  if (controller) controller->DodgeAfterEnd();
}
// Chains two clips: the end of the turn starts the show clip.
void AnimatorEventMnager::TurnEndCB() {
  if (animManager) animManager->Show();
}

void CharacterAnimatorManager::Init() {
  animator = node()->GetComponent<Animator>();
  ModelRenderer* renderer = node()->GetComponent<ModelRenderer>();
  if (animator && renderer) AddModelClips(*animator, renderer->model());
}
// Sets the trigger without resetting IdleTrigger first, as this class never arms an idle.
void CharacterAnimatorManager::Trigger(std::string_view name) {
  if (animator) animator->SetTrigger(name);
}
void CharacterAnimatorManager::Show() { Trigger("ShowTrigger"); }
void CharacterAnimatorManager::Get() { Trigger("GetTrigger"); }
void CharacterAnimatorManager::Win() { Trigger("WinTrigger"); }
void CharacterAnimatorManager::Turn() { Trigger("TurnTrigger"); }
void CharacterAnimatorManager::Fit() { Trigger("FitTrigger"); }
bool CharacterAnimatorManager::IsIdelNow() const { return animator && animator->IsInState("idle"); }

void CharacterAnimatorEventManager::Init(RoleController* value) { controller = value; }
// The controller hears of the end before the show clip is triggered; either step runs without the
// other.
void CharacterAnimatorEventManager::TurnEndCB() {
  if (controller) controller->TurnEnd();
  if (animManager) animManager->Show();
}
void CharacterAnimatorEventManager::FitEndCB() {
  if (controller) controller->FitEnd();
}

// 1 is fully dissolved and 0 is fully visible, as AnimToShow runs from the first to the second.
void ActorUpgradePartManager::WriteDissolve(float value) {
  for (ModelRenderer* renderer : node()->GetComponentsInChildren<ModelRenderer>(false)) {
    for (Material* material : renderer->Materials()) {
      if (material) material->SetFloat("_DissolveProcess", value);
    }
  }
}

void ActorUpgradePartManager::AnimToShow(Callback completeAction) {
  // Written at once, so the figure does not appear whole before the tween's first step.
  WriteDissolve(1);
  dissolveValue = 1;
  // Ends an earlier run under this id, or two tweens would write different values to the same
  // materials.
  Tweens::Kill("AnimToShow");
  Tween::Value(this, 1.f, 0.f, 1,
               [this](float value) {
                 dissolveValue = value;
                 WriteDissolve(value);
               })
      .SetId("AnimToShow")
      .OnComplete([this, action = std::move(completeAction)] {
        // Writes the exact end value before the action runs, so the action meets a fully visible
        // figure.
        WriteDissolve(0);
        if (action) action();
      });
}

std::vector<Material*> ActorUpgradePartManager::GetMaterialList() {
  std::vector<Material*> list;
  std::vector<std::string> names;
  for (ModelRenderer* renderer : node()->GetComponentsInChildren<ModelRenderer>(false)) {
    for (int i = 0; i < renderer->materialCount(); ++i) {
      Material& own = renderer->MaterialAt(i);
      // Materials are told apart by name: if two renderers both use one called "Body", only the
      // first one met is listed. The pointers stay owned by their renderers.
      if (std::find(names.begin(), names.end(), own.name) != names.end()) continue;
      names.push_back(own.name);
      list.push_back(&own);
    }
  }
  return list;
}

void ActorUpgradePartManager::AddMaskMaterial(const std::shared_ptr<Material>& maskMaterial) {
  for (ModelRenderer* renderer : node()->GetComponentsInChildren<ModelRenderer>(true)) {
    renderer->AddMaskPass(maskMaterial);
  }
}

void ActorUpgradePartManager::ShowStarGradePart(int stargrade, bool isboss, bool) {
  // A grade below 1 shows the armour of the top star; grade 0 also gets the locked look further
  // down.
  level = stargrade >= 1 ? stargrade : kTopStar;
  // A grade the figures have no armour for shows nothing, not the whole figure.
  const bool known = level <= kTopStar;
  // Renderers are switched only when the answer changes, so repeated calls with known grades do
  // not touch their enabled state.
  if (known != partsShown) {
    partsShown = known;
    for (ModelRenderer* renderer : node()->GetComponentsInChildren<ModelRenderer>(true)) renderer->SetEnabled(known);
  }
  if (!known) return;
  node()->Walk([&](Node& part) {
    // Takes the last "_Star" in the name and reads the digits after its five characters:
    // "Arm_Star3" and "Arm_Star3_L" both give 3.
    const size_t mark = part.name.rfind("_Star");
    if (mark == std::string::npos) return;
    const int partLevel = std::atoi(part.name.c_str() + mark + 5);
    // Parts add up with the grade: at level 3 those marked 1, 2 and 3 show and 4 is hidden. A mark
    // without a positive number reads as 0 or less, and the part is left alone.
    if (partLevel > 0) part.SetActive(partLevel <= level);
  });
  // The boss and locked looks go onto the first renderer found, not onto every part.
  ModelRenderer* renderer = node()->GetComponentInChildren<ModelRenderer>(true);
  if (!renderer) return;
  // The looks are material variants of the model: "A1_Body_Boss", "A1_Body_Locked". The slots' first materials
  // are kept, so that a figure shown locked or as a boss comes back to its own look.
  if (ownLooks.empty()) {
    // Must happen before the first look is set; taken later, a variant such as "A1_Body_Boss"
    // would be remembered as the figure's own look.
    for (int i = 0; i < renderer->materialCount(); ++i) ownLooks.push_back(renderer->SharedMaterial(i));
  }
  // Locked wins over boss: grade 0 with isboss set still looks for the "_Locked" variant.
  const char* suffix = stargrade == 0 ? "_Locked" : isboss ? "_Boss" : nullptr;
  for (int i = 0; i < renderer->materialCount() && i < static_cast<int>(ownLooks.size()); ++i) {
    const std::shared_ptr<Material>& own = ownLooks[i];
    if (!own) continue;
    std::shared_ptr<Material> look = suffix ? renderer->model().FindMaterial(own->name + suffix) : nullptr;
    // A material without the wanted variant keeps its own look, and this also restores the slot
    // when no suffix applies.
    if (!look) look = own;
    if (renderer->SharedMaterial(i) != look) renderer->SetSharedMaterial(i, look);
  }
}

}  // namespace zenth
