#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// One starter mecha button of the first mecha choice.
class MechaShowItem final : public BaseItem {
 public:
  /// The mark over the button of the mecha being tried.
  Ref<Node> top;
  int mechaId = 0;

  void SetData(int mechaID) { mechaId = mechaID; }
  void OnItemClick() override;

  REFLECT(MechaShowItem, BaseItem, FIELDS(top, mechaId), METHODS(OnItemClick));
};

/// One skill icon of the mecha being tried; holding it down shows the skill's description.
class SkillShowItem final : public BaseItem {
 public:
  Ref<Sprite> icon;
  /// Mecha × 10 + slot.
  int mechaSkillId = 0;

  void SetData(int skillId);
  void OnClickDown();
  void OnClickUp();

  REFLECT(SkillShowItem, BaseItem, FIELDS(icon, mechaSkillId), METHODS(OnClickDown, OnClickUp));
};

/// The first run's mecha choice, shown instead of the home screen: three starters to try, one to keep. While it
/// is open exactly the starter being tried is owned.
class FirstSelectMechaPanel final : public BasePanel {
 public:
  static inline Ref<FirstSelectMechaPanel> Instance;

  Ref<Node> mechaShowItemContainer, skillItemContainer, selectDiffBtn, mechaGiftBtn;
  /// The name and description of the mecha being tried, beside its model.
  Ref<Text> mechaNameText, mechaDescText;
  int curSelectMechaID = 1;
  std::vector<Ref<MechaShowItem>> mechaShowItemList;
  std::vector<Ref<SkillShowItem>> skillShowItemList;

  void Init() override;
  void Show() override;
  void SelectMecha(int id);
  void OnSelectClick();
  void SelectDifficultClick();
  /// Tries again the starter that was being tried when the pack offer opened.
  void SelectTriedStarter();
  /// The mecha of a starter by its position from 1.
  static int GetMechaID(int i);

  void OnDestroy() override;

 private:
  /// The starter being tried when the pack offer opened over this panel; 0 when it is not open.
  int triedBeforeOffer = 0;

  REFLECT(FirstSelectMechaPanel, BasePanel,
          FIELDS(mechaShowItemContainer, skillItemContainer, selectDiffBtn, mechaGiftBtn, mechaNameText, mechaDescText,
                 curSelectMechaID),
          METHODS(SelectMecha, OnSelectClick, SelectDifficultClick, SelectTriedStarter));
};

}  // namespace zenth
