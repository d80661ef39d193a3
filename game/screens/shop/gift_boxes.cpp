/*
 * Fills the shop's super gift, limit-time and token boxes from their data tables and carries out
 * the purchases. Super gift cells come from a pool and are rebuilt on each refresh, while the
 * other two boxes reuse the fixed cells below their container. A purchase takes payment first,
 * then grants the props, shows them in the reward panel and updates any purchase count. Limit-time
 * and token cells share ShowOffer and Sell, and Sell relies on the values that ShowOffer stored.
 * The daily gift list lives in the player's shop data and is redrawn on demand when it is read.
 */
#include "game/screens/shop/gift_boxes.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/pool/pool.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/data/shop_tables.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/pay_build_pay_manage.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/shop_common.h"
#include "game/screens/shop/shop_panel.h"
#include "game/screens/shop/shop_rules.h"
#include "game/ui/panel_kit.h"

namespace zenth {
namespace {

constexpr const char* kSuperGiftItem = "SuperGiftBoxItem";

// Maps ids 1 to 7 to their events by position. For any other id `has` is false and the returned
// event is only a placeholder, so the caller must test `has` first.
CollectEventType SuperGiftEvent(int id, bool& has) {
  static constexpr CollectEventType events[] = {
      CollectEventType::Gift_SuperGift,  CollectEventType::Gift_MechaUpgrade, CollectEventType::Gift_MechaOrvan,
      CollectEventType::Gift_MechaYelm,  CollectEventType::Gift_MechaSiru,    CollectEventType::Gift_RoleUpgrade,
      CollectEventType::Gift_FreelyPlay,
  };
  has = id >= 1 && id <= 7;
  return has ? events[id - 1] : CollectEventType::Gift_SuperGift;
}

}  // namespace

// ---- Super gifts

void SuperGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  RefreshData();
}

void SuperGiftBox::HideBox() { PanelBoxBase::HideBox(); }

void SuperGiftBox::RefreshData() {
  if (!pool) pool = UIItemPool(node(), kSuperGiftItem, "UI/Item/SuperGiftBoxItem");
  for (const Ref<SuperGiftBoxItem>& item : itemList) {
    if (item) {
      // Cells move back under the pool's node before they are despawned, so that none stays behind
      // in the item container.
      item->node()->SetParent(pool->node(), false);
      pool->Despawn(item->node());
    }
  }
  itemList.clear();
  const SuperGiftData& table = SuperGiftData::Instance();
  std::vector<int> ids;
  // Gift ids count from 1, so the last row is included.
  for (int id = 1; id <= table.GetDataRow(); ++id) {
    if (table.IsCanBuyGift(id)) ids.push_back(id);
  }
  for (std::size_t k = 0; k < ids.size(); ++k) {
    Node* spawned = pool->Spawn(kSuperGiftItem, itemContainer ? itemContainer.get() : node());
    if (!spawned) continue;
    spawned->name = fmt::format("SuperGift{}", ids[k]);
    // The place follows the position in the filtered list, not the id, so gifts that cannot be
    // bought leave no gap: with ids 1, 3 and 4, gift 3 sits one `len` from the start.
    spawned->SetLocalPosition(fisrtPos + Vec3(static_cast<float>(k) * len, 0, 0));
    spawned->SetActive(true);
    if (SuperGiftBoxItem* item = spawned->GetComponent<SuperGiftBoxItem>()) {
      if (!item->sortedWithPanel) {
        // A pooled item is made outside the panel: it takes the panel's layer and sorting orders once.
        Util::ChangeLayer(spawned, node()->layer);
        if (auto* sorter = node()->GetComponentInParent<ChangeSortLayer>()) sorter->ChangeSort(spawned);
        // The flag lives on the item and so survives its return to the pool, which keeps the
        // sorting change from being applied again on reuse.
        item->sortedWithPanel = true;
      }
      item->SetData(ids[k]);
      itemList.push_back(item);
    }
  }
  if (scrollArea) {
    // Three packs are in view at once; the content is the view and what lies beyond it.
    const float view = scrollArea->size.x;
    // The lower bound of 0 keeps the content from becoming shorter than the view when there are
    // few packs.
    scrollArea->SetContentLength(view +
                                 std::max(0.0f, shop_rules::SuperGiftScrollLength(static_cast<int>(ids.size()), 3)));
    scrollArea->SetValue(0);
  }
}

