#pragma once

#include <map>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/singleton.h"
#include "game/screens/guide/guide_text_data.h"

namespace zenth {

/// The tutorial controller of a scene: the register of the steps' targets, the checks that start a guide from the
/// player's saved flags when a screen opens, and the actions that steps name in their `Event` and `ClickAction`
/// cells. Actions press the other screens' own buttons through their handlers, refusals and all; the guide goes on
/// whatever the press did. Its node is named "GuideEvent", the receiver of the steps' calls by name.
class GuideEvent final : public MonoSingletonBase<GuideEvent> {
 public:
  /// The first step of each guide.
  static constexpr int kFirstSteps[] = {101, 111, 113, 115, 117, 118, 201,  301,  307, 323,
                                        401, 501, 601, 701, 801, 901, 1001, 1101, 1201};
  /// The steps whose targets the screens register as they build their list entries.
  static constexpr int kCodeTargets[] = {104, 213, 217, 303, 315, 324, 505, 1003, 1107};
  /// Actions that close the overlay: they belong on a guide's last step, or the steps after them go unseen.
  static constexpr std::string_view kClosingActions[] = {"MechaUpgradeGuideEnd",
                                                         "MechaPartsImprovementGuideEnd",
                                                         "EndMechaImprovementGuide",
                                                         "CharacterUpgradeGuideEnd",
                                                         "MechaSkillUpgraeGuideEnd",
                                                         "EquipChipGuideEnd",
                                                         "CharacterImprovementGuideEnd",
                                                         "AchievementGuideEnd",
                                                         "BossChallengeGuideEnd",
                                                         "InstanceGuideEnd",
                                                         "PvpGuideEnd",
                                                         "AttackButtonClick",
                                                         "OnSkill1ButtonClick",
                                                         "BattleHideGuidePanel",
                                                         "StartBattle"};
  /// Actions that mark a guide done or grant something: a step's `Event` is lost to a quick tap, its `ClickAction`
  /// never.
  static constexpr std::string_view kFlagActions[] = {"GoHomePanel",
                                                      "OnCommonUpgradeButton",
                                                      "GetMechaPlan20",
                                                      "MechaImprovementButtonClick",
                                                      "OnUseExpcoreButtonClick",
                                                      "AchievementGuideEnd",
                                                      "CharacterImprovementGuideEnd",
                                                      "OnMechaSkillUpgradeButtonClick",
                                                      "OnCoinExploreButtonClick",
                                                      "BossChallengeGuideEnd",
                                                      "InstanceGuideEnd",
                                                      "PvpGuideEnd",
                                                      "OnAwardPanelClick",
                                                      "OnMechaPlanAwardPanelClick"};

  /// Names the node and follows the hero's grade for the hero star-up guide.
  void Init() override;

  // ---- The register of targets.
  /// The first target of an id stays; a second is logged.
  void AddGuideInfoDict(int id, const GuideInfo& guideInfo, Node* trans);
  /// A default record for an id without a target.
  GuideInfo GetGuideInfo(int id) const;
  bool IsHaveGuideInfo(int id) const { return guideInfoDict.contains(id); }
  /// Registers `trans` as the target of step `id` at once, as list entries do.
  static void Collect(Node* trans, int id);

  // ---- Checks: each starts its guide when its flags allow.
  void FirstEnterUIGuideCheck();
  void FirstEnterBattleGuideCheck();
  void FirstEnterAttackGuideCheck(int areaIndex);
  void FirstEnterHomePanelGuideCheck();
  void MechaPartsImprovementGuideCheck();
  void EnterLv3GuideCheck();
  void FirstMechaImprovementGuideCheck();
  void FirstCharacterUpgradeGuideCheck();
  void FirstEnterAchievementGuideCheck();
  void FirstCharacterImprovementGuideCheck(int characterID, int characterGrade);
  void FirstMechaSkillUpgradeGuideCkeck();
  void FirstEnterChipPageGuideCheck();
  void FirstBossChallengeGuideCheck();
  void FirstDailyInstanceGuideCheck();
  void PvpGuideCheck();
  /// Whether the first battle guide runs in this level: not done yet, and the first level of the first chapter.
  static bool InFirstBattleGuide();
  /// Whether the player is past the third easy level of chapter 1.
  static bool PastLevel3OfChapter1();
  /// Whether the overlay is up in this scene.
  static bool GuideOnScreen();

