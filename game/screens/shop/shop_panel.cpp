/*
 * Runs the shop window, its summon page and the dialog that sells summon tickets. A summon is paid
 * with tickets or a free advert draw, then goes through `DrawAndGrant`, which moves the stored
 * cycle position and grants the items, before the reward panel shows them. Too few tickets lead to
 * the purchase dialog instead, which takes jewels through `shop::Spend`. The cells' badges feed
 * the badge of the summon tab, and cells listen to the ticket counts to keep both up to date.
 * Advert counters live in a record of their own and are saved apart from the player's data.
 */
#include "game/screens/shop/shop_panel.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/shop_tables.h"
#include "game/data/tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/shop_common.h"
#include "game/screens/shop/shop_rules.h"
#include "game/ui/tip_panel.h"

namespace zenth {
namespace {

// Where the window's content waits below the screen, and how it slides in and out: over the UI's animation time,
// with one easing both ways.
const Vec3 kHidePos(0, -1200, 0);
const Vec3 kShowPos(0, 0, 0);
constexpr float kSlideTime = Util::kUIAnimTime;

}  // namespace

// ---- The day's advert counters

AdvertDataParam& ShopAdvertRecord() { return AdvertData::Instance().advertData; }

// Callers change the record in place through the reference from `ShopAdvertRecord`, then call this
// to store it.
void SaveShopAdvertRecord() { AdvertData::Instance().SaveData(); }

// ---- ShopPanel

void ShopPanel::Init() {
  BasePanel::Init();
  // The first panel keeps the shared pointer.
  if (!Instance) Instance = this;
  BindTabs(ToInt(ShopBoxType::End), ToInt(_curBoxType), true);
  ShowSubBox(ShopBoxType::Summon);
  // The content starts below the screen, so it is not seen in place before `Show` slides it in.
  if (content) content->SetLocalPosition(kHidePos);
  CheckHasTips();
}

void ShopPanel::Show() {
  BasePanel::Show();
  ShowSubBox(_curBoxType);
  if (content) {
    // A slide left over from `Hide` would go on pulling the content down, so it is stopped before
    // the new one starts.
    Tweens::Kill(content.get());
    content->SetLocalPosition(kHidePos);
    Tween::LocalMove(content.get(), kShowPos, kSlideTime).SetEase(Ease::OutBack);
  }
  shop::SetShown(supperGiftTab.get(), !BuildSetting::Instance().HideAllPayAndGift);
  CollectInfoEvent::SendEvent(CollectEventType::UI_shop, {"进入次数", "1"});
}

void ShopPanel::Hide() {
  BasePanel::Hide();
  if (content) {
    Tweens::Kill(content.get());
    // Starts from wherever the content is now, so closing during the opening slide does not make
    // it jump.
    Tween::LocalMove(content.get(), kHidePos, kSlideTime).SetEase(Ease::OutBack);
  }
}

void ShopPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  // The index is checked before the cast; `End` is the number of tabs and not a page.
  if (tabIndex < 0 || tabIndex >= ToInt(ShopBoxType::End)) return;
  const auto type = static_cast<ShopBoxType>(tabIndex);
  if (type == _curBoxType) return;
  SetCurBoxType(type);
  ShowSubBox(type);
}

void ShopPanel::SetCurBoxType(ShopBoxType type) {
  // Unlike `ShowSubBox`, this stores the open page, so `ChangeTab` must call both.
  if (type == _curBoxType) return;
  MarkTab(ToInt(_curBoxType), ToInt(type));
  _curBoxType = type;
}

void ShopPanel::ShowSubBox(ShopBoxType boxType) { ShowPage(ToInt(boxType)); }

// One page with a badge is enough to light the summon badge, so the search stops at the first.
// Ticket changes in the cells call this again.
bool ShopPanel::CheckHasTips() {
  for (const Ref<PanelBoxBase>& box : boxList) {
    if (box && box->HasTips()) {
      shop::SetShown(summonTips.get(), true);
      return true;
    }
  }
  shop::SetShown(summonTips.get(), false);
  return false;
}

void ShopPanel::OnBackButtonClick() { HideTopPanel(); }

// ---- SummonBox

void SummonBox::Init() {
  itemList = shop::ItemsBelow<SummonBoxItem>(content.get());
  RefreshData();
}

