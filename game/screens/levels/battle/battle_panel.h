#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/battle/actors/buff_manager.h"
#include "game/ui/base_panel.h"
#include "game/ui/tween_widgets.h"

namespace zenth {

class ControllerBase;
struct SkillCoolTime;

/// The hp bars of the battle screen: the player's mecha with its hero, and the boss once it has come.
class BattlePanelInfo final : public Component {
 public:
  static inline Ref<BattlePanelInfo> Instance;

  Ref<ProgressBarNoMask> mechaHpProgress, bossHpProgress;
  Ref<Text> mechaHpText, playerLvText, bossNameText;
  Ref<Sprite> mechaIcon, playerIcon, bossIcon;
  Ref<Node> bossInfo;
  Ref<ControllerBase> bossObj;
  float maxMechaHp = 0, curMechaHp = 0, maxBossHp = 0, curBossHp = 0;

  void Init();
  void SetMechaHp(float hp);
  /// Called by each enemy mecha when the game starts.
  void SetBossData(ControllerBase& boss);
  /// Stops following the boss once its hp reaches 0.
  void SetBossHp(float hp);
  void ChangeActor();

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The hp bar and the icon of the mecha that `mechaId` names.
  void ReadPlayer(int mechaId);

  REFLECT(BattlePanelInfo, Component,
          FIELDS(mechaHpProgress, bossHpProgress, mechaHpText, playerLvText, bossNameText, mechaIcon, playerIcon,
                 bossIcon, bossInfo));
};

/// The battle's head-up display: the stick, attack, roll and five skill buttons with their cooldown dials, the auto
/// battle switch, pause and settings, the coin, combo and crit counters and the heartbeat line.
class BattlePanel final : public BasePanel {
 public:
  static inline Ref<BattlePanel> Instance;

  Ref<BattlePanelInfo> info;
  /// The row of running buffs.
  Ref<BuffManager> buffManager;
  std::string actorMarkID;
  int actorId = 0;

  Ref<Node> attackBtn, btnAttack, btnSkill1, leftContent, rightContent, topContent, bottomContent;
  Ref<Node> skill1, skill2, skill3, skill4, skill5, rollBtn;
  Ref<Sprite> skill1Dial, skill2Dial, skill3Dial, skill4Dial, skill5Dial, rollDial;
  Ref<Sprite> skill1Icon, skill2Icon, skill3Icon, skill4Icon, skill5Icon;
  /// The auto-battle switch's face: lit while auto battle is on.
  Ref<Sprite> autoBattleSprite;
  Ref<Text> skill1CTText, skill2CTText, skill3CTText, skill4CTText, skill5CTText, rollCoolTimeText;
  Ref<Text> coinText, mechaNameText, characterNameText, autoBattleTipText, comboCountText, skillLockTxt;
  Ref<Node> mechaStarGradeTrans, comboEffect, critEffect, autoBattlePsOn, autoBattleTip, pauseBtn, fxECG, fxECGEnd;
  Ref<Node> moreGameA, skillLockTipGO;
  int curCoinValue = 0;

  void Init() override;
  void Show() override;

  void OnAttackButtonClick();
  void OnSkill1ButtonClick() { OnSkillButtonClick(0); }
  void OnSkill2ButtonClick() { OnSkillButtonClick(1); }
  void OnSkill3ButtonClick() { OnSkillButtonClick(2); }
  void OnSkill4ButtonClick() { OnSkillButtonClick(3); }
  void OnSkill5ButtonClick() { OnSkillButtonClick(4); }
  void OnRollBtnClick();
  void PauseButtonClick();
  void OnSettingBtnClick();
  void MoreGameAOnclick();
  /// The switch's handler while auto battle is permitted; otherwise it offers the first recharge.
  void OnAutoBattleSwitchClick();
  void OnAutoBattleButtonClick();
  void ShowFirstRechargePanel();

  void SetContentVisible(bool flag);
  void SetFxEcgState(bool isDead);
  void SetComboEffect(int comboCount);
  void SetCritEffect();
  void CollectCoinCountChange(int value);
  void ResetSkillCDTime();
  void UnLockAllSkill();
  void ChangeActor();
  void SkillCoolTimeCB(int skillIndex, bool state);
  void DodgeCoolTimeCB(int index, bool state);
  void ShowSkillLock(int star);

  /// Whether a skill slot (0-based) takes a tap now: unlocked, ready and not in auto battle.
  bool SkillReady(int slot) const;

  /// The desktop's keys press the HUD's buttons (J, Space, 1-5), where a tap would reach them.
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void PressIfReachable(Node* button);
  void OnSkillButtonClick(int slot);
  void BindSkills();
  void ApplyAutoBattlePermission();
  void DrawDial(Sprite* dial, Text* countdown, const SkillCoolTime& record);
  Routine IEShowSkillLock();

  std::vector<SkillCoolTime*> skillCTList;
  SkillCoolTime* dodgeCT = nullptr;
  bool autoBattlePermitted = false;

  Node* SkillButton(int slot) const;
  Sprite* SkillDial(int slot) const;
  Sprite* SkillIcon(int slot) const;
  Text* SkillCountdown(int slot) const;

  REFLECT(BattlePanel, BasePanel,
          FIELDS(info, buffManager, attackBtn, btnAttack, btnSkill1, leftContent, rightContent, topContent,
                 bottomContent, skill1, skill2, skill3, skill4, skill5, rollBtn, skill1Dial, skill2Dial, skill3Dial,
                 skill4Dial, skill5Dial, rollDial, skill1Icon, skill2Icon, skill3Icon, skill4Icon, skill5Icon,
                 autoBattleSprite, skill1CTText, skill2CTText, skill3CTText, skill4CTText, skill5CTText,
                 rollCoolTimeText, coinText, mechaNameText, characterNameText, autoBattleTipText, comboCountText,
                 skillLockTxt, mechaStarGradeTrans, comboEffect, critEffect, autoBattlePsOn, autoBattleTip, pauseBtn,
                 fxECG, fxECGEnd, moreGameA, skillLockTipGO),
          METHODS(OnAttackButtonClick, OnSkill1ButtonClick, OnSkill2ButtonClick, OnSkill3ButtonClick,
                  OnSkill4ButtonClick, OnSkill5ButtonClick, OnRollBtnClick, PauseButtonClick, OnSettingBtnClick,
                  MoreGameAOnclick, OnAutoBattleSwitchClick, SetContentVisible));
};

}  // namespace zenth
