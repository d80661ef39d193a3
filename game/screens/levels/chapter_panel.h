#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/screens/levels/challenge_level_panel.h"
#include "game/screens/levels/instance_item.h"
#include "game/screens/levels/level_rules.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One chapter of the story list.
class ChapterItem final : public BaseItem {
 public:
  Ref<Sprite> chapterSprite;
  Ref<Node> lockGO, enterGO;
  Ref<Text> chapterName;
  bool isLock = true;
  int levelType = 1, difficulty = 1, chapterId = 1;

  void Init(int type, int difficult, int chapterID, bool islock);
  /// An open chapter hands itself to the story level panel; a locked one says why not.
  void OnItemClick() override;

  REFLECT(ChapterItem, BaseItem, FIELDS(chapterSprite, lockGO, enterGO, chapterName), METHODS(OnItemClick));
};

/// The hub between the home screen and every kind of level: a tab per level type, each with its page of
/// entries. It owns the rule that opens the tabs after the story.
class ChapterPanel final : public BasePanel {
 public:
  static inline Ref<ChapterPanel> Instance;

  Ref<Node> storyPage, instancePage, bossPage, pvpPage;
  Ref<Node> instanceTip, pvpTip;
  Ref<Node> tabContainer, chapterItemContainer, instanceItemContainer, bossItemContainer;
  Ref<ScrollArea> chapterScroll, bossScroll;
  /// Says that more chapters lie to the right, until the list is scrolled to its end.
  Ref<Node> chapterMoreHint;
  Ref<Text> titickCountText, resetChallengeText;
  /// The arena tab's weekly score and the time to the next ticket.
  Ref<Text> pvpScoreText, titickRecoveryTime;
  bool isUpdateTitickRe = false;
  std::int64_t targetTimeStamp = 0;
  double curTimeStamp = 0, calTimeStamp = 0;
  Ref<Node> resetChallengeBtn, cannotResetChallengeBtn;
  std::vector<Ref<ChapterItem>> chapterItemList;
  std::vector<Ref<InstanceItem>> instanceItemList;
  std::vector<Ref<ChallengeLevelItem>> challengeLevelItemList;

  static bool IsUnLock(ChapterPanelType chapterPanelType);
  static bool ShowRedTip();
  static bool HaveInstanceLeftCountTip();
  static bool HavePvpTickTip();

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;
  ChapterPanelType CurChapterPanelType() const { return curChapterPanelType; }
  void SetCurChapterPanelType(ChapterPanelType type);
  void OnCloseButtonClick();
  void EnterPvpOnClick();
  /// The arena entry once the server's time is known: a ticket for a new run, none within a paid one.
  void EnterPvpAt(std::int64_t serverTime);
  /// The ticket countdown runs while the tickets are short, on the server's clock.
  void StartUpdateTitickRe();
  void Update() override;
  /// Builds the boss ladder's entries once and refreshes them after.
  void InitChallengePart();
  /// Spends one of today's resets to start the ladder again.
  void ResetChallenge();

  void OnDestroy() override;

 private:
  /// Builds the chapter entries once and sets their locks and difficulties from the profile.
  void FillChapterItems();
  /// A downloaded profile replaced the progress the entries were set from.
  void OnProfileReplaced();

  ChapterPanelType curChapterPanelType = ChapterPanelType::Story;
  std::map<ChapterPanelType, Ref<TabItem>> tabDict;

  REFLECT(ChapterPanel, BasePanel,
          FIELDS(storyPage, instancePage, bossPage, pvpPage, instanceTip, pvpTip, tabContainer, chapterItemContainer,
                 instanceItemContainer, bossItemContainer, chapterScroll, bossScroll, chapterMoreHint, titickCountText,
                 pvpScoreText,
                 titickRecoveryTime, resetChallengeText, resetChallengeBtn, cannotResetChallengeBtn),
          METHODS(ChangeTab, OnCloseButtonClick, EnterPvpOnClick, ResetChallenge));
};

}  // namespace zenth