void SummonBox::ShowBox() {
  PanelBoxBase::ShowBox();
  RefreshData();
}

void SummonBox::RefreshData() {
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    // Cell 0 shows box 1, cell 1 box 2, and so on; the order of the cells under `content`
    // therefore decides which box they sell.
    if (itemList[i]) itemList[i]->SetData(static_cast<int>(i) + 1);
  }
}

bool SummonBox::HasTips() {
  for (const Ref<SummonBoxItem>& item : itemList) {
    if (item && item->HasTips()) return true;
  }
  return false;
}

// ---- SummonBoxItem

bool SummonBoxItem::IsNormal() const { return costType == SummonBoxData::kNormalCost; }

void SummonBoxItem::Unsubscribe() {
  PlayerData& data = PlayerData::Instance();
  // Drops both subscriptions, whichever ticket the cell used last.
  data.normalSummonPropChangeEvent.RemoveAll(this);
  data.legendSummonPropChangeEvent.RemoveAll(this);
}

void SummonBoxItem::OnDestroy() { Unsubscribe(); }

void SummonBoxItem::SetData(int boxId) {
  const SummonBoxData& table = SummonBoxData::Instance();
  PlayerData& data = PlayerData::Instance();
  shop::SetShown(tips.get(), false);
  id = boxId;
  maxAdvertTimes = table.GetAdvertTimes(id);
  if (titleText) titleText->SetText(table.GetTitle(id));
  costCount = table.GetCostCount(id);
  costType = table.GetCostType(id);
  // Reads the ticket that belongs to the cost type just stored, so it cannot move above that line.
  const int owned = IsNormal() ? data.normalSummonProp() : data.legendSummonProp();
  if (costText) costText->SetText(fmt::format("{}/{}", owned, costCount));
  // `SetData` runs again on every showing; without this the cell would be added to the event once
  // more each time.
  Unsubscribe();
  if (IsNormal()) {
    // Called directly for the first fill, because the subscription below reports later changes.
    normalSummonPropChange(owned);
    data.normalSummonPropChangeEvent.Add(this, &SummonBoxItem::normalSummonPropChange);
  } else {
    legendSummonPropChange(owned);
    data.legendSummonPropChangeEvent.Add(this, &SummonBoxItem::legendSummonPropChange);
  }
  const int freeLeft = ShopAdvertRecord().dailyNormalSummonPropTimes;
  if (advertTimesText) advertTimesText->SetText(fmt::format("{}/{}", freeLeft, maxAdvertTimes));
  if (btnText) btnText->SetText(table.GetBtnText(id));
  if (iconSprite) iconSprite->SetSprite(table.GetSpriteName(id));
  if (costIconSprite) costIconSprite->SetSprite(table.GetCostIconName(id));
  // Comes after the ticket check on purpose: a free advert draw lights the badge even when the
  // tickets fall short.
  if (BuildSetting::Instance().IsAdVersion && advertContent && freeLeft > 0) {
    shop::SetShown(advertContent.get(), true);
    shop::SetShown(CommonContent.get(), false);
    shop::SetShown(tips.get(), true);
  } else if (advertContent) {
    shop::SetShown(CommonContent.get(), true);
    shop::SetShown(advertContent.get(), false);
  }
}

void SummonBoxItem::normalSummonPropChange(int num) {
  // With 3 tickets and a cost of 10 the text reads "3/10" and the badge is off; at 10 it comes on.
  // The shop's own badge is then worked out again.
  shop::SetShown(tips.get(), num >= costCount);
  if (costText && IsNormal()) costText->SetText(fmt::format("{}/{}", num, costCount));
  if (ShopPanel::Instance) ShopPanel::Instance->CheckHasTips();
}

void SummonBoxItem::legendSummonPropChange(int num) {
  shop::SetShown(tips.get(), num >= costCount);
  if (costText && !IsNormal()) costText->SetText(fmt::format("{}/{}", num, costCount));
  if (ShopPanel::Instance) ShopPanel::Instance->CheckHasTips();
}

// The badge's own active state is the record of whether the cell has something to offer, so there
// is no separate flag to keep in step.
bool SummonBoxItem::HasTips() const { return tips && tips->activeSelf(); }

