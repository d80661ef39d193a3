#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/data_manager.h"
#include "game/screens/development/mecha_parts_page.h"
#include "game/ui/widgets.h"

namespace zenth {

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
class MechaPartsUpgradePage final : public MechaPartsPage {
 public:
  Ref<Text> mechaPartsGradeText, progressValueText, upgradeLevelCountText, CoinConsumeText, JewelConsumeText,
      MechaPartsDescText, isMaxGradeText, materialItemDesc;
  Ref<Node> jewelUpgradeBtn, advertUpgradeBtn, tipsGO, ItemParentContainer, upgradeContent, materialItemContainer;
  Ref<Sprite> progress;
  Ref<ScrollArea> materialScrollableArea;

  std::vector<Ref<MaterialItemParent>> itemParents;
  std::vector<Ref<MaterialItem>> materialItemList;
  int upgradeLevel = 0, totalExpValue = 0, curMaterialType = 0;
  int CoinConsumeCount = 0, JewelConsumeCount = 0;
  bool isMaxGrade = false;

  void Init(int mechaID);
  void RefreshInformation(int mechaPartsID);
  void Show();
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
  void MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int grade) override;

 private:
  void BuildMaterialList();
  void ShowStats();
  /// Spends the placed materials and writes the previewed level.
  void Finish(std::string_view way);
  /// Every entry made, by its place in the list.
  std::vector<Ref<MaterialItem>> materialEntries;

  REFLECT(MechaPartsUpgradePage, MechaPartsPage,
          FIELDS(mechaPartsGradeText, progressValueText, upgradeLevelCountText, CoinConsumeText, JewelConsumeText,
                 MechaPartsDescText, isMaxGradeText, materialItemDesc, jewelUpgradeBtn, advertUpgradeBtn, tipsGO,
                 ItemParentContainer, upgradeContent, materialItemContainer, progress, materialScrollableArea),
          METHODS(OnCommonUpgradeClick, OnJewelUpgradeClick, OnAdvertUpgradeClick, OnOneButtonPutInClick,
                  GotoTranscript));
};
}  // namespace zenth
