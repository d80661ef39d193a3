#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class MechaPartsItem;
class MechaSkillItem;
struct ChipItemDataParam;

/// One chip slot of the detail screen's chip page.
class MechaContentEquipChipItem final : public Component {
 public:
  Ref<Sprite> iconSprite, qualitySprite;
  std::shared_ptr<ChipItemDataParam> itemData;

  /// None empties the slot.
  void SetData(std::shared_ptr<ChipItemDataParam> chip);

  REFLECT(MechaContentEquipChipItem, Component, FIELDS(iconSprite, qualitySprite));
};

/// The detail screen's chip page: the chips on the current mecha and the sum of their stats by attribute.
class MechaContentChipPage final : public Component {
 public:
  Ref<Node> itemContainer;
  std::vector<Ref<Text>> valueTextList;

  void RefreshChipData();
  void OnEnable() override { RefreshChipData(); }

 private:
  std::vector<Ref<MechaContentEquipChipItem>> itemList;
  bool filled = false;

  REFLECT(MechaContentChipPage, Component, FIELDS(itemContainer, valueTextList));
};

/// The mecha detail screen: the current mecha in full, its parts, skills and chips under three tabs; where a mecha
/// is obtained once its five parts are built and where its star rises once every part has passed that star.
class MechaContentPanel final : public BasePanel {
 public:
  NESTED_ENUM(MechaPanelType, Information = 0, Skill = 1, Chip = 2);

  static inline Ref<MechaContentPanel> Instance;

  Ref<Node> mechaInformationPage, mechaSkillPage, mechaChipPage, getMechaButton, improvementButton, tabContainer,
      mechaPartsItemContainer, skillItemContainer, leftContent, rightContent, improvementTipObj, getMechaTipObj,
      advertButton, skillTipGO, chipTipGo, chipBtnTipGo, starGradeTrans, propertyTransform;
  Ref<MechaContentChipPage> pageScript;
  Ref<TabItem> skillTabItem, chipTabItem;
  Ref<Text> mechaNameText, descText, mechaGradeText, mechaFightValueText, hpText, atkText, physicsDefenceText,
      hitRateText, physicsPenetrateText, skillDefenceText, dodgeText, critDefenceText, skillPenetrateText,
      critDamageText, critText;
  Ref<Sprite> mechaIcon;

  int curMechaID = 0;
  MechaPanelType curMechaPanelType = MechaPanelType::Information;
  std::map<MechaPanelType, Ref<TabItem>> tabDict;
  std::vector<Ref<MechaPartsItem>> MechaPartsItemList;
  std::vector<Ref<MechaSkillItem>> mechaSkillItemList;

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;
  void OnDestroy() override;
  void RefreshInformation(int id);
  void SetButtonState(bool isLock);
  void SetMechaPartsState(int currentID);
  void RefreshSkillPage();
  bool AllMechaPartsIsEquip() const;
  /// The mecha's own star is below its parts' star.
  static bool WhetherCanImprovementMecha(int mechaID);
  void SetTabItemState(int mechaID, TabItem* tabItem);

  void CurrentMechaIdChangeEvent(int id);
  void MechaPartsGradeChangeEvent(int mechaID, int mechaPartsID, int grade);
  void MechaStarGradeChangeEvent(int mechaID, int starGrade);
  void OnLeftMechaButtonClick();
  void OnRightMechaButtonClick();
  void OnGetMechaButtonClick();
  void OnImprovementButtonClick();
  void OnEquipChipButtonClick();
  void OnExchangeChipButtonClick() { OnEquipChipButtonClick(); }
  void OnMechaSkillUpgradeButtonClick();
  void OnAdvertAwardClick();
  void OnCloseButtonClick();
  void GotoGift();

  REFLECT(MechaContentPanel, BasePanel,
          FIELDS(mechaInformationPage, mechaSkillPage, mechaChipPage, getMechaButton, improvementButton, tabContainer,
                 mechaPartsItemContainer, skillItemContainer, leftContent, rightContent, improvementTipObj,
                 getMechaTipObj, advertButton, skillTipGO, chipTipGo, chipBtnTipGo, starGradeTrans, propertyTransform,
                 pageScript, skillTabItem, chipTabItem, mechaNameText, descText, mechaGradeText, mechaFightValueText,
                 hpText, atkText, physicsDefenceText, hitRateText, physicsPenetrateText, skillDefenceText, dodgeText,
                 critDefenceText, skillPenetrateText, critDamageText, critText, mechaIcon),
          METHODS(ChangeTab, OnLeftMechaButtonClick, OnRightMechaButtonClick, OnGetMechaButtonClick,
                  OnImprovementButtonClick, OnEquipChipButtonClick, OnExchangeChipButtonClick,
                  OnMechaSkillUpgradeButtonClick, OnAdvertAwardClick, OnCloseButtonClick));
};

}  // namespace zenth
