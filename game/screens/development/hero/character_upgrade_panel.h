#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/ids.h"
#include "game/ui/base_panel.h"
#include "game/ui/tween_widgets.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One kind of exp core on the hero level-up pop-up: how many of it the player chooses to feed. It only counts; the
/// pop-up adds up, previews, checks the cap and spends.
class ExpCoreItem final : public BaseItem {
 public:
  Ref<Text> selectCountText, expCoreNameText, haveCountText, addExpValueText;
  Ref<Node> maxButton, clearButton;
  Vec3 maxButtonaftPos{0}, maxButtonOriPos{0};
  Ref<PropShowItem> propIconItem;
  QualityType qualityType = QualityType::Common;
  int expCoreItemID = 0;
  int expCorePropID = 0;

  /// Binds the entry to the core of quality index + 1; keeps the count chosen before and reads the owned count. A
  /// choice above what is owned now (cores sold meanwhile) comes down to it.
  void Init(int id);

  int SelectCount() const { return selectCount; }
  void SetSelectCount(int value);
  int HaveCount() const { return haveCount; }
  void SetHaveCount(int value);
  int AddExpValue() const { return addExpValue; }
  void SetAddExpValue(int value) { addExpValue = value; }
  void SetButtonState(bool isHaveCount);

  void OnReduceButtonClick();
  void OnAddButtonClick();
  void OnMaxButtonClick();
  void OnClearButtonClick();

 private:
  int selectCount = 0, haveCount = 0, addExpValue = 0;

  REFLECT(ExpCoreItem, BaseItem,
          FIELDS(selectCountText, expCoreNameText, haveCountText, addExpValueText, maxButton, clearButton,
                 maxButtonaftPos, maxButtonOriPos, propIconItem),
          METHODS(OnReduceButtonClick, OnAddButtonClick, OnMaxButtonClick, OnClearButtonClick));
};

/// The pop-up that feeds exp cores to a hero: a count per core kind, a preview of the levels gained and of the bar
/// after them, a refusal past the level cap, and on confirm the cores spent and the exp handed to the profile.
class CharacterUpgradePanel final : public BasePanel {
 public:
  static inline Ref<CharacterUpgradePanel> Instance;

  int curCharacterID = 1;
  int curShowGrade = 0;
  int curCharacterExp = 0;
  int totalExpValue = 0;
  int curSelectedExpValue = 0;
  int upgradeLevel = 0;
  std::vector<Ref<ExpCoreItem>> expCoreList;

  Ref<Node> itemContainer;
  Ref<ScrollArea> scrollableArea;
  Ref<Text> curGradeText, maxGradeText, expPrecentText, upgradeLevelCountText;
  Ref<ChangeToGrayMaterial> changeToGrayMaterial;
  /// The bar of the level the choice reaches.
  Ref<ProgressBarNoMask> expPreviewBar;

  void Init() override;

  void InitData(int characterID);
  void RefreshInformation(int characterID);
  void SetProgressValue();
  int CalculateMaxExpCoreCapacity(const ExpCoreItem& item);
  int CalculateTotalExpValue();

  void OnConfirmButtonClick();
  void OnCloseButtonClick();
  void GotoGet();

 private:
  void SaveExpCoreCount();
  void GotoGift(int newLevel);

  REFLECT(CharacterUpgradePanel, BasePanel,
          FIELDS(itemContainer, scrollableArea, curGradeText, maxGradeText, expPrecentText, upgradeLevelCountText,
                 changeToGrayMaterial, expPreviewBar),
          METHODS(OnConfirmButtonClick, OnCloseButtonClick, GotoGet));
};

}  // namespace zenth
