#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/widgets.h"
#include "game/online/pvp_records.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class Pool;

/// A place of the arena leaderboard.
class PvpRankPanelRankBoxItem final : public Component {
 public:
  std::shared_ptr<ScoreRankItemParam> item;
  Ref<Node> rankIndexText, nickNameText, scoreLevelText, scoreText, winCountText, iconSprite, bg;

  void SetData(std::shared_ptr<ScoreRankItemParam> data);

  REFLECT(PvpRankPanelRankBoxItem, Component,
          FIELDS(rankIndexText, nickNameText, scoreLevelText, scoreText, winCountText, iconSprite, bg));
};

/// The arena leaderboard's page, with the player's own place.
class PvpRankPanelRankBox final : public PanelBoxBase {
 public:
  static inline Ref<PvpRankPanelRankBox> Instance;

  std::optional<ScoreRankParam> scoreRankData;
  std::vector<Ref<PvpRankPanelRankBoxItem>> itemList;
  Ref<Node> container;
  Ref<ScrollArea> scoreArea;
  Ref<Node> rankIndexText, nickNameText, scoreText, scoreLevelText, winCount, iconSprite, scoreLevelIcon;
  /// Shown until the first list has come.
  Ref<Node> loadingText;

  void Init() override;
  void ShowBox() override;
  void RefreshScoreRank();
  void GetSelfScoreRank();
  void OnDestroy() override;
  /// The rows for a leaderboard answer.
  void ShowScoreRank(const ScoreRankParam& rank);
  void ShowSelfScoreRank(const SelfScoreRankDataParam& self);

 private:
  Ref<Pool> uiItemPool;

  REFLECT(PvpRankPanelRankBox, PanelBoxBase,
          FIELDS(container, scoreArea, rankIndexText, nickNameText, scoreText, scoreLevelText, winCount, iconSprite,
                 scoreLevelIcon, loadingText));
};

/// One band of places of the award table.
class PvpRankPanelAwardBoxItem final : public Component {
 public:
  int index = 0;
  Ref<Node> rankIndexText;
  std::vector<Ref<Node>> propIconList, awardCountTextList;

  void SetData(int id);

  REFLECT(PvpRankPanelAwardBoxItem, Component, FIELDS(index, rankIndexText, propIconList, awardCountTextList));
};

/// The weekly awards by place, shown only, with the player's place and level.
class PvpRankPanelAwardBox final : public PanelBoxBase {
 public:
  std::vector<Ref<PvpRankPanelAwardBoxItem>> itemList;
  Ref<Node> container, rankText, levelText, levelIcon;

  void ShowBox() override;
  void ShowSelfScoreRank(const SelfScoreRankDataParam& self);

  REFLECT(PvpRankPanelAwardBox, PanelBoxBase, FIELDS(container, rankText, levelText, levelIcon));
};

/// The arena's leaderboard window: the score leaderboard and the rank awards, reopening on the last page.
class PvpRankPanel final : public BasePanel {
 public:
  NESTED_ENUM(BoxType, Rank = 0, Award = 1, End = 2);

  std::map<BoxType, Ref<TabItem>> tabDict;
  std::vector<Ref<PanelBoxBase>> boxList;
  Ref<Node> tabItemContainer, boxContainer;

  void Init() override;
  void Show() override;
  void ChangeTab(int tabIndex) override;
  void OnCloseClick();
  void ShowSubBox(BoxType boxType);
  BoxType CurBoxType() const { return curBoxType; }

 private:
  BoxType curBoxType = BoxType::Rank;

  REFLECT(PvpRankPanel, BasePanel, FIELDS(tabItemContainer, boxContainer), METHODS(ChangeTab, OnCloseClick));
};

}  // namespace zenth
