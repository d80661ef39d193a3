/*
 * Runs the battle screen's display and turns taps and keys into commands for the player's mecha.
 * Hit points, combos, crits, coins and changes of cooldown arrive as callbacks, while the dials of
 * whatever is cooling are redrawn on each fixed step. Commands leave through ActorManager's input
 * queue under the player's actorMarkID, and keys are routed through the on-screen buttons so that
 * they meet the same checks. The cooldown records come from ActorManager and are shared with it,
 * so both sides see a change to them. The actor ids have to be read before the skills are bound,
 * and bound again when the player changes mecha.
 */
#include "game/screens/levels/battle/battle_panel.h"

#include <fmt/format.h>

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/touch.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_skills.h"
#include "game/battle/actors/buff_manager.h"
#include "game/battle/actors/joy_touch.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/popup_manager.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/core/time_manage.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/pvp_records.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/platform_setting.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tween_widgets.h"

namespace zenth {

namespace {

// Names the coin count's tween both where it is started and where it is killed, so the two uses
// must agree.
const char* kCoinTweenId = "CollectCoinCountChange";

// A null node is skipped, so the result of a Find or an unset reference can be passed without a
// check.
void SetShown(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
// Switches the node that carries the component, not the component alone.
void SetShown(Component* component, bool shown) {
  if (component) component->node()->SetActive(shown);
}

// The boss bar names the boss as the screen before the fight did: a boss challenge by its ladder row, the arena by
// the opponent, any other level by the level's boss row. (The boss's mecha id is no ladder row: read as one, it
// named another boss.)
std::string BossBarName(const ControllerBase& boss) {
  PlayerData& player = PlayerData::Instance();
  switch (player.GetLevelType()) {
    case LevelType::Challenge:
      return ChallengeLevelData::Instance().GetBossName(std::to_string(player.CurLevelId()));
    case LevelType::PVP: {
      const auto& op = PvpRecords::Instance().pvpFightData.opData;
      // Without an opponent record, or with an empty nickname in it, the bar falls back to the
      // name of the boss's mecha.
      return op && !op->nickName.empty() ? op->nickName : MechaData::Instance().GetName(boss.actorId);
    }
    default:
      return LevelBossData::Instance().GetBossName(std::to_string(player.FullLevelId()));
  }
}

// Without a pool or a parent the effect is dropped and the tap itself goes on as usual.
void PlayTapEffect(std::string name, Node* parent) {
  if (!GamePSPool::Instance || !parent) return;
  GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>(std::move(name), 1.0f, parent));
}

}  // namespace

// ---- BattlePanelInfo

void BattlePanelInfo::Init() {
  // The latest panel to be initialised takes over Instance, whereas BattlePanel::Init keeps the
  // one already there.
  Instance = this;
  SetShown(bossInfo.get(), false);
  ReadPlayer(PlayerData::Instance().CurrentMechaID());
  PlayerData& player = PlayerData::Instance();
  if (playerLvText) {
    playerLvText->SetText(
        fmt::format("Lv.{}", player.GetCharacterGrade(player.CurrentCharacterId(), GradeType::Grade)));
  }
  if (playerIcon) playerIcon->SetSprite(CharacterData::Instance().GetIconName(player.CurrentCharacterId()));
}

// The controller's hp at this moment becomes the bar's maximum, so call this while the mecha is at
// full health. Without a controller both values are 0 and the bar is empty.
void BattlePanelInfo::ReadPlayer(int mechaId) {
  PlayerController* player = PlayerController::Instance.get();
  maxMechaHp = curMechaHp = player ? player->hp : 0;
  if (mechaHpProgress) mechaHpProgress->SetProgress(maxMechaHp > 0 ? 1 : 0);
  if (mechaHpText) mechaHpText->SetText(std::to_string(static_cast<int>(curMechaHp)));
  if (mechaIcon) mechaIcon->SetSprite(MechaData::Instance().GetUIIconName(mechaId));
}

void BattlePanelInfo::OnEnable() {
  if (PlayerController::Instance) PlayerController::Instance->hpChangeEvent.Add(this, &BattlePanelInfo::SetMechaHp);
}

void BattlePanelInfo::OnDisable() {
  if (PlayerController::Instance) PlayerController::Instance->hpChangeEvent.Remove(this, &BattlePanelInfo::SetMechaHp);
}

// With a maximum of 90, an hp of 45.9 sets the bar to 0.51 and the text to 45, since the cast
// drops the fraction. The check on the maximum avoids a division by zero when ReadPlayer found no
// controller.
void BattlePanelInfo::SetMechaHp(float hp) {
  curMechaHp = hp;
  if (mechaHpProgress && maxMechaHp > 0) mechaHpProgress->SetProgress(hp / maxMechaHp);
  if (mechaHpText) mechaHpText->SetText(std::to_string(static_cast<int>(hp)));
}

void BattlePanelInfo::SetBossData(ControllerBase& boss) {
  // Kept so that SetBossHp can unsubscribe from this same boss when it dies.
  bossObj = &boss;
  if (bossIcon) bossIcon->SetSprite(MechaData::Instance().GetUIIconName(boss.actorId));
  if (bossNameText) bossNameText->SetText(BossBarName(boss));
  // As with the player, the hp at the time of the call counts as the full bar.
  maxBossHp = curBossHp = boss.hp;
  if (bossHpProgress) bossHpProgress->SetProgress(1);
  boss.hpChangeEvent.Add(this, &BattlePanelInfo::SetBossHp);
  SetShown(bossInfo.get(), true);
}

void BattlePanelInfo::SetBossHp(float hp) {
  curBossHp = hp;
  // A last blow can take hp below zero: -20 of 500 would give a negative bar, so it is held at 0.
  if (bossHpProgress && maxBossHp > 0) bossHpProgress->SetProgress(std::max(0.0f, hp / maxBossHp));
  if (hp > 0) return;
  // This runs from within the boss's own hpChangeEvent, so that event has to allow a handler to be
  // removed while it fires. The pointer is cleared only afterwards, because the removal needs it.
  if (bossObj) bossObj->hpChangeEvent.Remove(this, &BattlePanelInfo::SetBossHp);
  bossObj = nullptr;
  SetShown(bossInfo.get(), false);
}

void BattlePanelInfo::ChangeActor() {
  // Unsubscribing first keeps the OnEnable below from adding the handler on top of an existing
  // subscription.
  OnDisable();
  // The trial mecha is the controller's, not the profile's current one.
  ReadPlayer(PlayerController::Instance ? PlayerController::Instance->actorId
                                        : PlayerData::Instance().CurrentMechaID());
  OnEnable();
}

// ---- BattlePanel

Node* BattlePanel::SkillButton(int slot) const {
  // The slot is used as an index without a check, here and in the three lookups below, so callers
  // must pass 0 to 4. The result may be null when the reference is not set.
  const Ref<Node>* list[] = {&skill1, &skill2, &skill3, &skill4, &skill5};
  return list[slot]->get();
}
Sprite* BattlePanel::SkillDial(int slot) const {
  const Ref<Sprite>* list[] = {&skill1Dial, &skill2Dial, &skill3Dial, &skill4Dial, &skill5Dial};
  return list[slot]->get();
}
Sprite* BattlePanel::SkillIcon(int slot) const {
  const Ref<Sprite>* list[] = {&skill1Icon, &skill2Icon, &skill3Icon, &skill4Icon, &skill5Icon};
  return list[slot]->get();
}
Text* BattlePanel::SkillCountdown(int slot) const {
  const Ref<Text>* list[] = {&skill1CTText, &skill2CTText, &skill3CTText, &skill4CTText, &skill5CTText};
  return list[slot]->get();
}

void BattlePanel::Init() {
  BasePanel::Init();
  if (info) info->Init();
  if (buffManager) buffManager->Init();
  // The first panel keeps the place; OnDestroy relies on this and gives it up only if it is the
  // holder.
  if (!Instance) Instance = this;
  if (Ref<GameManager> manager = GameManager::Existing()) {
    manager->PlayerCritAction.Add(this, &BattlePanel::SetCritEffect);
    manager->PlayerComboAction.Add(this, &BattlePanel::SetComboEffect);
  }
  GameData::Instance().CollectCoinCountChangeEvent.Add(this, &BattlePanel::CollectCoinCountChange);
  // Damage numbers fly off targets anywhere on the screen; the combo counter is not to be drawn over.
  PopupManager::Instance().KeepClearOf(comboEffect.get());
  // The battle's end is a death: the player's is a loss, the enemy mecha's a win.
  SetLastBattleResult(std::nullopt);
  GameData::Instance().GameEndEvent.Add(this, [] {
    const PlayerController* player = PlayerController::Instance.get();
    // Either the IsDead flag or a controller at 0 hp or less makes a loss. With neither, and so
    // also with no controller and the flag unset, the battle counts as won.
    SetLastBattleResult(!(GameData::Instance().IsDead() || (player && player->hp <= 0)));
  });
  // Has to come before the name, the stars and BindSkills, which all look things up by these two
  // ids.
  if (PlayerController::Instance) {
    actorMarkID = PlayerController::Instance->actorMarkID;
    actorId = PlayerController::Instance->actorId;
  }
  PlayerData& player = PlayerData::Instance();
  if (mechaNameText) mechaNameText->SetText(MechaData::Instance().GetName(actorId));
  if (characterNameText) characterNameText->SetText(CharacterData::Instance().GetName(player.CurrentCharacterId()));
  if (coinText) coinText->SetText(std::to_string(curCoinValue));
  if (const auto grade = player.GetMechaGradeInfo(actorId)) {
    PanelManagerBase::SetStarGrade(grade->starGrade, mechaStarGradeTrans.get());
  }
  // The stick is the battle's own item; it binds itself to the player's moves when it shows.
  if (leftContent && !leftContent->GetComponentInChildren<JoyTouch>(true)) {
    if (Node* stick = Templates::Instantiate("UI/Item/Joystick", leftContent.get())) {
      stick->SetLayerDeep(leftContent->layer);
    }
  }
  BindSkills();
  ApplyAutoBattlePermission();
  // The contents start hidden and wait for a call of SetContentVisible(true).
  SetContentVisible(false);
  SetFxEcgState(false);
  if (autoBattleTipText) {
    // The wording without the recharge offer goes with ShowFirstRechargePanel, which does nothing
    // under the same flag.
    autoBattleTipText->SetText(BuildSetting::Instance().HideAllPayAndGift
                                   ? "<color=#1985B6>自动通关1-9关卡后开启</color>"
                                   : "<color=#1985B6>自动通关1-9关卡后开启或</color> <color=#FFDC4F>首充</color> "
                                     "<color=#1985B6>立即</color> <color=#FFDC4F>开启</color>");
  }
  SetShown(moreGameA.get(), PlatformSetting::Instance().ShowMoreGameA());
}

void BattlePanel::BindSkills() {
  skillCTList.clear();
  ActorManager& actors = ActorManager::Instance();
  for (int slot = 0; slot < 5; ++slot) {
    SkillCoolTime* record = actors.GetSkillCoolTime(actorMarkID, slot);
    // A missing record is stored as null, so that an index in the list is still the slot number.
    skillCTList.push_back(record);
    // Assigned rather than added, so binding again replaces the earlier callback instead of
    // stacking a second one.
    if (record) record->stateCB = [this](int index, bool cooling) { SkillCoolTimeCB(index, cooling); };
    // Despite its name, lockState is true when the skill is unlocked. A slot without a record
    // counts as locked.
    const bool unlocked = record && record->lockState;
    if (Node* button = SkillButton(slot)) {
      SetShown(button->Find("LockInfo"), !unlocked);
      SetShown(button->Find("UnLockInfo"), unlocked);
    }
    // The row id is the mecha's id followed by the skill's number from 1: mecha 12, slot 2 gives
    // 12 * 10 + 2 + 1 = 123.
    if (Sprite* icon = SkillIcon(slot))
      icon->SetSprite(MechaSkillData::Instance().GetUIIconName(actorId * 10 + slot + 1));
    if (Sprite* dial = SkillDial(slot)) dial->fillAmount = 0;
    SetShown(SkillCountdown(slot), false);
  }
  dodgeCT = actors.GetDodgeCoolTime(actorMarkID);
  if (dodgeCT) dodgeCT->stateCB = [this](int index, bool cooling) { DodgeCoolTimeCB(index, cooling); };
  if (rollDial) rollDial->fillAmount = 0;
  SetShown(rollCoolTimeText.get(), false);
}

void BattlePanel::Show() {
  BasePanel::Show();
  SetShown(autoBattlePsOn.get(), GameData::Instance().IsAutoBattle());
  // Worked out again on each showing, so that a level unlocked or a recharge made since Init
  // counts.
  ApplyAutoBattlePermission();
  // Arena fights get no pause button; PauseButtonClick itself does not look at the level type.
  SetShown(pauseBtn.get(), PlayerData::Instance().GetLevelType() != LevelType::PVP);
  // The layout follows the window through the template's anchors.
}

void BattlePanel::ApplyAutoBattlePermission() {
  PlayerData& player = PlayerData::Instance();
  autoBattlePermitted =
      CanAutoBattle(player.GetStoryLevelIsUnLock(2), player.vipLevel(), player.playerInfo().isGetFirstRechargeAward);
  // The tip is more than decoration: OnAutoBattleButtonClick takes its being shown as the sign
  // that auto battle is still locked.
  SetShown(autoBattleTip.get(), !autoBattlePermitted);
}

void BattlePanel::OnAutoBattleSwitchClick() {
  // Whichever way it is bound, the switch is dead with the player: no offer pauses a battle that is being lost.
  if (GameData::Instance().IsDead()) return;
  if (autoBattlePermitted) {
    OnAutoBattleButtonClick();
  } else {
    ShowFirstRechargePanel();
  }
}

void BattlePanel::OnAutoBattleButtonClick() {
  GameData& data = GameData::Instance();
  if (data.IsDead()) return;
  // Repeats the permission check by way of the tip, for a button bound straight to this method
  // instead of to OnAutoBattleSwitchClick.
  if (autoBattleTip && autoBattleTip->activeSelf()) {
    ShowFirstRechargePanel();
    return;
  }
  data.SetIsAutoBattle(!data.IsAutoBattle());
  if (autoBattleSprite) autoBattleSprite->SetSprite(data.IsAutoBattle() ? "zidongzhandou-1" : "zidongzhandou-2");
  SetShown(autoBattlePsOn.get(), data.IsAutoBattle());
}

void BattlePanel::ShowFirstRechargePanel() {
  // Leaves before the pause is set, since no offer would open whose close could lift it.
  if (BuildSetting::Instance().HideAllPayAndGift) return;
  GameData::Instance().SetIsPause(true);
  // The offer's close resumes the battle.
  if (GameUIManager::Instance && GameUIManager::Instance->GetPanel(PanelType::FirstRechargeGiftPanel)) {
    GameUIManager::Instance->ShowPanel(PanelType::FirstRechargeGiftPanel, PanelPopUpState::PopUp);
  } else {
    // No offer was opened, so there is no close to resume the battle and the pause set above is
    // taken back here.
    GameData::Instance().SetIsPause(false);
  }
  UDebug::LogInfo("show");
}

void BattlePanel::OnAttackButtonClick() {
  if (GameData::Instance().IsAutoBattle()) return;
  PlayTapEffect("FX_BtnAttack", attackBtn.get());
  ActorManager::Instance().EnqueueInputType(actorMarkID, InputType::Attack);
}

void BattlePanel::OnSkillButtonClick(int slot) {
  SkillCoolTime* record = slot < static_cast<int>(skillCTList.size()) ? skillCTList[slot] : nullptr;
  const bool unlocked = record && record->lockState;
  // The lock notice of the later slots shows in auto battle too.
  if (!unlocked) {
    // A slot whose unlock star is 0 gives no notice; the tap is simply ignored.
    if (const int star = SkillUnlockStar(slot)) ShowSkillLock(star);
    return;
  }
  if (GameData::Instance().IsAutoBattle()) return;
  PlayTapEffect("FX_bg_Skills_UI", SkillButton(slot));
  // The tap effect plays even during a cooldown, but the command is queued only when the skill is
  // ready. Slots 0 to 4 become input values 2 to 6, so the skills must stay consecutive and in
  // this order in InputType.
  if (record->state) ActorManager::Instance().EnqueueInputType(actorMarkID, static_cast<InputType>(slot + 2));
}

void BattlePanel::OnRollBtnClick() {
  // Without a dodge record the roll is not held back by any cooldown.
  if (GameData::Instance().IsAutoBattle() || (dodgeCT && !dodgeCT->state)) return;
  ActorManager::Instance().EnqueueInputType(actorMarkID, InputType::Roll);
}

bool BattlePanel::SkillReady(int slot) const {
  const SkillCoolTime* record = slot < static_cast<int>(skillCTList.size()) ? skillCTList[slot] : nullptr;
  return record && record->lockState && record->state && !GameData::Instance().IsAutoBattle();
}

void BattlePanel::ShowSkillLock(int star) {
  if (skillLockTxt) skillLockTxt->SetText(fmt::format("机甲进阶至{}星后解锁", star));
  // Restarts the two seconds. If a second tap came at 1.5 seconds and the first routine still ran,
  // it would hide the new notice after half a second.
  StopRoutine("IEShowSkillLock");
  StartRoutine(IEShowSkillLock(), "IEShowSkillLock");
}

Routine BattlePanel::IEShowSkillLock() {
  SetShown(skillLockTipGO.get(), true);
  co_await WaitSeconds(2);
  SetShown(skillLockTipGO.get(), false);
}

void BattlePanel::PauseButtonClick() {
  if (GameData::Instance().IsDead()) return;
  GameData::Instance().SetIsPause(true);
  if (GameUIManager::Instance) GameUIManager::Instance->ShowPanel(PanelType::PausePanel, PanelPopUpState::PopUp);
}

void BattlePanel::OnSettingBtnClick() {
  if (GameData::Instance().IsDead()) return;
  GameData::Instance().SetIsPause(true);
  if (GameUIManager::Instance) GameUIManager::Instance->ShowPanel(PanelType::SettingPanel, PanelPopUpState::PopUp);
  if (BuildSetting::Instance().adChannel == AdChannelsType::VIVO) {
    ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_SettingPanelVideo);
  }
}