void SuperGiftBoxItem::SetData(int giftId) {
  const SuperGiftData& table = SuperGiftData::Instance();
  id = giftId;
  if (titleText) titleText->SetText(table.GetTitle(id));
  if (descText) descText->SetText(table.GetDesc(id));
  costCount = table.GetCostCount(id);
  if (costText) costText->SetText(std::to_string(costCount));
  if (iconSprite) iconSprite->SetSprite(table.GetSpriteName(id));
  const std::vector<PropItemParam> contents = table.GetPropList(id);
  for (std::size_t i = 0; i < propIcons.size(); ++i) {
    if (!propIcons[i]) continue;
    // Each picture lies on its cell, which shows and hides with it.
    Node* cell = propIcons[i]->node()->Parent();
    const std::size_t shown = std::min(contents.size(), propIcons.size());
    shop::SetShown(cell, i < shown);
    // This exit also guards the placing below: with no contents, shown - 1 would wrap around, as
    // it is unsigned.
    if (i >= shown) continue;
    propIcons[i]->SetProp(contents[i].propId);
    // Centres the shown cells 100 units apart: three cells land at -100, 0 and 100, two at -50 and
    // 50.
    if (cell) cell->SetLocalPosition(Vec3((float(i) - float(shown - 1) / 2) * 100, 0, 0));
  }
  const int limit = table.GetLimitTimes(id);
  // A limit of 0 means the gift has none, so the label is hidden. Otherwise it gives the purchases
  // left: limit 3 with 1 bought shows 2.
  shop::SetShown(limitTimeGO.get(), limit != 0);
  if (limit != 0 && limitText) {
    limitText->SetText(fmt::format("限购{}次", limit - PlayerData::Instance().GetShopSuperGiftBuyTimes(id)));
  }
  isRmbCost = table.GetCostType(id) == kRmbCostType;
  shop::SetShown(rmbCostGO.get(), isRmbCost);
  shop::SetShown(jewelCostGO.get(), !isRmbCost);
  payCode = table.GetPayId(id);
}

void SuperGiftBoxItem::OnClick() {
  // Real-money gifts go through the payment service, and the rest of the purchase waits for its
  // callback. The others are paid in jewels on the spot.
  if (isRmbCost) {
    SendGiftEvent(GiftEventType::Click);
    PayBuildPayManage::Instance().Pay(
        payCode,
        [self = Ref<SuperGiftBoxItem>(this)](const std::string& res) {
          if (self) self->BuyCallback(res);
        },
        this);
    return;
  }
  // Once the jewels are spent, the success code is passed in by hand, so both ways of paying share
  // one path for granting and counting. If Spend refuses, nothing is granted.
  if (shop::Spend(ReChargeBoxType::Jewel, costCount, "not enoug Jewel")) BuyCallback(PayBuildPayManage::kSuccess);
}

void SuperGiftBoxItem::BuyCallback(const std::string& res) {
  // Any result other than success ends the purchase before an event, a grant or a count.
  if (res != PayBuildPayManage::kSuccess) return;
  SendGiftEvent(GiftEventType::Pay);
  // Gifts 8 to 10 lie outside the range of SuperGiftEvent, so SendGiftEvent sends nothing for them
  // and they report through events of their own.
  if (id == 10) CollectInfoEvent::SendEvent(CollectEventType::Buy_MechaDesign, CollectInfoEvent::Params{});
  if (id == 9) CollectInfoEvent::SendEvent(CollectEventType::Buy_RoleUpgrade, CollectInfoEvent::Params{});
  if (id == 8) CollectInfoEvent::SendEvent(CollectEventType::Buy_MechaUpgrade, CollectInfoEvent::Params{});
  const std::vector<PropItemParam> list = SuperGiftData::Instance().GetPropList(id);
  // The same list is granted and then shown, so the reward panel displays exactly what the player
  // received.
  PlayerData::Instance().Grant(list);
  ShowRewards(list, PanelPopUpState::TopSide);
  PlayerData::Instance().AddShopSuperGiftBuyTimes(id, 1);
}

void SuperGiftBoxItem::SendGiftEvent(GiftEventType giftType) {
  bool has = false;
  const CollectEventType event = SuperGiftEvent(id, has);
  if (has) CollectInfoEvent::SendGiftEvent(event, giftType);
}

// ---- Limit-time gifts

