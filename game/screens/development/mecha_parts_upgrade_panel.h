#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/data_manager.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class MechaPartsItem;
class MaterialItem;

/// One slot of the level page: it holds one unit of a material; a touch puts it back.
class MaterialItemParent final : public BaseItem {
 public:
  Ref<Sprite> iconSprite;
  Ref<Text> countText;
  int curMaterialID = 0, curMaterialCount = 0;
  bool isEquip = false;

  void Init() { SetMaterialParentState(false); }
  void InitData(int materialID, int count);
  void SetMaterialParentState(bool equip);
  void OnItemClick() override;

  REFLECT(MaterialItemParent, BaseItem, FIELDS(iconSprite, countText), METHODS(OnItemClick));
};

/// One owned kind of mecha exp material on the level page, with what is left of it once some are placed.
class MaterialItem final : public BaseItem {
 public:
  Ref<Sprite> IconSprite;
  Ref<Text> countText;
  int materialID = 0, materialCount = 0, baseExpValue = 0, propID = 0, materialType = 0, qualityType = 0;

  void Init(int propId, int propCount, int materialId);
  void SetMaterialCount(int value);
  /// Writes what is left back to the profile: the placed units are spent.
  void SaveMaterialCount();
  void OnItemClick() override;

  REFLECT(MaterialItem, BaseItem, FIELDS(IconSprite, countText), METHODS(OnItemClick));
};

/// Tab 0 of the part upgrade panel: materials placed into slots raise a part's level, paid with coins, jewels
/// (double exp) or an advert (double exp). The placed materials stay on the page until an upgrade is paid.
class MechaPartsUpgradePage final : public Component {
 public:
  Ref<Sprite> mechaPartsIcon;
  Ref<Text> titleNameLeftText, fightValueText, mechaPartsGradeText, progressValueText, upgradeLevelCountText,
      CoinConsumeText, JewelConsumeText, MechaPartsDescText, isMaxGradeText, materialItemDesc;
  std::vector<Ref<Text>> curPropertyValueTextList, aftPropertyValueTextList;
  Ref<Node> jewelUpgradeBtn, advertUpgradeBtn, tipsGO, ItemParentContainer, upgradeContent, materialItemContainer;
  Ref<Sprite> progress;
  Ref<ScrollArea> materialScrollableArea;

  std::vector<Ref<MaterialItemParent>> itemParents;
  std::vector<MechaPropertyType> propertyList;
  std::vector<Ref<MaterialItem>> materialItemList;
  int upgradeLevel = 0, totalExpValue = 0, curMaterialType = 0;
  int curMechaID = 0, curPartsID = 0, curMechaPartsID = 0, curMechaPartsGrade = 0;
  int CoinConsumeCount = 0, JewelConsumeCount = 0;
  bool isMaxGrade = false;

  void Init(int mechaID);
  void RefreshInformation(int mechaPartsID);
  void Show();
  void OnDestroy() override;
  void SetProgressValue(bool isJewelUpdate);
  int CalculateTotalExpValue() const;
  void SetIsMaxGradeState(bool isMax);
  void SetMaterialDesc(int propID);
  void PutMaterial(int materialID, int count);
  /// Puts a unit back into its entry.
  void TakeBack(MaterialItemParent& slot);
  bool MaterialContainerIsHavePlace() const;
  bool MaterialContainerIsHaveMaterial() const;
  void ClearMaterial();
  void OneButtonPutInMaterial();

  void OnCommonUpgradeClick();
  void OnJewelUpgradeClick();
  void OnAdvertUpgradeClick();
  void OnOneButtonPutInClick() { OneButtonPutInMaterial(); }
  void GotoTranscript();
  void AdCallBack(bool success);
  void MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int grade);
  void MechaFightValueChangeValue(int value);

 private:
  void BuildMaterialList();
  void ShowStats();
  /// Spends the placed materials and writes the previewed level.
  void Finish(std::string_view way);
  std::vector<Ref<MaterialItem>> freeItems;

  REFLECT(MechaPartsUpgradePage, Component,
          FIELDS(mechaPartsIcon, titleNameLeftText, fightValueText, mechaPartsGradeText, progressValueText,
                 upgradeLevelCountText, CoinConsumeText, JewelConsumeText, MechaPartsDescText, isMaxGradeText,
                 materialItemDesc, curPropertyValueTextList, aftPropertyValueTextList, jewelUpgradeBtn,
                 advertUpgradeBtn, tipsGO, ItemParentContainer, upgradeContent, materialItemContainer, progress,
                 materialScrollableArea),
          METHODS(OnCommonUpgradeClick, OnJewelUpgradeClick, OnAdvertUpgradeClick, OnOneButtonPutInClick,
                  GotoTranscript));
};

