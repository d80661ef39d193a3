#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One part slot of a mecha's row of five: its picture, level and stars, and a hint when it can be built or
/// raised. A touch leads to the screen where the part is built or upgraded.
class MechaPartsItem final : public BaseItem {
 public:
  Ref<Text> MechaPartsGradeText;
  Ref<Sprite> mechaPartsIcon, unEquipIcon;
  Ref<Node> canCompoundIcon, starGrade;
  MechaPartsParam mechaPartsParam;
  int curMechaID = 0;

  /// `isEquip`: the row counts the part as built, which decides where a touch leads.
  void Init(int mechaPartsID, bool isEquip);
  void OnItemClick() override;

  REFLECT(MechaPartsItem, BaseItem,
          FIELDS(MechaPartsGradeText, mechaPartsIcon, unEquipIcon, canCompoundIcon, starGrade), METHODS(OnItemClick));
};

/// Shows one part of a mecha with its plans against the build cost and the stats it brings, and builds it.
/// A built part shows only its description.
class MechaPartsCompoundPanel final : public BasePanel {
 public:
  static inline Ref<MechaPartsCompoundPanel> Instance;

  Ref<Node> mechaPartsItemContainer, selectIcon, compoundPage, informationPage, leftContent, rightContent;
  /// Shown with a built part: what leads on from here.
  Ref<Node> builtTip;
  Ref<Text> mechaPartsNameText, mechaPartsDescText, haveCountAndNeedCount;
  Ref<Sprite> mechaPlanIcon, mechaPartsIcon;
  std::vector<Ref<Text>> aftPropertyTextList;

  bool isLock = false;
  int curMechaID = 0, curPartsID = 0, curMechaPartsID = 0;
  int curHaveMechaPlanCount = 0, curNeedMechaPlanCount = 0;
  std::vector<MechaPropertyType> propertyList;
  std::vector<Ref<MechaPartsItem>> MechaPartsItemList;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnDestroy() override;
  /// `isLock`: the part is built, so only its description is shown.
  void InitData(int mechaPartsID, bool isLock);
  void RefreshInformation(int mechaPartsID);
  /// The row shows the five parts of that mecha, built or not by their levels.
  void SetMechaPartsState(int currentID);
  void SetSelectIconPos(int partsID);
  void OnCompoundClick();
  void OnCloseButtonClick();

  REFLECT(MechaPartsCompoundPanel, BasePanel,
          FIELDS(mechaPartsItemContainer, selectIcon, compoundPage, informationPage, leftContent, rightContent,
                 builtTip, mechaPartsNameText, mechaPartsDescText, haveCountAndNeedCount, mechaPlanIcon, mechaPartsIcon,
                 aftPropertyTextList),
          METHODS(OnCompoundClick, OnCloseButtonClick));
};

/// The short celebration of a part built from its plans; a tap anywhere returns to the part, now built.
class CompoundSuccessPanel final : public BasePanel {
 public:
  static inline Ref<CompoundSuccessPanel> Instance;

  Ref<Sprite> mechaPartsIcon;
  Ref<Node> content, titleTrans;
  Ref<Text> partNameText;
  int curMechaPartsID = 0;

  void Init() override;
  void Show() override;
  void OnDestroy() override;
  void InitData(int mechaPartsID);
  void ScreenOnClick();

  REFLECT(CompoundSuccessPanel, BasePanel, FIELDS(mechaPartsIcon, content, titleTrans, partNameText),
          METHODS(ScreenOnClick));
};

/// Loads the five part slots of a mecha into a row, on the layer and in the sorting of the panel that owns it.
std::vector<Ref<MechaPartsItem>> BuildPartsRow(BasePanel& panel, Node* container, int mechaID);

}  // namespace zenth