void BattlePanel::MoreGameAOnclick() { PlatformSetting::Instance().MoreGameA(); }

void BattlePanel::SetContentVisible(bool flag) {
  SetShown(leftContent.get(), flag);
  SetShown(topContent.get(), flag);
  // In the level with full id 1111 the bottom content stays hidden whatever the flag says.
  SetShown(bottomContent.get(), flag && PlayerData::Instance().FullLevelId() != 1111);
  if (rightContent) {
    // Switches the children one by one and leaves rightContent's own active state alone.
    for (int i = 0; i < rightContent->ChildCount(); ++i) rightContent->Child(i)->SetActive(flag);
  }
}

void BattlePanel::SetFxEcgState(bool isDead) {
  SetShown(fxECG.get(), !isDead);
  SetShown(fxECGEnd.get(), isDead);
}

void BattlePanel::SetComboEffect(int comboCount) {
  if (!comboEffect) return;
  if (comboCount == 0) {
    comboEffect->SetActive(false);
    return;
  }
  if (comboCountText) comboCountText->SetText(std::to_string(comboCount));
  comboEffect->SetActive(true);
  // A punch cut off midway leaves the node at an odd scale, so the old tween is killed and the
  // scale put back to 1 before the next begins. The cast picks the Kill that goes by target rather
  // than by id.
  Tweens::Kill(static_cast<const Object*>(comboEffect.get()));
  comboEffect->SetLocalScale(Vec3(1));
  Tween::PunchScale(comboEffect.get(), Vec3(0.5f), 0.2f, 10, 1);
}

