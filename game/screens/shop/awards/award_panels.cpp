/*
 * Shows granted props on a shared award panel and sends a player who is short of a currency to the
 * place to get it. A caller grants first and then hands the list to ShowRewards, which stores it
 * on the panel before opening it; Show lays the list out in reused cells. The panel is left by
 * continuing or by watching a video for another reward, and each way closes it before running the
 * caller's callback.
 */
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/recharge/recharge_panel.h"
#include "game/screens/shop/vip/vip_panel.h"

#include <fmt/format.h>

#include "engine/host/prefs.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/platform_setting.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/shop/shop_common.h"
#include "game/ui/ui_effects.h"
#include "game/ui/widgets.h"

namespace zenth {

// The list must be set before the panel is shown, because Show reads it. Without a panel instance
// nothing is displayed, but props the caller has already granted stay granted.
void ShowRewards(std::vector<PropItemParam> items, PanelPopUpState menuState, PanelPopUpState battleState) {
  if (!SummonAwardPanel::Instance) return;
  SummonAwardPanel::Instance->SetData(std::move(items));
  ShowScenePanel(PanelType::SummonAwardPanel, InMenuScene() ? menuState : battleState);
}

using shop::SetShown;

void LayOutAwardCells(Node* container, const std::vector<Ref<AwardCellItem>>& cells,
                      const std::vector<PropItemParam>& items) {
  const std::vector<Node*> visible = shop::PlaceCells(
      container, cells, items.size(), [&](AwardCellItem& cell, std::size_t i) { cell.InitData(items[i]); });
  // Cells past the end of the list would otherwise keep the item of an earlier, longer showing.
  for (std::size_t i = items.size(); i < cells.size(); ++i) {
    if (cells[i]) cells[i]->itemData.reset();
  }
  if (visible.empty()) return;
  const AwardLayout layout = AwardLayoutOf(static_cast<int>(visible.size()));
  if (Grid* grid = container ? container->GetComponent<Grid>() : nullptr) {
    if (layout.singleRow) {
      grid->arrangement = Grid::Arrangement::Horizontal;
      grid->GridWidthNum = grid->EachPageItemWidthNum = grid->EachPageItemNum = 0;
      grid->IsInOrder = grid->IsMiddleInOrder = true;
      grid->cellWidth = 310;
      // The row is centred from where its first cell stands: that cell starts from the middle, not from where the
      // last showing (a grid of many) left it.
      visible[0]->SetLocalPosition(Vec3(0));
    } else {
      grid->arrangement = Grid::Arrangement::Grid;
      grid->GridWidthNum = grid->EachPageItemWidthNum = grid->EachPageItemNum = 5;
      grid->IsMiddleInOrder = true;
      // A grid grows from its first cell: that cell goes where the rows come out centred on the container.
      const int columns = std::min<int>(5, static_cast<int>(visible.size()));
      // Rounds up: 7 cells give 5 columns and 2 rows, so the first cell goes to x = -2 cell widths
      // and y = half a cell height less 40.
      const int rows = (static_cast<int>(visible.size()) + 4) / 5;
      // The rows sit a little low, clear of the title.
      visible[0]->SetLocalPosition(
          Vec3(-float(columns - 1) * grid->cellWidth / 2, float(rows - 1) * grid->cellHeight / 2 - 40, 0));
    }
    // Comes after the fields and the first cell's position are set, as the arrangement is built
    // from them.
    grid->ApplySortEffect();
  }
  // The cells pop in one after another: each waits at scale 0, grows to twice its final scale and
  // bounces back. Cell 3 starts at 0.3 s, peaks at 0.45 s and settles at 0.85 s.
  for (std::size_t i = 0; i < visible.size(); ++i) {
    Node* slot = visible[i];
    slot->SetLocalScale(Vec3(0));
    const float scale = layout.scale;
    Tween::Scale(slot, 2 * scale, 0.15f)
        .SetEase(Ease::OutCirc)
        .SetDelay(static_cast<float>(i) * 0.1f)
        .OnComplete([slot, scale] { Tween::Scale(slot, scale, 0.4f).SetEase(Ease::OutBounce); });
  }
}

// ---- Cells

void AwardCellItem::InitData(std::optional<PropItemParam> item) {
  // An empty item clears the stored data and hides the cell; its icon and texts keep their old
  // values, unseen while the node is inactive.
  itemData = item;
  node()->SetActive(item.has_value());
  if (!item) return;
  if (iconSprite) iconSprite->SetSprite(PropData::Instance().GetIconName(item->propId));
  if (countText) countText->SetText(std::to_string(item->count));
  if (propName) propName->SetText(PropData::Instance().GetName(item->propId));
}

// ---- SummonAwardPanel

void SummonAwardPanel::Init() {
  BasePanel::Init();
  Instance = this;
  // The cells are collected once here, and each later showing fills the same ones again.
  itemList = shop::ItemsBelow<AwardCellItem>(awardContainer.get());
}

void SummonAwardPanel::Show() {
  BasePanel::Show();
  if (UIParticleController::Existing()) {
    UIParticleController::Instance().PlayEffect(UIParticleType::AwardPropText, titleTrans.get(), true, false);
  }
  AudioManager::Instance().PlaySound("GetAward");
  ShowData();
  SetAdInfo();
}

void SummonAwardPanel::ShowData() {
  if (!dataList) {
    UDebug::LogError("null data list");
    return;
  }
  LayOutAwardCells(awardContainer.get(), itemList, *dataList);
}

void SummonAwardPanel::SetAdInfo() {
  // An offer needs both a callback and a remaining count. The plain continue control and the
  // advert part exclude each other, so exactly one of them is meant to show.
  const bool offer = static_cast<bool>(adSuccessCallBack) && adTimes > 0;
  SetShown(screenContinue.get(), !offer);
  SetShown(adPart.get(), offer);
  if (offer && adTimesText) adTimesText->SetText(fmt::format("今日再抽一次还剩{}次", adTimes));
}

void SummonAwardPanel::Hide() {
  BasePanel::Hide();
  // A panel closed early may still have cells popping in, so their running tweens are completed
  // here.
  for (const Ref<AwardCellItem>& item : itemList) {
    if (item) Tweens::Complete(static_cast<const Object*>(item->node()));
  }
}

void SummonAwardPanel::ContinueOnClick() {
  // With the list dropped, ShowData logs an error instead of showing the old props if the panel is
  // opened again without new data.
  dataList.reset();
  HideTopPanel();
  if (InMenuScene() && !BuildSetting::Instance().HideAllPayAndGift && VipPanel::Instance) {
    VipPanel::Instance->CheckAndShowVipChange();
  }
  // Copied and cleared before the call, so that a callback which sets up a further showing can
  // store its own continueCallBack without losing it.
  const Action callback = continueCallBack;
  continueCallBack = {};
  callback();
  adTimes = 0;
  adSuccessCallBack = {};
  const BuildSetting& build = BuildSetting::Instance();
  if (build.IsAdVersion && build.adChannel == AdChannelsType::OPPO) {
    AdvertData& advert = AdvertData::Instance();
    if (AdvertData::CountVisit(advert.advertData.summonAwardSuccessCount, 3)) {
      ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::SummonAwardSuccessVideo);
      CollectInfoEvent::SendEvent(CollectEventType::AD_SummonAwardSuccessVideo, {"State", "弹出"});
    }
    // The visit counter is part of the advert document, so it is saved whether or not a video was
    // due this time.
    advert.SaveData();
  }
  // A 1 left by an earlier run is cleared at launch; here it means the exit dialog's reward was shown.
  if (Prefs::GetInt("Exit", 0) == 1) {
    // Reset before leaving, so one exit reward leads to one exit.
    Prefs::SetInt("Exit", 0);
    PlatformSetting::Instance().ExitGame();
  }
}

