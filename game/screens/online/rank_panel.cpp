/*
 * Fills one shared list with whichever leaderboard is chosen, along with its champion, the
 * player's own place and the daily worship. Control runs from ChangeTab or a sub-tab's click
 * through UpdateScrollable to SetRankData, which requests the list and hands it to
 * SetRankListData. curRankType ties the parts together: it is set before a request goes out,
 * answers are compared with it, and it picks the worship stamp and award. Init has to come before
 * the first tab change, because it builds the tab table and the row pool and gives the sub-tabs
 * their panel.
 */
#include "game/screens/online/rank_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/pool/pool.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/board_rules.h"
#include "game/online/online_tables.h"
#include "game/online/player_net_client.h"
#include "game/online/rank_net_client.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/online/online_screens.h"
#include "game/screens/shop/awards/award_panels.h"

namespace zenth {
namespace {

using namespace online_screens;

std::int64_t Now() { return static_cast<std::int64_t>(Clock::UnixSeconds()); }

// A score is a float of any size; the text holds what a 64-bit count can.
std::string Number(double value) {
  // The clamp keeps the cast defined, as 9.2e18 lies just under the 64-bit limit of about 9.22e18.
  // Fractions are cut toward zero, so 1234.9 reads "1234" and -0.5 reads "0".
  return fmt::format("{}", static_cast<std::int64_t>(std::trunc(std::clamp(value, -9.2e18, 9.2e18))));
}

}  // namespace

// ---- A row and a sub-tab

void RankPanelItem::SetData(int rank, std::shared_ptr<RankItemDataParam> data) {
  rankIndex = rank;
  itemData = std::move(data);
  // With a null entry the row takes the new rank and drops its old data, but its texts and
  // pictures stay as they were.
  if (!itemData) return;
  SetText(nickNameText.get(), itemData->nickName);
  SetText(scoreText.get(), Number(itemData->score));
  // Places 1 to 3 have a background of their own and the rest share the fourth: rank 2 gives
  // "paiwei-2", rank 57 gives "paiwei-4".
  SetSprite(bg.get(), fmt::format("paiwei-{}", std::min(rank, 4)));
  SetText(rankText.get(), std::to_string(rank));
  SetSprite(icon.get(), PlayerIconData::Instance().GetUIIconName(itemData->iconId));
}

// One click settles the looks of both sub-tabs, since this one also sets its sibling's two icons;
// the sibling gets no call. The list follows only if RankPanel::Init has filled in rankPanel.
void ChildTabItem::OnTabItemClick() {
  SetActive(selectIcon.get(), true);
  SetActive(unSelectIcon.get(), false);
  SetActive(anotherSelectIcon.get(), false);
  SetActive(anotherUnSelectIcon.get(), true);
  if (rankPanel) rankPanel->UpdateScrollable(rankType);
}

// ---- The panel

void RankPanel::Init() {
  Instance = this;
  BasePanel::Init();
  tabDict = BindTabs<RankPanelType>(tabContainer.get(), this, 3);
  for (Node* page : {arenaPage.get(), fightValuePage.get(), treasurePage.get()}) {
    if (!page) continue;
    for (ChildTabItem* tab : page->GetComponentsInChildren<ChildTabItem>(true)) tab->rankPanel = this;
  }
  // This marks the tab without loading anything; the first list is requested by Show through
  // ChangeTab.
  curPanelType = RankPanelType::Arena;
  if (tabDict.contains(curPanelType)) tabDict[curPanelType]->SetTabState(true);
  uiItemPool = UIItemPool(node(), "RankPanelItem", "UI/Item/RankPanelItem");
  // The player's own scores wait for the login: they go out now if it is done, else from the queue
  // that runs after it. Without a client nothing is sent or queued.
  if (Ref<PlayerNetClient> client = PlayerNetClient::Existing(); client && client->isLogin) {
    SetSelfRankScore();
  } else if (client) {
    client->LoginFinishToDoQueue.push_back([] {
      // The queued call captures no panel and looks Instance up when it runs, so a panel destroyed
      // before the login finishes is skipped.
      if (RankPanel::Instance) RankPanel::Instance->SetSelfRankScore();
    });
  }
}

void RankPanel::OnDestroy() {
  // Instance is cleared only while it still points here, so destroying an old panel does not
  // unregister a newer one.
  if (Instance.get() == this) Instance = nullptr;
}

void RankPanel::SetSelfRankScore() { RankNetClient::Instance().DelayUpdateRankValue({}); }

void RankPanel::Show() {
  BasePanel::Show();
  SetText(selfNickNameText.get(), PlayerData::Instance().playerInfo().nickName);
  // Each opening goes back to the arena page and requests its list again, whatever tab was left
  // open.
  ChangeTab(ToInt(RankPanelType::Arena));
}

// The old tab is switched off before the new one is switched on; with the same type twice, that
// order leaves it marked.
void RankPanel::SetCurRankPanelType(RankPanelType type) {
  if (tabDict.contains(curPanelType)) tabDict[curPanelType]->SetTabState(false);
  curPanelType = type;
  if (tabDict.contains(type)) tabDict[type]->SetTabState(true);
}

void RankPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  const auto type = static_cast<RankPanelType>(tabIndex);
  SetCurRankPanelType(type);
  SetActive(arenaPage.get(), type == RankPanelType::Arena);
  SetActive(fightValuePage.get(), type == RankPanelType::FightValue);
  SetActive(treasurePage.get(), type == RankPanelType::Treasure);
  // Every page opens on its first kind, with that sub-tab marked.
  Node* page = type == RankPanelType::Arena        ? arenaPage.get()
               : type == RankPanelType::FightValue ? fightValuePage.get()
                                                   : treasurePage.get();
  // Stays null when the page is missing or has no sub-tabs; the cases below then load a fixed kind
  // themselves.
  ChildTabItem* first = nullptr;
  if (page) {
    for (ChildTabItem* tab : page->GetComponentsInChildren<ChildTabItem>(true)) {
      if (!first) first = tab;
    }
  }
  switch (type) {
    case RankPanelType::Arena:
      UpdateScrollable(RankType::pvpRank);
      CollectInfoEvent::SendEvent(CollectEventType::Ui_Pvp, std::vector<std::string>{});
      break;
    case RankPanelType::FightValue:
      if (first) {
        // The click both marks the sub-tab and loads the list of its own rankType, so calling
        // UpdateScrollable here as well would request the list twice.
        first->OnTabItemClick();
      } else {
        UpdateScrollable(RankType::fightTotal);
      }
      CollectInfoEvent::SendEvent(CollectEventType::Ui_PowerRank, std::vector<std::string>{});
      break;
    case RankPanelType::Treasure:
      if (first) {
        first->OnTabItemClick();
      } else {
        UpdateScrollable(RankType::jewelTotal);
      }
      CollectInfoEvent::SendEvent(CollectEventType::Ui_RichRank, std::vector<std::string>{});
      break;
  }
}