  // ---- Actions named by the steps.
  void ShowHomePanel();
  void ShowChapterPanel();
  void MechaButtonClick();
  void EnterMechaContentPanel();
  void EnterShopPanel();
  void EnterCharacterPanel();
  void AwardContinueButtonClick();
  void CharacterImprovementGuideStart();
  void GoHomePanel();
  void MechaUpgradeGuideEnd();
  void MechaPartsImprovementGuideEnd();
  void EndMechaImprovementGuide();
  void CharacterUpgradeGuideEnd();
  void MechaSkillUpgraeGuideEnd();
  void EquipChipGuideEnd();
  void EnterChapter();
  void Select1to2Level();
  void Select1to3Level();
  void EnterLevel();
  void Enter1to2Level();
  void StartBattle();
  void ShowJoyOnClick();
  void ShowAttackOnClick();
  void ShowSkillOnClick();
  void AttackButtonClick();
  void OnSkill1ButtonClick();
  void BattleHideGuidePanel();
  void OnGameWinClick();
  void OnAwardPanelClick();
  void OnMechaPlanAwardPanelClick();
  // The part level-up and star breakthrough of the opening guides.
  void EnterMechaPartsUpgradePanel();
  void OnPutMaterial();
  void OnButtonPutMaterial();
  void OnCommonUpgradeButton();
  void GetMechaPlan20();
  void EnterMechaPartsImprovementPage();
  void MechaPartsImprovementButtonClick();
  // The later guides: mecha star-up, hero level-up and star-up, achievements, mecha skills, chips, and the boss,
  // instance and arena tabs.
  void MechaImprovementButtonClick();
  void OnUpgradeCharacterButtonClick();
  void OnAddExpcireGuide();
  void OnUseExpcoreButtonClick();
  void ChangeToAchievementPage();
  void ChangeToMissionPage();
  void AchievementGuideEnd();
  void EnterCharacterImprovementPanel();
  void CharacterImprovementConfirmButtonClick();
  void CharacterImprovementGuideEnd();
  void EnterMechaSkillUpgradePanel();
  void OnMechaSkillUpgradeButtonClick();
  void CloseMechaSkillUpgradePanel();
  void EnterEquipChipPanel();
  void OnCoinExploreButtonClick();
  void ShowChipInformation();
  void OnLockChipClick();
  void OnEquipChip();
  void EnterBossChallengePanel();
  void BossChallengeGuideEnd();
  void EnterInstancePanel();
  void InstanceGuideEnd();
  void EnterPvpPanel();
  void PvpGuideEnd();

 private:
  /// Starts step `id` on the scene's overlay.
  static void Start(int id);
  /// Hides the overlay through the manager of this scene.
  static void HideOverlay();

  std::map<int, GuideInfo> guideInfoDict;

  REFLECT(GuideEvent, Component,
          METHODS(ShowHomePanel, ShowChapterPanel, MechaButtonClick, EnterMechaContentPanel, EnterShopPanel,
                  EnterCharacterPanel, AwardContinueButtonClick, CharacterImprovementGuideStart, GoHomePanel,
                  MechaUpgradeGuideEnd, MechaPartsImprovementGuideEnd, EndMechaImprovementGuide,
                  CharacterUpgradeGuideEnd, MechaSkillUpgraeGuideEnd, EquipChipGuideEnd, EnterChapter, Select1to2Level,
                  Select1to3Level, EnterLevel, Enter1to2Level, StartBattle, ShowJoyOnClick, ShowAttackOnClick,
                  ShowSkillOnClick, AttackButtonClick, OnSkill1ButtonClick, BattleHideGuidePanel, OnGameWinClick,
                  OnAwardPanelClick, OnMechaPlanAwardPanelClick,
                  // The later guides.
                  MechaImprovementButtonClick, OnUpgradeCharacterButtonClick, OnAddExpcireGuide,
                  OnUseExpcoreButtonClick, ChangeToAchievementPage, ChangeToMissionPage, AchievementGuideEnd,
                  EnterCharacterImprovementPanel, CharacterImprovementConfirmButtonClick, CharacterImprovementGuideEnd,
                  EnterMechaSkillUpgradePanel, OnMechaSkillUpgradeButtonClick, CloseMechaSkillUpgradePanel,
                  EnterEquipChipPanel, OnCoinExploreButtonClick, ShowChipInformation, OnLockChipClick, OnEquipChip,
                  EnterBossChallengePanel, BossChallengeGuideEnd, EnterInstancePanel, InstanceGuideEnd, EnterPvpPanel,
                  PvpGuideEnd,
                  // The opening guides.
                  EnterMechaPartsUpgradePanel, OnPutMaterial, OnButtonPutMaterial, OnCommonUpgradeButton,
                  GetMechaPlan20, EnterMechaPartsImprovementPage, MechaPartsImprovementButtonClick));
};

/// Marks a UI object as the target of one tutorial step. The panel managers register the ones of a panel as it
/// loads; one on an object that is inactive then registers when the object first shows. Once registered it goes
/// (an object named "GuideBox", a mere marker of an area, goes with it).
class GuideInfoCollect final : public Component {
 public:
  int guideID = 0;
  GuideInfo guideInfo;
  UIAnimDir dir = UIAnimDir::None;

  void SetGuideInfo();
  /// Registers unless the step has a target already.
  void Init();
  void Start() override { Init(); }
  /// Every active one below `root`, as a panel loads.
  static void CollectAll(Node* root);

  REFLECT(GuideInfoCollect, Component, FIELDS(guideID, dir), METHODS(SetGuideInfo, Init));
};

}  // namespace zenth
