/*
 * Shows the arena's leaderboard and its award table as two pages of one window. PvpRankPanel pairs
 * tabs and pages by their position among the children and opens one page at a time through
 * ShowBox. A page fills in what is known locally at once, then asks the net client for the rest
 * and completes itself in a callback. The leaderboard is held for a while between requests, but
 * the player's own place is asked for at each opening.
 */
#include "game/screens/online/pvp_rank_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/pool/pool.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/arena_rules.h"
#include "game/online/online_tables.h"
#include "game/online/pvp_net_client.h"
#include "game/screens/online/online_screens.h"

namespace zenth {
namespace {

using namespace online_screens;

constexpr float kRowStep = 126;
// How long, in seconds past its own time stamp, a leaderboard answer is used before another is
// requested.
constexpr int kHeldSeconds = 120;

const PvpDataParam& RunRecord() {
  // The blank record is const and handed out as const, so it can be shared without being cleared.
  static const PvpDataParam blank;
  const auto& run = PvpRecords::Instance().pvpData;
  return run ? *run : blank;
}

}  // namespace

// ---- The leaderboard page

void PvpRankPanelRankBoxItem::SetData(std::shared_ptr<ScoreRankItemParam> data) {
  item = std::move(data);
  if (!item) return;
  SetText(rankIndexText.get(), std::to_string(item->index));
  SetText(nickNameText.get(), item->nickName);
  SetText(scoreLevelText.get(), PvpScoreLevelData::Instance().GetLevelName(item->scoreLevel));
  SetText(scoreText.get(), arena_rules::GeneralNumber(item->score));
  SetText(winCountText.get(), fmt::format("{}胜", item->winCount));
  SetSprite(bg.get(), arena_rules::RankRowSprite(item->index));
  SetSprite(iconSprite.get(), PlayerIconData::Instance().GetUIIconName(item->iconId));
}

void PvpRankPanelRankBox::Init() {
  Instance = this;
  // ShowBox calls Init again at each opening, so the pool is made once and then kept.
  if (uiItemPool) return;
  uiItemPool = UIItemPool(node(), "PvpRankPanelRankBoxItem", "UI/Item/PvpRankPanelRankBoxItem");
}

void PvpRankPanelRankBox::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void PvpRankPanelRankBox::ShowBox() {
  PanelBoxBase::ShowBox();
  // The pool must exist before the leaderboard is requested, since ShowScoreRank builds its rows
  // from it.
  Init();
  RefreshScoreRank();
  GetSelfScoreRank();
  SetSprite(iconSprite.get(),
            PlayerIconData::Instance().GetUIIconName(PlayerData::Instance().playerInfo().playerIconId));
  SetText(nickNameText.get(), PlayerData::Instance().playerInfo().nickName);
  // Read after the request, so an answer that has already arrived keeps the loading text hidden.
  SetActive(loadingText.get(), !scoreRankData);
}

void PvpRankPanelRankBox::RefreshScoreRank() {
  const auto now = static_cast<std::int64_t>(Clock::UnixSeconds());
  // With a time stamp of 1000, the held list serves up to 1119 and a new one is requested from
  // 1120. The rows already built stay as they are in the meantime.
  if (scoreRankData && now < scoreRankData->refreshTimeStamp + kHeldSeconds) return;
  PvpNetClient::Instance().GetScoreTopRank([self = Ref<PvpRankPanelRankBox>(this)](const ScoreRankParam& rank) {
    if (self) self->ShowScoreRank(rank);
  });
}

void PvpRankPanelRankBox::ShowScoreRank(const ScoreRankParam& rank) {
  Log::Info("GetScoreTopRank");
  scoreRankData = rank;
  SetActive(loadingText.get(), false);
  // Sorts the panel's own copy by place. Missing entries count as place 0 and so come first, and
  // equal places keep the order they came in.
  std::ranges::stable_sort(scoreRankData->dataList,
                           [](const auto& a, const auto& b) { return (a ? a->index : 0) < (b ? b->index : 0); });
  const auto& entries = scoreRankData->dataList;
  RebuildRows(uiItemPool.get(), "PvpRankPanelRankBoxItem", container.get(), node(), itemList, entries.size(),
              Vec3(105, 155, 0), kRowStep, [&](PvpRankPanelRankBoxItem& item, size_t i) { item.SetData(entries[i]); });
  // One step more than the rows need is left as room at the end: ten rows give 10 * 126 + 126 =
  // 1386.
  if (scoreArea) scoreArea->SetContentLength(kRowStep * static_cast<float>(itemList.size()) + kRowStep);
}

void PvpRankPanelRankBox::GetSelfScoreRank() {
  PvpNetClient::Instance().GetSelfScoreRank([self = Ref<PvpRankPanelRankBox>(this)](const SelfScoreRankDataParam& s) {
    if (self) self->ShowSelfScoreRank(s);
  });
}

void PvpRankPanelRankBox::ShowSelfScoreRank(const SelfScoreRankDataParam& self) {
  // A score of 0 or less is shown as unranked, whatever place the answer carries.
  SetText(rankIndexText.get(), self.score <= 0 ? "未上榜" : arena_rules::SelfPlaceText(self, true));
  const PvpScoreLevelData& levels = PvpScoreLevelData::Instance();
  SetText(scoreLevelText.get(), levels.GetLevelName(self.scoreLevel));
  SetSprite(scoreLevelIcon.get(), levels.GetIconName(self.scoreLevel));
  SetText(nickNameText.get(), PlayerData::Instance().playerInfo().nickName);
  SetText(scoreText.get(), std::to_string(self.score));
  // The wins come from the current run's record, not from the leaderboard answer.
  SetText(winCount.get(), fmt::format("{}胜", RunRecord().winCount));
}

// ---- The award page

void PvpRankPanelAwardBoxItem::SetData(int id) {
  index = id;
  const PvpRankAwardData& table = PvpRankAwardData::Instance();
  SetText(rankIndexText.get(), table.GetName(id));
  const std::vector<int> props = table.GetPropId(id);
  const std::vector<int> counts = table.GetCount(id);
  // The template's slots set the limit. With three slots and two awards the third is hidden, and
  // awards beyond the last slot are not shown.
  for (size_t i = 0; i < propIconList.size(); ++i) {
    const bool has = i < props.size();
    SetActive(propIconList[i].get(), has);
    // The icon and count lists are filled separately in the template and may differ in length, so
    // the count's index is checked on its own.
    if (i < awardCountTextList.size()) SetActive(awardCountTextList[i].get(), has);
    if (!has) continue;
    SetSprite(propIconList[i].get(), PropData::Instance().GetIconName(props[i]));
    if (i < awardCountTextList.size())
      SetText(awardCountTextList[i].get(), i < counts.size() ? std::to_string(counts[i]) : "");
  }
}

void PvpRankPanelAwardBox::ShowBox() {
  PanelBoxBase::ShowBox();
  // The rows are part of the template and are gathered at the first opening; children without the
  // row component are passed over.
  if (itemList.empty() && container) {
    for (int i = 0; i < container->ChildCount(); ++i)
      if (auto* row = container->Child(i)->GetComponent<PvpRankPanelAwardBoxItem>()) itemList.push_back(row);
  }
  const int rows = PvpRankAwardData::Instance().GetDataRow();
  // Table ids start at 1 and the list at 0, so id 1 fills itemList[0]. The shorter of the two ends
  // the loop: six table rows with five items fill ids 1 to 5.
  for (int id = 1; id <= rows && id <= static_cast<int>(itemList.size()); ++id)
    if (itemList[id - 1]) itemList[id - 1]->SetData(id);
  const int level = PvpRecords::Instance().pvpWeeklyData().scoreLevel;
  SetText(levelText.get(), PvpScoreLevelData::Instance().GetLevelName(level));
  SetSprite(levelIcon.get(), PvpScoreLevelData::Instance().GetIconName(level));
  PvpNetClient::Instance().GetSelfScoreRank([self = Ref<PvpRankPanelAwardBox>(this)](const SelfScoreRankDataParam& s) {
    if (self) self->ShowSelfScoreRank(s);
  });
}

void PvpRankPanelAwardBox::ShowSelfScoreRank(const SelfScoreRankDataParam& self) {
  SetText(rankText.get(), arena_rules::SelfPlaceText(self, false));
  // The level is read again from the weekly record, which may have changed since ShowBox, and not
  // from the answer, as the leaderboard page does.
  const int level = PvpRecords::Instance().pvpWeeklyData().scoreLevel;
  const PvpScoreLevelData& levels = PvpScoreLevelData::Instance();
  SetText(levelText.get(), levels.GetLevelName(level));
  SetSprite(levelIcon.get(), levels.GetIconName(level));
}

// ---- The window

void PvpRankPanel::Init() {
  BasePanel::Init();
  boxList.clear();
  // Tabs and pages must stand in their containers in the order of BoxType, as child i is taken for
  // type i.
  for (int i = 0; i < ToInt(BoxType::End); ++i) {
    const auto type = static_cast<BoxType>(i);
    if (tabItemContainer && i < tabItemContainer->ChildCount()) {
      if (auto* tab = tabItemContainer->Child(i)->GetComponent<TabItem>()) {
        tab->SetTabIndex(i, this);
        tab->SetTabState(type == curBoxType);
        tabDict[type] = tab;
      }
    }
    PanelBoxBase* box = nullptr;
    if (boxContainer && i < boxContainer->ChildCount()) {
      box = boxContainer->Child(i)->GetComponent<PanelBoxBase>();
      // Every page found starts hidden; Show then opens the current one.
      if (box) box->node()->SetActive(false);
    }
    // A missing page is stored as null so that the later ones keep their positions, which
    // ShowSubBox compares with the BoxType.
    boxList.push_back(box);
  }
}

void PvpRankPanel::Show() {
  BasePanel::Show();
  ShowSubBox(curBoxType);
}

void PvpRankPanel::ChangeTab(int tabIndex) {
  const auto type = static_cast<BoxType>(tabIndex);
  // Choosing the open tab again does nothing, so it does not reload the page.
  if (type == curBoxType) return;
  // Looked up with contains first, because operator[] on a map would add an empty entry for a
  // missing tab.
  if (tabDict.contains(curBoxType) && tabDict[curBoxType]) tabDict[curBoxType]->SetTabState(false);
  curBoxType = type;
  if (tabDict.contains(type) && tabDict[type]) tabDict[type]->SetTabState(true);
  // The current type has already been changed, so a later Show opens this page as well.
  ShowSubBox(curBoxType);
}

void PvpRankPanel::ShowSubBox(BoxType boxType) {
  for (size_t i = 0; i < boxList.size(); ++i) {
    if (!boxList[i]) continue;
    if (static_cast<int>(i) == ToInt(boxType)) {
      boxList[i]->ShowBox();
    } else {
      boxList[i]->HideBox();
    }
  }
}

void PvpRankPanel::OnCloseClick() { HideTopPanel(); }

}  // namespace zenth