void RankPanel::UpdateScrollable(RankType type) {
  Log::Info("{}", EnumName(type));
  SetRankData(type);
}

void RankPanel::SetRankData(RankType type) {
  // Set before the request, so that an answer which comes back at once already passes the
  // comparison in the callback.
  curRankType = type;
  RankJsonData::Instance().GetTopRankData(type, [self = Ref<RankPanel>(this), type](const auto& list) {
    // An answer for a board the player has since left is dropped. If fightTotal is chosen while
    // pvpRank is loading, the late arena list fails this test and does not overwrite the new rows.
    if (!self || self->curRankType != type) return;
    self->SetRankListData(list);
    // The arena takes the player's place and score from the list itself; the other boards ask for
    // the rank separately and read the score from the local profile.
    if (type != RankType::pvpRank) return;
    const std::string& me = PlayerData::Instance().userId;
    // These defaults, "not on the board" and zero, stay when the player's id is not in the list. A
    // match at index 0 shows as place 1.
    std::string rank = "未上榜", score = "0";
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] && list[i]->userId == me) {
        rank = std::to_string(i + 1);
        score = Number(list[i]->score);
      }
    }
    SetText(self->selfRankText.get(), rank);
    SetText(self->selfScoreText.get(), score);
  });
  if (type != RankType::pvpRank) {
    RankNetClient::Instance().GetSelfRank(type, [self = Ref<RankPanel>(this), type](int rank) {
      if (self && self->curRankType == type) SetText(self->selfRankText.get(), board_rules::SelfRankText(rank));
    });
  }
  const PlayerData& profile = PlayerData::Instance();
  const PlayerInfoParam& info = profile.playerInfo();
  // pvpRank falls to the default on purpose of order: its score is written by the list's callback
  // above, not from the profile.
  switch (type) {
    case RankType::fightTotal:
      SetText(selfScoreText.get(), Number(info.rankFightTotal));
      break;
    case RankType::fightMecha:
      SetText(selfScoreText.get(), Number(info.rankFightMecha));
      break;
    case RankType::jewelTotal:
      SetText(selfScoreText.get(), std::to_string(profile.Jewel()));
      break;
    case RankType::jewelWeakly:
      SetText(selfScoreText.get(), std::to_string(info.rankJewelWeakly));
      break;
    default:
      break;
  }
  SetSprite(selfIcon.get(), PlayerIconData::Instance().GetUIIconName(info.playerIconId));
}