void BattlePanel::SetCritEffect() {
  if (!critEffect) return;
  critEffect->SetActive(true);
  // Otherwise the completion of an earlier crit's tween could hide the effect in the middle of
  // this one.
  Tweens::Kill(static_cast<const Object*>(critEffect.get()));
  critEffect->SetLocalScale(Vec3(0));
  Node* effect = critEffect.get();
  Tween::Scale(effect, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([effect] { effect->SetActive(false); });
}

// curCoinValue follows the number on display, not the real total. If a count from 20 to 50 is
// interrupted at 37 by a new total of 80, the next one runs from 37 to 80 without a jump. The kill
// goes by id because the tween's target is the whole panel, whose other tweens should go on.
void BattlePanel::CollectCoinCountChange(int value) {
  Tweens::Kill(std::string_view(kCoinTweenId));
  Tween::Value(this, curCoinValue, value, 1.0f, [this](int shown) {
    curCoinValue = shown;
    if (coinText) coinText->SetText(std::to_string(shown));
  }).SetId(kCoinTweenId);
}

// The record's mytime must not be null. An angle of 3.15 gives a fillAmount of 0.5.
void BattlePanel::DrawDial(Sprite* dial, Text* countdown, const SkillCoolTime& record) {
  const Mytime& time = *record.mytime;
  if (dial) dial->fillAmount = CooldownAngle(time.duration, time.curTime) / 6.3f;
  if (countdown) countdown->SetText(std::to_string(CooldownSeconds(time.duration, time.curTime)));
}

// Here `state` is true while the skill cools down, the reverse of SkillCoolTime::state, which is
// true when the skill is ready.
void BattlePanel::SkillCoolTimeCB(int skillIndex, bool state) {
  if (skillIndex < 0 || skillIndex >= 5) return;
  SetShown(SkillCountdown(skillIndex), state);
  if (!state) {
    // FixedUpdate stops drawing once the record is ready, so the last sliver of the dial has to be
    // cleared here.
    if (Sprite* dial = SkillDial(skillIndex)) dial->fillAmount = 0;
  }
}

void BattlePanel::DodgeCoolTimeCB(int, bool state) {
  SetShown(rollCoolTimeText.get(), state);
  if (!state && rollDial) rollDial->fillAmount = 0;
}

void BattlePanel::FixedUpdate() {
  // The dials and countdowns stand still during a pause.
  if (GameData::Instance().IsPause()) return;
  for (int slot = 0; slot < static_cast<int>(skillCTList.size()); ++slot) {
    if (skillCTList[slot] && !skillCTList[slot]->state)
      DrawDial(SkillDial(slot), SkillCountdown(slot), *skillCTList[slot]);
  }
  if (dodgeCT && !dodgeCT->state) DrawDial(rollDial.get(), rollCoolTimeText.get(), *dodgeCT);
}

void BattlePanel::Update() {
  for (const std::string& key : Input::keysDown()) {
    const std::optional<InputType> command = BattleKeyCommand(key);
    if (!command) continue;
    // Whatever is neither attack nor roll is taken for a skill, so BattleKeyCommand may return no
    // other kind of command. Attack goes to btnAttack, while the tap effect is played on
    // attackBtn.
    Node* button = *command == InputType::Attack ? btnAttack.get()
                   : *command == InputType::Roll ? rollBtn.get()
                                                 : SkillButton(SkillSlotOf(*command));
    PressIfReachable(button);
  }
}

void BattlePanel::PressIfReachable(Node* button) {
  TouchBox* box = button ? button->GetComponent<TouchBox>() : nullptr;
  if (!box) return;
  // A key is a tap on the button: only where a finger could reach it now, under the same input layers.
  const std::vector<TouchBox*> reachable = UiSystem::Instance().TappableBoxes();
  if (std::find(reachable.begin(), reachable.end(), box) == reachable.end()) return;
  box->Press();
  box->Lift(true, true);
}

void BattlePanel::ResetSkillCDTime() {
  for (int slot = 0; slot < static_cast<int>(skillCTList.size()); ++slot) {
    SkillCoolTime* record = skillCTList[slot];
    if (!record || record->state) continue;
    // Only the clock is moved; `state` is left as it is, and so are the dodge record and the
    // visibility of the countdown.
    record->mytime->curTime = record->mytime->duration;
    // Drawn at once, because FixedUpdate draws nothing while the battle is paused.
    DrawDial(SkillDial(slot), SkillCountdown(slot), *record);
  }
}

void BattlePanel::UnLockAllSkill() {
  for (SkillCoolTime* record : skillCTList) {
    if (record) record->lockState = true;
  }
  for (int slot = 0; slot < 5; ++slot) {
    if (Node* button = SkillButton(slot)) {
      SetShown(button->Find("LockInfo"), false);
      SetShown(button->Find("UnLockInfo"), true);
    }
  }
  // The auto battle skills are unlocked by a separate call, beside the records changed above.
  ActorManager::Instance().UnlockAllAutoSkill(actorMarkID);
}

void BattlePanel::ChangeActor() {
  if (PlayerController::Instance) {
    actorMarkID = PlayerController::Instance->actorMarkID;
    actorId = PlayerController::Instance->actorId;
  }
  if (mechaNameText) mechaNameText->SetText(MechaData::Instance().GetName(actorId));
  // The new mecha is shown with five stars, without asking the profile for its grade as Init does.
  PanelManagerBase::SetStarGrade(5, mechaStarGradeTrans.get());
  if (info) info->ChangeActor();
  // Comes after the ids are renewed: the old records belong to the previous actorMarkID, and the
  // icons depend on actorId.
  BindSkills();
}

void BattlePanel::OnDestroy() {
  // A second panel that never became Instance must not clear the first one's place when it goes.
  if (Instance.get() == this) Instance = nullptr;
}

}  // namespace zenth