void SummonBoxItem::OnClick() {
  PlayerData& data = PlayerData::Instance();
  const bool normal = IsNormal();
  const int owned = normal ? data.normalSummonProp() : data.legendSummonProp();
  if (owned >= costCount) {
    // Box 2 for normal tickets and box 4 for legend ones have a sound of their own.
    if (id == (normal ? 2 : 4)) AudioManager::Instance().PlaySound(SoundName::Lottery_10);
    if (normal) {
      // The tickets are taken before the draw, and `SuccessSummon` ends by saving the player's
      // data, so the payment and the items are stored together.
      data.SetNormalSummonProp(owned - costCount);
    } else {
      data.SetLegendSummonProp(owned - costCount);
    }
    SuccessSummon();
    return;
  }
  Log::Info("{}", normal ? "not enough normalSummonProp" : "not enough legendSummonProp");
  if (BuySummonMatPanel::Instance)
    BuySummonMatPanel::Instance->SetData(normal ? PropId::NormalSummonProp : PropId::LegendSummonProp);
  ShowScenePanel(PanelType::BuySummonMatPanel, PanelPopUpState::PopUp);
}

void SummonBoxItem::OnAdvertClick() {
  if (ShopAdvertRecord().dailyNormalSummonPropTimes <= 0) {
    if (TipPanel::Instance) TipPanel::Instance->SetTipText("已经没有免费次数了");
    ShowScenePanel(PanelType::TipPanel, PanelPopUpState::Tip);
    return;
  }
  // The answer may come after the cell is gone, so the callback holds a `Ref` and tests it.
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::CommonCall,
                                           [self = Ref<SummonBoxItem>(this)](bool success) {
                                             if (self) self->AdCallBack(success);
                                           });
}

void SummonBoxItem::AdCallBack(bool success) {
  AdvertDataParam& record = ShopAdvertRecord();
  // The counter is checked again because it may have changed since the click. A failed advert
  // draws nothing and uses up no free draw.
  if (success && record.dailyNormalSummonPropTimes > 0) {
    --record.dailyNormalSummonPropTimes;
    SuccessSummon();
    // The last free draw turns the badge off.
    if (record.dailyNormalSummonPropTimes == 0) shop::SetShown(tips.get(), false);
    CollectInfoEvent::SendEvent(CollectEventType::AD_NormalSummon);
  }
  SaveShopAdvertRecord();
}

// Draws `times` rows of the summon cycle, grants them and returns them for display. The items
// already belong to the player when this returns, so the caller must show them without granting
// again. It does not save; both callers do that.
std::vector<PropItemParam> SummonBoxItem::DrawAndGrant(int times) {
  PlayerData& data = PlayerData::Instance();
  const MechaPlanSummonData& cycle = MechaPlanSummonData::Instance();
  const std::string type = SummonBoxData::Instance().GetSummonType(id);
  // A reference into the player's data, so assigning to it below changes the stored position.
  // Normal and legend summons each have their own.
  int& cursor = type == "Normal" ? data.PropInfo().normalSummonCount : data.PropInfo().legendSummonCount;
  const shop_rules::Draw draw =
      shop_rules::DrawCycle(cursor, times, cycle.GetDataRow(),
                            shop_rules::FirstMechaColumn(data.playerInfo().firstSelectMechaID), [&](int row) {
                              return shop_rules::CycleRow{cycle.GetIds(row, type), cycle.GetNums(row, type)};
                            });
  // Without this the next draw would start again from the same place in the cycle.
  cursor = draw.cursor;
  PlayerData::Instance().Grant(draw.items);
  data.SetSummonLastTimeStamp(id, Clock::Now().ToUnix());
  return draw.items;
}

void SummonBoxItem::SuccessSummon() {
  std::vector<PropItemParam> items = DrawAndGrant(SummonBoxData::Instance().GetSummonTimes(id));
  // The offer to draw once more does not depend on the advert build.
  const int offers = ShopAdvertRecord().SummonRewardTimes;
  if (SummonAwardPanel::Instance) {
    // The extra draw is offered when the roll is above 0.5 and there are offers left, so it does
    // not appear after every summon.
    if (Random::Value() > 0.5f && offers > 0) {
      SummonAwardPanel::Instance->SetAdCallBack(
          [self = Ref<SummonBoxItem>(this)] {
            if (self) self->AdSuccessSummon();
          },
          offers);
    }
    // Both callbacks are handed over before the reward panel is opened below.
    SummonAwardPanel::Instance->SetContinueCallBack([self = Ref<SummonBoxItem>(this)] {
      if (self) self->SummondCallback();
    });
  }
  ShowRewards(std::move(items), PanelPopUpState::TopSide);
  PlayerData::Instance().SaveData();
}