void RankPanel::SetRankListData(const RecordList<RankItemDataParam>& list) {
  RebuildRows(uiItemPool.get(), "RankPanelItem", itemContainer.get(), node(), itemList, list.size(), Vec3(0, startY, 0),
              lenY, [&](RankPanelItem& item, size_t i) { item.SetData(static_cast<int>(i) + 1, list[i]); });
  // The content is two rows longer than the list: ten entries at the default lenY of 123 give 12 *
  // 123 = 1476.
  if (scrollArea) scrollArea->SetContentLength(lenY * static_cast<float>(list.size() + 2));
  // A board of fewer than two shows no champion rather than the last board's; the worship button keeps its state.
  SetActive(championGo.get(), list.size() >= 2);
  if (list.size() >= 2 && list[0]) SetChampionData(*list[0]);
}

void RankPanel::SetChampionData(const RankItemDataParam& entry) {
  SetSprite(championIcon.get(), PlayerIconData::Instance().GetUIIconName(entry.iconId));
  SetText(championNickNameText.get(), entry.nickName);
  SetText(championVipText.get(), fmt::format("VIP{}", entry.vipLevel));
  // The worship button keeps its state until the time arrives. The stamp is then looked up by the
  // board shown at that moment, which may differ from the one that asked.
  PlayerNetClient::Instance().GetCurTime([self = Ref<RankPanel>(this)](DateTime now) {
    if (!self || !self->worshipBtn) return;
    const int stamp = RankJsonData::Instance().rankJsonData.worshipTimeStamp[ToInt(self->curRankType)];
    self->worshipBtn->SetState(board_rules::WorshipOpen(stamp, now.ToUnix()) ? GetButton::StateType::CanGet
                                                                             : GetButton::StateType::UnFinish);
  });
}

void RankPanel::OnWorshipButtonClick() {
  // Nothing is stamped or granted until the time has arrived; the work itself is done in Worship.
  PlayerNetClient::Instance().GetTimeStamp([self = Ref<RankPanel>(this)](int64_t seconds) {
    if (self) self->Worship(seconds);
  });
}

void RankPanel::Worship(std::int64_t serverSeconds) {
  RankJsonData& cache = RankJsonData::Instance();
  // A reference into the cached record, so the assignment below is what SaveData writes. Each
  // board has its own stamp, picked by the number of its kind.
  int& stamp = cache.rankJsonData.worshipTimeStamp[ToInt(curRankType)];
  // A second tap's answer, or one for a button left open, finds the day's worship done.
  if (!board_rules::WorshipOpen(stamp, Now())) return;
  // Stamped and saved before the grant, so that the day's worship is already recorded when the
  // reward is handed out.
  stamp = static_cast<int>(serverSeconds);
  cache.SaveData();
  // Award lists are numbered one above the kind's value: kind 0 reads list 1.
  const std::vector<PropItemParam> items = RankAwardData::Instance().GetAwardItemList(ToInt(curRankType) + 1);
  PlayerData::Instance().Grant(items);
  // Reloaded after the grant, because the jewel board's own score is read from the profile that
  // the reward may just have changed.
  SetRankData(curRankType);
  // SetChampionData sets this button too, but it is not reached on a board of fewer than two
  // entries, so the button is closed here directly.
  if (worshipBtn) worshipBtn->SetState(GetButton::StateType::UnFinish);
  CollectInfoEvent::SendEvent(CollectEventType::Worship, {"State", std::string(EnumName(curRankType))});
  ShowRewards(items, PanelPopUpState::TopSide, PanelPopUpState::TopSide);
}

void RankPanel::OnBackButtonClick() { HideTopPanel(); }

bool RankPanel::CanWorship() {
  // Works from the stored stamps of the boards and the current time, so it can be asked without an
  // open panel.
  return board_rules::CanWorship(RankJsonData::Instance().rankJsonData.worshipTimeStamp, Now());
}

}  // namespace zenth
