#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/widgets.h"
#include "game/online/board_records.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class Pool;

class RankPanel;

/// One place of a leaderboard.
class RankPanelItem final : public Component {
 public:
  Ref<Node> bg, icon, rankText, nickNameText, scoreText;
  std::shared_ptr<RankItemDataParam> itemData;
  int rankIndex = 1;

  void SetData(int rank, std::shared_ptr<RankItemDataParam> data);

  REFLECT(RankPanelItem, Component, FIELDS(bg, icon, rankText, nickNameText, scoreText, rankIndex));
};

/// A sub-tab of a leaderboard page: it switches its pair of looks against its sibling's and shows its kind.
class ChildTabItem final : public Component {
 public:
  Ref<Node> selectIcon, unSelectIcon, anotherSelectIcon, anotherUnSelectIcon;
  RankType rankType = RankType::pvpRank;
  Ref<RankPanel> rankPanel;

  void OnTabItemClick();

  REFLECT(ChildTabItem, Component,
          FIELDS(selectIcon, unSelectIcon, anotherSelectIcon, anotherUnSelectIcon, rankType, rankPanel),
          METHODS(OnTabItemClick));
};

/// The leaderboards: arena, fight value and treasure, each with its list, the champion, the player's own place and
/// the day's worship reward.
class RankPanel final : public BasePanel {
 public:
  NESTED_ENUM(RankPanelType, Arena = 0, FightValue = 1, Treasure = 2);
  static inline Ref<RankPanel> Instance;

  Ref<Node> arenaPage, fightValuePage, treasurePage, itemContainer;
  Ref<ScrollArea> scrollArea;
  Ref<GetButton> worshipBtn;
  Ref<Node> selfNickNameText, selfRankText, selfScoreText, championNickNameText, championVipText, championIcon,
      selfIcon, championGo;
  Ref<Node> tabContainer;
  std::map<RankPanelType, Ref<TabItem>> tabDict;
  std::vector<Ref<RankPanelItem>> itemList;
  float startY = 195, lenY = 123;
  RankType curRankType = RankType::pvpRank;

  void Init() override;
  void Show() override;
  void ChangeTab(int tabIndex) override;
  void OnDestroy() override;

  void UpdateScrollable(RankType type);
  void SetRankData(RankType type);
  void SetRankListData(const RecordList<RankItemDataParam>& list);
  void SetChampionData(const RankItemDataParam& entry);
  void SetSelfRankScore();
  void OnWorshipButtonClick();
  /// The worship once the server's time is known; a second answer of the same day grants nothing.
  void Worship(std::int64_t serverSeconds);
  void OnBackButtonClick();
  /// The home screen's dot: a worship still open today.
  static bool CanWorship();

  RankPanelType curRankPanelType() const { return curPanelType; }
  void SetCurRankPanelType(RankPanelType type);

 private:
  RankPanelType curPanelType = RankPanelType::Arena;
  Ref<Pool> uiItemPool;

  REFLECT(RankPanel, BasePanel,
          FIELDS(arenaPage, fightValuePage, treasurePage, itemContainer, scrollArea, worshipBtn, selfNickNameText,
                 selfRankText, selfScoreText, championNickNameText, championVipText, championIcon, selfIcon, championGo,
                 tabContainer, startY, lenY),
          METHODS(ChangeTab, OnWorshipButtonClick, OnBackButtonClick));
};

}  // namespace zenth