void SummonBoxItem::AdSuccessSummon() {
  // The extra draw is a single one whatever the box's usual number, and it takes no tickets.
  ShowRewards(DrawAndGrant(1), PanelPopUpState::TopSide);
  PlayerData::Instance().SaveData();
  AdvertDataParam& record = ShopAdvertRecord();
  // Stops at 0, so the stored number of offers does not go negative.
  if (record.SummonRewardTimes > 0) --record.SummonRewardTimes;
  SaveShopAdvertRecord();
}

void SummonBoxItem::SummondCallback() {
  const int mecha = DataManager::Instance().CanUnLockMecha();
  // 0 means there is no mecha to unlock, and then the player simply carries on.
  if (mecha == 0 || !TipPanel::Instance) return;
  TipsPanelParam param;
  param.tipStr = "当前拥有可解锁的机甲，是否立即前往解锁机甲";
  param.confirmStr = "立即前往";
  param.isShowClose = true;
  param.isShowCancle = false;
  param.confirmCallback = [mecha] {
    // The mecha found above is made the current one before its panel opens. It was copied into the
    // callback, so the choice stays the same however long the tip is open.
    PlayerData::Instance().SetCurrentMechaID(mecha);
    ShowScenePanel(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp);
  };
  TipPanel::Instance->SetData(std::move(param));
  ShowScenePanel(PanelType::TipPanel, PanelPopUpState::PopUp);
}

// ---- BuySummonMatPanel

void BuySummonMatPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void BuySummonMatPanel::SetData(int propId) {
  buyPropId = propId;
  if (nameText) nameText->SetText(PropData::Instance().GetName(propId));
  if (iconSprite) iconSprite->SetSprite(PropData::Instance().GetIconName(propId));
  // Every opening starts at 10 tickets. The prop id must be stored by now, because the price is
  // worked out from it.
  SetBuyCount(10);
}

// The buttons and `SetData` all pass through here, so the count, its cost and both texts change
// together and `BuyClick` charges what is shown.
void BuySummonMatPanel::SetBuyCount(int count) {
  buyCount = count;
  costCount = shop_rules::TicketCost(buyPropId, count, costCount);
  if (buyCountText) buyCountText->SetText(std::to_string(buyCount));
  if (costText) costText->SetText(std::to_string(costCount));
}

void BuySummonMatPanel::Sub10Click() { SetBuyCount(shop_rules::StepBuyCount(buyCount, -10)); }
void BuySummonMatPanel::Sub1Click() { SetBuyCount(shop_rules::StepBuyCount(buyCount, -1)); }
void BuySummonMatPanel::Plus10Click() { SetBuyCount(shop_rules::StepBuyCount(buyCount, 10)); }
void BuySummonMatPanel::Plus1Click() { SetBuyCount(shop_rules::StepBuyCount(buyCount, 1)); }
void BuySummonMatPanel::CancleClick() { HideTopPanel(); }

void BuySummonMatPanel::BuyClick() {
  PlayerData& data = PlayerData::Instance();
  // On a shortage `Spend` has already opened its dialog and taken nothing; this panel stays open
  // with the chosen count.
  if (!shop::Spend(ReChargeBoxType::Jewel, costCount, {})) return;
  const CollectInfoEvent::Params count = {"Count", std::to_string(buyCount)};
  if (buyPropId == PropId::LegendSummonProp) {
    CollectInfoEvent::SendEvent(CollectEventType::Buy_LegendSummon, count);
    // Adds to the tickets held now: with 4 held and 10 bought the new count is 14.
    data.SetLegendSummonProp(data.legendSummonProp() + buyCount);
  } else if (buyPropId == PropId::NormalSummonProp) {
    CollectInfoEvent::SendEvent(CollectEventType::Buy_NormalSummon, count);
    data.SetNormalSummonProp(data.normalSummonProp() + buyCount);
  }
  HideTopPanel();
}

}  // namespace zenth