std::vector<int> GetLimitGiftIdList() {
  ShopDataParam& shop = PlayerData::Instance().shopData();
  // An absent list stays distinct from an empty one here: the optional has no value when nothing
  // was ever stored.
  std::optional<std::vector<int>> stored;
  if (shop.limitTimeGiftIdList) stored = *shop.limitTimeGiftIdList;
  if (shop_rules::NeedsNewLimitGiftList(stored, shop.limitTimeGiftRefreshTime, Clock::Now())) RefreshGiftIdList();
  // Read again from the shop data, because the refresh above may have just replaced the list.
  return shop.limitTimeGiftIdList ? std::vector<int>(*shop.limitTimeGiftIdList) : std::vector<int>{};
}

void RefreshGiftIdList() {
  PlayerData& data = PlayerData::Instance();
  // The draw gets its random source as a function, which keeps the rule itself free of the
  // engine's Random.
  const std::vector<int> ids =
      shop_rules::DrawLimitGiftIds(LimitTimeGiftData::Instance().GetDataRow(), LimitTimeGiftData::kDailyCount,
                                   [](int n) { return Random::Range(0, n); });
  // Purchase counts are kept by gift id, so they are cleared with each new list; otherwise a gift
  // drawn again would start with its old count.
  data.RefreshShopLimitGiftBuyTimes();
  data.shopData().limitTimeGiftIdList = Nullable<std::vector<int>>(ids);
  // The time stored here is what the next GetLimitGiftIdList compares with the clock to decide
  // whether the list is still good.
  data.shopData().limitTimeGiftRefreshTime = Clock::Now().ToUnix();
}

void LimitTimeGiftBox::Init() { itemList = shop::ItemsBelow<LimitTimeGiftBoxItem>(itemContainer.get()); }

void LimitTimeGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  RefreshData();
  shop::SetShown(adRefreshBtn.get(), BuildSetting::Instance().IsAdVersion);
}

void LimitTimeGiftBox::HideBox() {
  PanelBoxBase::HideBox();
  // Stops the countdown, since Update returns early until RefreshTime sets the flag again.
  isUpdateTime = false;
}

void LimitTimeGiftBox::RefreshData() {
  const std::vector<int> ids = GetLimitGiftIdList();
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    if (!itemList[i]) continue;
    // Cells beyond the end of the list are hidden and keep their old data, so only shown cells are
    // filled.
    itemList[i]->node()->SetActive(i < ids.size());
    if (i < ids.size()) itemList[i]->SetData(ids[i]);
  }
  RefreshTime();
}

void LimitTimeGiftBox::RefreshTime() {
  const DateTime now = Clock::Now();
  // The end is stored as an absolute time, so the countdown follows the clock and does not drift
  // with the frame rate.
  targetTimeStamp = now.ToUnix() + shop_rules::SecondsToMidnight(now);
  isUpdateTime = true;
  // Called directly so that the text is right as soon as the box shows, without waiting for the
  // next update.
  Update();
}

void LimitTimeGiftBox::Update() {
  if (!isUpdateTime || !timeText) return;
  // Never below 0: with a target of 5000 and a clock at 4400 the text shows 600 seconds, and after
  // the target it stays at zero. The cap of 86400, one day, also keeps the value within an int if
  // the clock is set back.
  const std::int64_t left = std::max<std::int64_t>(0, targetTimeStamp - Clock::Now().ToUnix());
  timeText->SetText(Util::SecondsToTimeStr(static_cast<int>(std::min<std::int64_t>(left, 86400))));
}

void LimitTimeGiftBox::OnAdvertRefreshClick() {
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::LimitShop,
                                           [self = Ref<LimitTimeGiftBox>(this)](bool success) {
                                             if (self) self->AdCallBack(success);
                                           });
}

void LimitTimeGiftBox::AdCallBack(bool success) {
  if (success) {
    // The new list has to be stored before RefreshData, which reads it back to fill the cells.
    RefreshGiftIdList();
    PlayerData::Instance().RefreshShopLimitGiftBuyTimes();
    RefreshData();
    CollectInfoEvent::SendEvent(CollectEventType::AD_LimitTimeMall);
  }
  // Runs after a failed advert as well as after a successful one.
  SaveShopAdvertRecord();
}

