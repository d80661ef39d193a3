#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "game/data/ids.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The item tooltip. It is not put on the panel stack: an item shows it while it is held.
class PropTipPanel final : public BasePanel {
 public:
  static inline Ref<PropTipPanel> Instance;

  Ref<Sprite> bg;
  Ref<Text> descText;
  float rowAddition = 100, lineAddition = 150;

  void Init() override;
  using BasePanel::Show;
  /// Opens towards the screen's centre from `itempos` (world), sized to the text.
  void Show(Vec3 itempos, std::string_view desc);
  /// Only deactivates the tooltip; the managers' own hiding is `BasePanel::Hide`.
  void HideTip();

  REFLECT(PropTipPanel, BasePanel, FIELDS(bg, descText, rowAddition, lineAddition));
};

/// An item's picture that shows its tooltip while it is held.
class PropShowItem : public Component {
 public:
  Ref<Sprite> icon;
  int propId = 0;

  void SetProp(int propid);
  void OnClickDown();
  void OnClickUp();

  REFLECT(PropShowItem, Component, FIELDS(icon, propId), METHODS(SetProp, OnClickDown, OnClickUp));
};

/// The tutorial's pointing finger: one child per kind of gesture, named after it.
class FingerAnimation : public Component {
 public:
  NESTED_ENUM(FingerType, Normal = 0, ConfigWeapon = 1, ConfigItem = 2, ConfigAngle = 3, NormalLeftDown = 4, None = 5);

  void Init();
  void SetAnimation(FingerType type);
  void OnEnable() override { Init(); }
  const std::map<std::string, Ref<Node>>& Fingers() const { return fingerDic; }

 private:
  std::map<std::string, Ref<Node>> fingerDic;

  REFLECT(FingerAnimation, Component);
};

/// A claim button: one child per state, in the order of the states, and an advert variant.
class GetButton : public Component {
 public:
  NESTED_ENUM(StateType, UnFinish = 0, CanGet = 1, HasFinish = 2);

  Ref<Node> adBtn;

  void SetState(StateType state);
  StateType SetState(int state);
  void SetAdEnable();

  REFLECT(GetButton, Component, FIELDS(adBtn));
};

/// A tab of a panel; its children "SelectIcon" and "UnSelectIcon" show its two states.
class TabItem : public Component {
 public:
  Ref<Node> selectIcon, unSelectIcon;
  int tabIndex = 0;
  Ref<BasePanel> currentPanel;

  void SetTabIndex(int index, BasePanel* panel);
  void SetTabState(bool tabState);
  void TabOnClick();

  REFLECT(TabItem, Component, FIELDS(tabIndex, currentPanel), METHODS(TabOnClick));
};

/// The grey look of locked things. Things with it start grey.
class ChangeToGrayMaterial : public Component {
 public:
  /// Grey from the start, as its grey material would make it.
  bool grayMaterial = true;
  /// A button of the kit turns into the kit's grey button, with the grey button's label colour, rather than a
  /// greyed copy of its own picture; empty for the greyed picture.
  std::string graySprite;
  Color grayLabelColor = Rgb(0xD5DCE6);

  void Init();
  void SetGray(bool isGray);
  void Awake() override { Init(); }

 private:
  Ref<Sprite> mr;
  bool preMaterial = false;
  std::string ownSprite;
  Ref<Text> label;
  Color ownLabelColor = kWhite;
  bool swapped = false;

  REFLECT(ChangeToGrayMaterial, Component, FIELDS(grayMaterial, graySprite, grayLabelColor), METHODS(SetGray));
};

/// Shifts the sorting order of everything below a node: a panel on a dialog layer is drawn over its dimming layer.
class ChangeSortLayer : public Component {
 public:
  int AddSortOrder = 0;
  /// Shifts its own node once, when it wakes.
  bool ApplyNow = false;

  void ChangeSort(Node* tran);
  void Awake() override;

  REFLECT(ChangeSortLayer, Component, FIELDS(AddSortOrder, ApplyNow));
};

/// A column of the active children, centred on the node, the first child lowest.
class VerticalLayout : public Component {
 public:
  bool isRefresh = false;
  float height = 0;

  void Layout();

  REFLECT(VerticalLayout, Component, FIELDS(isRefresh, height), METHODS(Layout));
};

/// Lays the children out from where the first child stands: in a row, a column, a grid or pages of grids.
class Grid : public Component {
 public:
  NESTED_ENUM(Arrangement, Horizontal = 0, Vertical = 1, Grid = 2, Page = 3);

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200, cellHeight = 200;
  int GridWidthNum = 0, EachPageItemWidthNum = 0, EachPageItemNum = 0;
  int PageCount = -1;
  bool sortedByName = false, IsInOrder = true, IsMiddleInOrder = false;

  /// The children's local positions, in hierarchy order; nothing when there is nothing to lay out.
  std::optional<std::vector<Vec3>> ApplySortEffect();
  static bool SortByName(const Node* a, const Node* b);
  void Layout() { ApplySortEffect(); }

  REFLECT(Grid, Component,
          FIELDS(arrangement, cellWidth, cellHeight, GridWidthNum, EachPageItemWidthNum, EachPageItemNum, sortedByName,
                 IsInOrder, IsMiddleInOrder),
          METHODS(Layout));
};

/// Wraps a text at a width counted in half-width characters; a Chinese character or full-width mark counts two.
class TextLayer : public Component {
 public:
  int orderInLayer = 0;
  int lineWidth = 10;
  bool ApplyNow = false;
  bool IsRichText = false;

  void ApplySortingOrder();
  void ApplyWordEffect();
  static std::string WarpWord(std::string_view text, int lineWidth);
  /// Markup tags are copied whole and take no width.
  static std::string WarpRichWord(std::string_view text, int lineWidth);

  void Awake() override;

 private:
  Ref<Text> tm;

  REFLECT(TextLayer, Component, FIELDS(orderInLayer, lineWidth, ApplyNow, IsRichText), METHODS(ApplyWordEffect));
};

/// Marks an object; no behaviour.
class AddItemPool : public Component {
  REFLECT(AddItemPool, Component);
};

/// Display records of the mecha lists.
struct MechaItemParam {
  int id = 0, grade = 0, starGrade = 0;
  std::string mechaName;
  bool isLock = true;
  QualityType qualityType = QualityType::Common;
  bool canUnLock = true;
  zenth::MechaKindType MechaKindType = zenth::MechaKindType::Strength;
};

struct MechaPartsParam {
  bool isEquip = false;
  int id = 0, grade = 0, starGrade = 0, compoundNeedPlanCount = 0, curPlanCount = 0;
  bool canImprovement = false;
};

struct ImprovementTicketParam {
  int propID = 0, propCount = 0, ImprovementStarGrade = 0;
};

struct RemouldTicketParam {
  int propID = 0, propCount = 0, remouldStarGrade = 0;
};

}  // namespace zenth