void SummonAwardPanel::AdDoubleAwardOnClick() {
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::SummonDoubleAward,
                                           [self = Ref<SummonAwardPanel>(this)](bool success) {
                                             if (self) self->AdSuccess(success);
                                           });
}

void SummonAwardPanel::AdSuccess(bool success) {
  // A video that was not watched through leaves the panel open with its offer intact, so the
  // player can try again or continue.
  if (!success) return;
  // Closing comes first: if the callback shows new rewards, a later HideTopPanel would close that
  // new panel instead.
  HideTopPanel();
  const Action callback = adSuccessCallBack;
  adSuccessCallBack = {};
  adTimes = 0;
  callback();
  // The old offer was cleared before the callback, so this shows whatever new offer the callback
  // has set, or the plain continue control if there is none.
  SetAdInfo();
}

// ---- NotEnoughMoneyPanel

void NotEnoughMoneyPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void NotEnoughMoneyPanel::SetData(ReChargeBoxType type) {
  rechargeType = type;
  // With payments hidden, the texts change and the buy button disappears, leaving the panel as a
  // plain notice.
  const bool hide = BuildSetting::Instance().HideAllPayAndGift;
  const ShortageTexts texts = ShortageTextsOf(type, hide);
  if (tipText) tipText->SetText(texts.message);
  if (btnText) btnText->SetText(texts.button);
  SetShown(buyBtn.get(), !hide);
  if (type == ReChargeBoxType::Jewel) CollectInfoEvent::SendEvent(CollectEventType::Buy_LessDiamond);
}

// Call this after SetData, which overwrites the same text.
void NotEnoughMoneyPanel::SetTipText(std::string text) {
  if (tipText) tipText->SetText(text);
}

void NotEnoughMoneyPanel::OnBuyButtonClick() {
  // The notice closes in every case, even when payments are hidden and no other panel follows.
  HideTopPanel();
  if (BuildSetting::Instance().HideAllPayAndGift) return;
  switch (rechargeType) {
    case ReChargeBoxType::Jewel:
    case ReChargeBoxType::Coin:
      // The tab is chosen before the panel is shown, so that it opens on the currency that ran
      // short.
      if (ReChargePanel::Instance) ReChargePanel::Instance->SetCurBoxType(rechargeType);
      ShowScenePanel(PanelType::ReChargePanel, PanelPopUpState::Tip);
      break;
    case ReChargeBoxType::ZentharToken:
      ShowScenePanel(PanelType::ChapterPanel, PanelPopUpState::UnPopUp);
      // Unlike the recharge case, the tab is switched after the panel is shown.
      if (ChapterPanel::Instance) ChapterPanel::Instance->ChangeTab(2);
      break;
    case ReChargeBoxType::End:
      break;
  }
}

void NotEnoughMoneyPanel::OnCloseButtonClick() { HideTopPanel(); }

}  // namespace zenth
