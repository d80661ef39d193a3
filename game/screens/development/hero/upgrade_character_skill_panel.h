#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class Pool;

/// One item that the next grade of a hero skill costs: owned against needed.
class SkillConsumeMaterialItem final : public BaseItem {
 public:
  int propID = 0;
  int needCount = 0;
  /// Owned when the line was filled, lowered when the panel takes the items.
  int haveCount = 0;
  /// Set once the panel has lifted the pooled line's sorting orders above its frame.
  bool sortedWithPanel = false;
  Ref<Text> needCountAndHaveCount, materialNameText;
  Ref<Sprite> materialIcon;

  void Init(int propID, int count);

  REFLECT(SkillConsumeMaterialItem, BaseItem, FIELDS(needCountAndHaveCount, materialNameText, materialIcon));
};

/// The pop-up that raises one hero skill by a grade: the items of the next grade, each owned against needed, and
/// the upgrade that takes them. At the top grade it lists nothing and refuses.
class UpgradeCharacterSkillPanel final : public BasePanel {
 public:
  static inline Ref<UpgradeCharacterSkillPanel> Instance;

  Ref<Sprite> skillIcon;
  Ref<Text> skillNameText, skillGradeText, skillContentText;
  Ref<Grid> materialItemContainer;
  /// Shown instead of the material lines at the top grade.
  Ref<Node> maxGradeTip;
  std::vector<Ref<SkillConsumeMaterialItem>> skillConsumeMaterialItemList;
  int skillID = 0;

  void Init() override;
  void InitData(int skillID);
  bool JudgeMaterialEnough() const;
  /// The skill has no further grade.
  bool IsAtTopGrade() const;
  void ConsumeMaterial();
  void OnUpgradeButtonClick();
  void OnCloseButtonClick();

 private:
  Ref<Pool> uiItemPool;

  REFLECT(UpgradeCharacterSkillPanel, BasePanel,
          FIELDS(skillIcon, skillNameText, skillGradeText, skillContentText, materialItemContainer, maxGradeTip),
          METHODS(OnUpgradeButtonClick, OnCloseButtonClick));
};

}  // namespace zenth
