#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// One of the five skill slots of the current mecha on the detail screen: the skill, or the star that opens it.
class MechaSkillItem final : public BaseItem {
 public:
  Ref<Text> skillName, skillDesc, unLockTip, skillGradeText;
  Ref<Sprite> skillIcon;
  Ref<Node> information, lockInformation;
  int skillItemID = 0, curMechaID = 0, curMechaSkillID = 0, curSkillGrade = 0, maxGrade = 0, curMechaStarGrade = 0;

  /// Binds the slot to the current mecha; it follows star changes from then on, subscribed once.
  void Init(int id);
  void RefreshSkillInformation(int mechaSkillID, int starGrade);
  void CurrentMechaStarGradeChangeEvent(int mechaID, int starGrade);
  /// True when the slot is shut: the mecha is not owned, or its star does not reach the slot yet.
  static bool JudgeSkillLockState(int skillItemID, int mechaID, int starGrade);
  void SetSkillLockState(bool isLock);
  void OnItemClick() override;
  void OnDestroy() override;

 private:
  bool subscribed = false;

  REFLECT(MechaSkillItem, BaseItem,
          FIELDS(skillName, skillDesc, unLockTip, skillGradeText, skillIcon, information, lockInformation),
          METHODS(OnItemClick));
};

/// The skill upgrade pop-up: the skill now and after the next grade, its coin cost and damage values.
class MechaSkillUpdatePanel final : public BasePanel {
 public:
  static inline Ref<MechaSkillUpdatePanel> Instance;

  Ref<Sprite> curSkillIcon, aftSkillIcon;
  Ref<Text> curSkillNameText, curSkillGradeText, curSkillTypeText, aftSkillNameText, aftSkillGradeText,
      aftSkillTypeText, consumeCoinText, skillDamageDescText, tipText;
  Ref<Node> unMaxGradeObj, curSkillObj, upgradeButton, confirmButton, psTrans;
  int mechaID = 0, skillItemID = 0, skillID = 0, maxGrade = 0, consumeCoinCount = 0, curMechaSkillGrade = 0;
  std::string skillDamageDesc;

  void Init() override;
  void Show() override;
  void OnDestroy() override;
  /// Fills the pop-up; callers call it before they open it.
  void InitData(int mechaId, int slot, int maxGradeOfSkill);
  void OnUpgradeButtonClick();
  void OnCloseButtonClick();

  REFLECT(MechaSkillUpdatePanel, BasePanel,
          FIELDS(curSkillIcon, aftSkillIcon, curSkillNameText, curSkillGradeText, curSkillTypeText, aftSkillNameText,
                 aftSkillGradeText, aftSkillTypeText, consumeCoinText, skillDamageDescText, tipText, unMaxGradeObj,
                 curSkillObj, upgradeButton, confirmButton, psTrans),
          METHODS(OnUpgradeButtonClick, OnCloseButtonClick));
};

/// Announces the skill slot that a mecha's new star opens.
class MechaNewSkilTipPanel final : public BasePanel {
 public:
  static inline Ref<MechaNewSkilTipPanel> Instance;

  Ref<Sprite> curSkillIcon;
  Ref<Text> curSkillNameText, curSkillGradeText, curSkillTypeText, skillDamageDescText;
  int mechaID = 0, skillItemID = 0, skillID = 0, curMechaSkillGrade = 0;
  std::string skillDamageDesc;

  void Init() override;
  void Show() override;
  void OnDestroy() override;
  void InitData(int mechaId, int slot);
  void OnCloseButtonClick();

  REFLECT(MechaNewSkilTipPanel, BasePanel,
          FIELDS(curSkillIcon, curSkillNameText, curSkillGradeText, curSkillTypeText, skillDamageDescText),
          METHODS(OnCloseButtonClick));
};

/// The damage text of a mecha's skill, from its description and the skill's battle settings, when it has any.
std::string MechaSkillDamageText(int mechaId, int skillId);

}  // namespace zenth
