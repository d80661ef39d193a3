#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// One of the nine levels of a chapter.
class StoryLevelItem final : public BaseItem {
 public:
  Ref<Text> levelText, levelIndexText, challengeCountText;
  Ref<Node> namePart, lockInformationTrans, unlockInformationTrans, unFinishSprite, finishSprite;
  int levelType = 1, difficulty = 1, LevelID = 1, chapterID = 1, challengeCount = 0, uiLevelID = 0;
  bool isSelect = false, isUnFinish = false;

  bool IsLock() const { return isLock; }
  void SetIsLock(bool value);
  void Init(int type, int difficult, int chapterId, int levelID, bool locked, bool unFinish);
  void Select(Node* selectEffect);
  void UnSelect();
  void OnItemClick() override;

 private:
  bool isLock = true;

  REFLECT(StoryLevelItem, BaseItem,
          FIELDS(levelText, levelIndexText, challengeCountText, namePart, lockInformationTrans, unlockInformationTrans,
                 unFinishSprite, finishSprite),
          METHODS(OnItemClick));
};

/// The lower part of the story level panel: the selected level's mecha-plan drop, its rewards, and the way in.
class StoryLevelInfoPart final : public Component {
 public:
  static inline Ref<StoryLevelInfoPart> Instance;

  Ref<Sprite> mechaCanGetItem;
  Ref<Sprite> mechaGetProgress;
  Ref<Text> mechaCanGetCountText, mechaGetProgressText, levelNameText;
  std::vector<Ref<Node>> mayDropPropList;
  int levelType = 1, difficulty = 1, LevelID = 1, chapterID = 1, uiLevelID = 0;

  void InitData(int type, int difficult, int chapterId, int levelID);
  void Refresh();
  void EnterLevelOnClick();

  void OnDestroy() override;

  REFLECT(StoryLevelInfoPart, Component,
          FIELDS(mechaCanGetItem, mechaGetProgress, mechaCanGetCountText, mechaGetProgressText, levelNameText,
                 mayDropPropList),
          METHODS(EnterLevelOnClick));
};

class DifficultSelect;

/// One difficulty button; its node is named with its difficulty number.
class DifficultItem final : public Component {
 public:
  Ref<DifficultSelect> difficultSelect;
  Ref<Node> select;
  Ref<Text> text;

  void SetSelectState(bool isselect);
  void SelectDifficult();
  int Difficulty() const;

  REFLECT(DifficultItem, Component, FIELDS(difficultSelect, select, text), METHODS(SelectDifficult));
};

/// The difficulties reached in the current chapter, the shown one marked.
class DifficultSelect final : public Component {
 public:
  std::vector<Ref<DifficultItem>> itemList;

  /// Shows the difficulties up to the reached one and marks `marked`.
  void Init(int marked);
  void Select(int difficultType);

  REFLECT(DifficultSelect, Component, FIELDS(itemList));
};

/// The nine levels of one story chapter at one difficulty, the selected one's information below them.
class StoryLevelPanel final : public BasePanel {
 public:
  static inline Ref<StoryLevelPanel> Instance;

  Ref<ScrollArea> scrollArea;
  Ref<StoryLevelInfoPart> infoPart;
  Ref<Node> selectEffect, advertButton;
  std::vector<Ref<StoryLevelItem>> levelItemList;
  Ref<DifficultSelect> difficultySelectPart;
  Ref<Text> chapterTitle;
  int levelType = 1, difficulty = 1, LevelID = 1, chapterID = 1, unlockLevelId = 1;

  void Init() override;
  void Show() override;
  void InitData(int type, int difficult, int chapterId);
  void SelectDifficult(int d);
  void SelectLevel(int levelId);
  void OnAdvertButtonClick();
  void OnCloseButtonClick();
  /// The entries pop in one after the other, all but the frontier's. The template may use it; the panel does not.
  void AnimPlay();

  void OnDestroy() override;

 private:
  Vec3 infoPartPos{0};
  /// The chapter and difficulty the entries were last filled for.
  int filledChapter = 0;

  REFLECT(StoryLevelPanel, BasePanel,
          FIELDS(scrollArea, infoPart, selectEffect, advertButton, levelItemList, difficultySelectPart, chapterTitle),
          METHODS(SelectLevel, OnAdvertButtonClick, OnCloseButtonClick, AnimPlay));
};

}  // namespace zenth