void LimitTimeGiftBoxItem::SetData(int offerId) {
  const LimitTimeGiftData& table = LimitTimeGiftData::Instance();
  ShowOffer(offerId, table.GetName(offerId), table.GetPropId(offerId), table.GetPropCount(offerId),
            table.GetCostCount(offerId));
  // ShowOffer has just stored offerId in `id`, so the lookups from here on depend on that call
  // coming first.
  costType = table.GetCostType(id);
  if (costTypeSprite) costTypeSprite->SetSprite(costType == LimitTimeGiftData::kCoinCost ? "icon_coin" : "icon_jewel");
  const int limit = table.GetLimitTimes(id);
  const shop_rules::LimitLook look =
      shop_rules::LimitLookOf(limit, PlayerData::Instance().GetShopLimitGiftBuyTimes(id));
  if (limitTimeText) shop::SetShown(limitTimeText->node(), limit != 0);
  if (limitTimeText) limitTimeText->SetText(look.text);
  // One of the two buttons shows at a time, and the gray one takes over once the limit is used up.
  shop::SetShown(btn.get(), look.canBuy);
  shop::SetShown(grayBtn.get(), !look.canBuy);
}

void LimitTimeGiftBoxItem::OnClick() {
  PlayerData& data = PlayerData::Instance();
  const bool coins = costType == LimitTimeGiftData::kCoinCost;
  const int limit = LimitTimeGiftData::Instance().GetLimitTimes(id);
  // The limit is checked again at the click, before any currency is spent, so the purchase does
  // not rely on the button's look being current.
  if (!shop_rules::LimitLookOf(limit, data.GetShopLimitGiftBuyTimes(id)).canBuy) return;
  if (!Sell(coins ? ReChargeBoxType::Coin : ReChargeBoxType::Jewel, coins ? "not enough coin" : "not enough Jewel")) {
    return;
  }
  // Counted only after a completed sale; a purchase refused for lack of currency leaves the limit
  // untouched.
  data.AddShopLimitGiftBuyTimes(id, 1);
}

// ---- Token shop

void TranscriptBox::Init() { itemList = shop::ItemsBelow<TranscriptBoxItem>(itemContainer.get()); }

void TranscriptBox::ShowBox() {
  PanelBoxBase::ShowBox();
  RefreshData();
}

void TranscriptBox::RefreshData() {
  const int rows = TranscriptGiftData::Instance().GetDataRow();
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    if (!itemList[i]) continue;
    // Cells count from 0 and table entries from 1: with 4 rows, cells 0 to 3 show entries 1 to 4
    // and later cells are hidden.
    const int id = static_cast<int>(i) + 1;
    itemList[i]->node()->SetActive(id <= rows);
    if (id <= rows) itemList[i]->SetData(id);
  }
  if (leftCountText) leftCountText->SetText(std::to_string(PlayerData::Instance().ZentharToken()));
}

void TranscriptBoxItem::SetData(int entryId) {
  const TranscriptGiftData& table = TranscriptGiftData::Instance();
  ShowOffer(entryId, table.GetName(entryId), table.GetPropId(entryId), table.GetPropCount(entryId),
            table.GetCostCount(entryId));
}

void TranscriptBoxItem::OnClick() {
  if (!Sell(ReChargeBoxType::ZentharToken, "not enough ZentharToken")) return;
  // Sent only for a completed sale, with the prop that ShowOffer stored for this cell.
  CollectInfoEvent::SendEvent(CollectEventType::Buy_ZenthMallitems, {"State", PropData::Instance().GetName(propId)});
}

// ---- Prop offers

void PropOfferItem::ShowOffer(int offerId, const std::string& name, int prop, int count, int cost) {
  // The values are kept as well as displayed, because Sell later charges costCount and grants
  // buyCount of propId. A cell must therefore be filled before it can be sold.
  id = offerId;
  if (nameText) nameText->SetText(name);
  propId = prop;
  buyCount = count;
  if (propIconItem) propIconItem->SetProp(propId);
  if (buyCountText) buyCountText->SetText(fmt::format("x{}", buyCount));
  costCount = cost;
  if (costCountText) costCountText->SetText(std::to_string(costCount));
}

bool PropOfferItem::Sell(ReChargeBoxType currency, std::string_view lackLog) {
  // Payment comes first, so a refusal leaves the player's props unchanged, and the false result
  // tells the caller to skip its counts and events.
  if (!shop::Spend(currency, costCount, lackLog)) return false;
  PlayerData::Instance().SetPropCount(propId, buyCount);
  ShowRewards({{propId, buyCount}}, PanelPopUpState::TopSide);
  return true;
}

}  // namespace zenth
