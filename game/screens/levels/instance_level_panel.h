#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One level of a daily instance chapter on the instance panel's carousel; it stands in one of three slots.
class CoinInstanceLevelItem final : public BaseItem {
 public:
  /// The level's picture and name on the card.
  Ref<Sprite> levelIcon;
  Ref<Text> levelText;
  bool isSelect = false;
  int levelType = 2, difficulty = 0, chapterID = 1, levelID = 1;

  void Init(int type, int difficult, int chapterId, int levelId);
  /// One slot on, or back, wrapped round the three; then slides there.
  void MovePos(bool IsForward);
  void Select() { isSelect = true; }
  void UnSelect() { isSelect = false; }
  /// 0 until the first fill.
  int CurTransId() const { return curTransId; }
  void SetCurTransId(int value);

 private:
  int curTransId = 0;

  REFLECT(CoinInstanceLevelItem, BaseItem, FIELDS(levelIcon, levelText));
};

/// The levels of one daily instance chapter as a carousel turned by swiping, with the chosen level's name, cost and
/// drops, today's attempts and the way in.
class InstanceLevelPanel final : public BasePanel {
 public:
  static inline Ref<InstanceLevelPanel> Instance;

  Ref<Node> itemContainer;
  /// Where a swipe may start; it stays on the carousel's touch layer whatever layer the panel is put on.
  Ref<Node> swipeArea;
  std::vector<Ref<Node>> mayDropPropList;
  std::vector<Ref<CoinInstanceLevelItem>> levelItemList;
  std::vector<Vec3> starPosList;
  Ref<Text> levelNameText, levelDescText;
  /// The chapter's name over the carousel.
  Ref<Text> instanceTitle;
  Ref<ChangeToGrayMaterial> changeToGrayMaterial;
  Ref<Button> EnterLevelBtnCollider;
  Ref<Text> vitalityConsumeText, limitCountTxt;
  Ref<Node> advertButton;
  int levelType = 2, difficulty = 0, LevelID = 1, chapterID = 1;
  int updateValue = 1;
  bool isCanTouch = true;
  Vec3 startTouchPos{0};
  bool isDown = false;
  float xDelta = 0;

  void Init() override;
  void InitData(int type, int difficult, int chapterId);
  void SelectLevel(int levelId);
  void RefreshInformation(int levelId);
  int CurLevelID() const { return curLevelID; }
  /// Wraps into 1 to 3 and flips the level name.
  void SetCurLevelID(int value);

  void EnterLevelOnClick();
  void AdvertButtonClick();
  void OnCloseButtonClick();

  void Update() override;
  void MobileInput();
  /// The mouse is touch 0 already, so the pointer swipe is the touch swipe; the frame does not call it.
  void MouseInput() { MobileInput(); }
  void StartTouch(Vec2 point);
  void MoveTouch(Vec2 point);
  void EndTouch();

  void OnDestroy() override;

 private:
  CoinInstanceLevelItem* EntryOf(int level) const;

  int curLevelID = 1;
  // Swipes and the per-frame refresh wait for the first fill: a panel shown after a battle is filled some frames
  // later.
  bool filled = false;
  int shownLevelId = 0;

  REFLECT(InstanceLevelPanel, BasePanel,
          FIELDS(itemContainer, swipeArea, mayDropPropList, levelItemList, levelNameText, levelDescText, instanceTitle,
                 changeToGrayMaterial, EnterLevelBtnCollider, vitalityConsumeText, limitCountTxt, advertButton),
          METHODS(EnterLevelOnClick, AdvertButtonClick, OnCloseButtonClick));
};

}  // namespace zenth
