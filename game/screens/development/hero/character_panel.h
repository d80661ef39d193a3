#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"
#include "game/ui/tween_widgets.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One of the five skill slots of the hero screen's skill page. It follows the player's current hero, not the one
/// the screen browses; pressing it opens the skill upgrade.
class CharacterSkillItem final : public BaseItem {
 public:
  /// The slot, 1 to 5.
  int skillItemID = 0;
  int curCharacterID = 0;
  /// Hero × 10 + slot.
  int skillID = 0;
  Ref<Node> information, lockInformation;
  Ref<Text> skillNameText, skillGradeAndMaxGradeText, skillDescText, skillPropertyText;
  Ref<Sprite> skillIcon;
  /// Says at which star a locked slot opens.
  Ref<Text> lockText;

  void Init(int id);
  void RefreshSkillInformation(int skillID);
  /// True when the slot is locked for that hero's star.
  bool JudgeSkillLockState(int characterID) const;
  bool IsLock() const { return isLock; }
  void SetIsLock(bool value);
  void OnItemClick() override;

 private:
  void OnCurrentCharacterChange(int id);
  void OnGradeChange() { RefreshSkillInformation(skillID); }

  bool isLock = false;
  bool subscribed = false;

  REFLECT(CharacterSkillItem, BaseItem,
          FIELDS(information, lockInformation, skillNameText, skillGradeAndMaxGradeText, skillDescText,
                 skillPropertyText, skillIcon, lockText),
          METHODS(OnItemClick));
};

/// The hero screen: one hero at a time with level, stars, stats, fight value, exp bar and the material of the next
/// star, and a second tab with the five skills. It buys a locked hero, opens the level-up, breakthrough and skill
/// pop-ups, and browses the heroes; leaving it on an owned hero makes that hero current.
class CharacterPanel final : public BasePanel {
 public:
  static inline Ref<CharacterPanel> Instance;

  NESTED_ENUM(CharacterPanelType, Information = 0, Skill = 1);

  int curCharacterID = 1;
  int modelCount = 0;
  int curGrade = 0, curStarGrade = 0;
  int curFightValue = 0;
  std::map<CharacterPanelType, Ref<TabItem>> tabDict;

  Ref<Node> infomationPage, skillPage, tabContainer;
  Ref<Node> leftContent, rightContent;
  Ref<Text> characterNameText, characterGradeText, hpText, atkText, physicsDefenceText, hitRateText,
      physicsPenetrateText, skillDefenceText, dodgeText, skillPenetrateText, fightValueText, characterPrices, descText,
      materialNameText, materialHaveCountText, materialNeedCountText;
  Ref<Node> starGradeTrans;
  Ref<ProgressBarNoMask> expProgress;
  Ref<PropShowItem> characterUpgradeMaterialIcon;
  Ref<Node> materialParentTran;
  Ref<Node> upgradeBtnObj, addExpBtn, buyButtonObj, improvementButtonObj, advertButton;
  Ref<Node> upgradeTip, improvementTip;
  Ref<Node> skillItemContainer;
  std::vector<Ref<CharacterSkillItem>> skillItemList;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnResume() override;
  void ChangeTab(int tabIndex) override;

  /// The hero to show; the caller opens the panel next.
  void InitData(int characterID) { curCharacterID = characterID; }
  CharacterPanelType CurCharacterPanelType() const { return curCharacterPanelType; }
  void SetCurCharacterPanelType(CharacterPanelType type);

  void Refresh();
  void RefreshInformation(int Id);
  void CurrentIdChangeEvent(int id);

  /// The red dot of the hero entries, about the player's current hero.
  static bool IsShowImproveTips();
  static bool IsHaveExpCore();
  static bool CanImprovement();

  void OnBackButtonClick();
  void OnLeftCharacterButtonClick();
  void OnRightCharacterButtonClick();
  void BuyCharacterClick();
  void OnUpgradeButtonClick();
  void OnAddExpButtonClick() { OnUpgradeButtonClick(); }
  void OnImprovementButtonClick();
  void OnSelectButtonClick();
  void OnAdvertAwardClick();

 private:
  void OnGradeChange(int id, int grade);
  void OnStarChange() { RefreshInformation(curCharacterID); }
  void CharacterFightValueChangeEvent(int value);
  void ShowFightValue(int value);
  void Browse(int id);

  CharacterPanelType curCharacterPanelType = CharacterPanelType::Information;
  Vec3 leftShowPos{0}, rightShowPos{0};

  REFLECT(CharacterPanel, BasePanel,
          FIELDS(infomationPage, skillPage, tabContainer, leftContent, rightContent, characterNameText,
                 characterGradeText, hpText, atkText, physicsDefenceText, hitRateText, physicsPenetrateText,
                 skillDefenceText, dodgeText, skillPenetrateText, fightValueText, characterPrices, descText,
                 materialNameText, materialHaveCountText, materialNeedCountText, starGradeTrans, expProgress,
                 characterUpgradeMaterialIcon, materialParentTran, upgradeBtnObj, addExpBtn, buyButtonObj,
                 improvementButtonObj, advertButton, upgradeTip, improvementTip, skillItemContainer),
          METHODS(ChangeTab, OnBackButtonClick, OnLeftCharacterButtonClick, OnRightCharacterButtonClick,
                  BuyCharacterClick, OnUpgradeButtonClick, OnAddExpButtonClick, OnImprovementButtonClick,
                  OnSelectButtonClick, OnAdvertAwardClick));
};

}  // namespace zenth