/// Tab 1 of the part upgrade panel: plans (all-powerful plans making up a shortfall) or one remould ticket raise
/// a part's star.
class MechaPartsImprovementPage final : public Component {
 public:
  Ref<Sprite> mechaPartsIcon, mechaPlanIcon, remouldTicketIcon;
  Ref<Text> titleNameLeftText, fightValueText, needValueAndHaveValueText, maxGradeTip, ImprovementDescText;
  std::vector<Ref<Text>> curPropertyValueTextList, aftPropertyValueTextList;
  Ref<Node> infoStarGrade, CurStarGrade, AftStarGrade, improvementContent, tipObj, improvementTipObj;
  Ref<Node> remouldTicketButton;

  std::optional<RemouldTicketParam> remouldTicketParam;
  std::vector<MechaPropertyType> propertyList;
  int curMechaID = 0, curPartsID = 0, curMechaPartsID = 0, curMechaPartsGrade = 0, curMechaPartsStarGrade = 0;
  int curNeedMechaPlanCount = 0, curHaveMechaPlanCount = 0, selectRemouldTicketID = 0;

  void Init(int mechaID);
  void InitData(int mechaPartsID);
  void Show();
  void OnDestroy() override;
  void RefreshInformation(int mechaPartsID);
  /// The owned ticket of the highest star becomes the choice; with none owned the choice stays.
  void SetDefaultTicket();
  void SetImprovementTicketInfo(const RemouldTicketParam& param);
  void DOStarUpgrade();

  void OnStarUpgradeClick();
  void OnUseTicketImprovementClick();
  void OnImprovementTicketClick();
  void OnAllPowerfulPlanExchangeClick();
  void MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int grade);
  void MechaFightValueChangeValue(int value);

 private:
  void ClearTicket();
  void ShowTicketButton();

  REFLECT(MechaPartsImprovementPage, Component,
          FIELDS(mechaPartsIcon, mechaPlanIcon, remouldTicketIcon, titleNameLeftText, fightValueText,
                 needValueAndHaveValueText, maxGradeTip, ImprovementDescText, curPropertyValueTextList,
                 aftPropertyValueTextList, infoStarGrade, CurStarGrade, AftStarGrade, improvementContent, tipObj,
                 improvementTipObj, remouldTicketButton),
          METHODS(OnStarUpgradeClick, OnUseTicketImprovementClick, OnImprovementTicketClick,
                  OnAllPowerfulPlanExchangeClick));
};

/// The screen on which one part of a mecha is developed: its level page and its star page over the row of the
/// mecha's five parts.
class MechaPartsUpgradePanel final : public BasePanel {
 public:
  NESTED_ENUM(MechaPartsUpgradePanelType, Upgrade = 0, Improvement = 1);

  static inline Ref<MechaPartsUpgradePanel> Instance;

  Ref<MechaPartsUpgradePage> mechaPartsUpgradePage;
  Ref<MechaPartsImprovementPage> mechaPartsImprovementPage;
  Ref<Node> tabContainer, mechaPartsItemContainer, selectIcon, contentTrans;
  std::map<MechaPartsUpgradePanelType, Ref<TabItem>> tabDict;
  MechaPartsUpgradePanelType curMechaPartsUpgradePanelType = MechaPartsUpgradePanelType::Upgrade;
  int curMechaID = 0, curPartsID = 0, curMechaPartsID = 0, tabIndex = 0;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnResume() override;
  void ChangeTab(int index) override;
  void OnDestroy() override;
  /// Shows one part; the entry point of every route that opens the screen.
  void InitData(int mechaPartsID);
  /// The parts row and the marker, without the pages.
  void RefreshInformation(int mechaPartsID);
  /// A part counts as owned here from star 1 on.
  void SetMechaPartsState(int mechaID);
  void SetSelectIconPos(int partsID);
  void SetCurMechaPartsUpgradePanelType(MechaPartsUpgradePanelType type);
  void OnCloseButtonClick();

 private:
  std::vector<Ref<MechaPartsItem>> partItems;

  REFLECT(MechaPartsUpgradePanel, BasePanel,
          FIELDS(mechaPartsUpgradePage, mechaPartsImprovementPage, tabContainer, mechaPartsItemContainer, selectIcon,
                 contentTrans),
          METHODS(OnCloseButtonClick, ChangeTab));
};

}  // namespace zenth
