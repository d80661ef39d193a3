#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/screens/development/mecha_rules.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class MechaItem;

/// The mecha list screen, the entry to mecha development: one entry per mecha of the table, filtered by kind
/// under four tabs, obtainable and stronger mechas first, and a summary of the mecha shown. Touching an entry makes
/// its mecha current; the detail button opens the detail screen.
class MechaPanel final : public BasePanel {
 public:
  using MechaPanelType = mecha_rules::MechaPanelType;

  static inline Ref<MechaPanel> Instance;
  /// The mecha whose summary is shown, and the last owned one shown; kept across screens.
  static inline int curMechaID = 1;
  static inline int preUnlockMechaID = 1;
  /// The width of one entry along the list.
  static constexpr float kCellWidth = 300;
  static constexpr float kFirstCellX = -825;

  Ref<Node> tabContainer, itemContainer, unSelectItemPool, selectEffect;
  Ref<ScrollArea> scrollableArea;
  Ref<Node> leftContent, rightContent, bottomContent, mechaInfo, fightValueInfo, improvementTip, starGradeObj;
  Ref<Text> mechaNameText, mechaPropertyText, mechaFightValueText, mechaGradeValueText;
  Ref<Sprite> qualityBar;

  MechaPanelType curMechaPanelType = MechaPanelType::AllProperty;
  std::map<MechaPanelType, Ref<TabItem>> tabDict;
  std::vector<Ref<MechaItem>> allMechaItemList, mechaItemScriptList, unSelectMechaItemList;
  Vec3 bottomContentPos{0};

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;
  void OnDestroy() override;

  /// Applies the tab filter, sorts the shown entries and lays them out.
  void SortMechaItem();
  static int SortByMechaItem(const MechaItem& a1, const MechaItem& a2);
  void SelectMechaItem(MechaItem* item);
  void SelectMechaItemByID(int mechaId);
  void RefreshMechaInformationShow(int id);

  /// Makes an owned mecha current when the current one is not owned (see `mecha_rules::FallbackMecha`).
  static void CheckMechaUnLock();
  /// Whether any mecha can be improved; false before the list is built.
  static bool GetCanImprovemtState();

  void CurrentMechaIdChangeEvent(int id);
  void MechaPartsGradeChangeEvent(int mechaID, int mechaPartsID, int grade);
  void MechaStarGradeChangeEvent(int mechaID, int starGrade);
  void OnModelButtonClick();
  void OnCloseButtonClick();

 private:
  void PlaceEntries();

  REFLECT(MechaPanel, BasePanel,
          FIELDS(tabContainer, itemContainer, unSelectItemPool, selectEffect, scrollableArea, leftContent, rightContent,
                 bottomContent, mechaInfo, fightValueInfo, improvementTip, starGradeObj, mechaNameText,
                 mechaPropertyText, mechaFightValueText, mechaGradeValueText, qualityBar),
          METHODS(OnModelButtonClick, OnCloseButtonClick, ChangeTab));
};

/// One mecha of a mecha list: icon, stars, name, whether it is owned or can be obtained, and its hint.
class MechaItem : public BaseItem {
 public:
  Ref<Sprite> mechaIcon, propertySprite, unlockProgress;
  Ref<Node> starGradeObj, canUnLockTag, lockTag, tipObj;
  Ref<Text> mechaNameText, gradeText, UnlockMechaPartProgressTxt;
  MechaItemParam mechaItemParam;
  std::vector<MechaPartsParam> mechaPartsParamList;

  /// Fills the entry and follows the part and star changes of its mecha, once however often it is called.
  void Init(int id);
  virtual void RefreshInformation(int id);
  /// A part can be built or raised, a skill raised, or a chip explored.
  bool CanImprovemtState() const;
  /// Makes the entry's mecha current.
  void OnItemClick() override;
  void MechaPartsGradeChangeEvent(int mechaID, int mechaPartsID, int grade);
  void MechaStarGradeChangeEvent(int mechaID, int starGrade);
  void OnDestroy() override;

 private:
  bool subscribed = false;

  REFLECT(MechaItem, BaseItem,
          FIELDS(mechaIcon, propertySprite, unlockProgress, starGradeObj, canUnLockTag, lockTag, tipObj, mechaNameText,
                 gradeText, UnlockMechaPartProgressTxt),
          METHODS(OnItemClick));
};

/// Lights the first `stars` of a kit star row ("Star1".."Star5").
void ShowStarRow(Node* row, int stars);

}  // namespace zenth
