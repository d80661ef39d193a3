/*
 * Lists the account's mails and pays out their rewards. Each show of the box empties the list,
 * asks the server for the mails and builds the rows when the answer arrives. Clicking a reward
 * mail deletes it on the server and grants its items in the answer; another mail opens in the
 * detail panel, which sends its own deletion as it is filled. Answers arrive later, so the
 * callbacks hold the mail or a checked reference to the panel, not a row.
 */
#include "game/screens/online/mail_panels.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/pool/pool.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/board_rules.h"
#include "game/online/message_net_client.h"
#include "game/screens/online/online_screens.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

using namespace online_screens;

constexpr float kCellStep = 150;

// A type text that does not parse counts as `info`, so such a mail is shown as plain text and
// grants nothing.
MesType TypeOf(const MessageItemDataParam& mail) { return ParseEnum<MesType>(mail.mesType).value_or(MesType::info); }

}  // namespace

// ---- A mail in the box

void MailBoxItem::SetData(int at, std::shared_ptr<MessageItemDataParam> data) {
  index = at;
  itemData = std::move(data);
  if (!itemData) return;
  const MesType type = TypeOf(*itemData);
  SetText(titleText.get(), itemData->title);
  SetText(timeText.get(), itemData->time);
  SetText(btnText.get(), board_rules::MailButtonText(type));
  SetSprite(iconSprite.get(), board_rules::MailIcon(type, String2PropItemList(itemData->configure),
                                                    [](int id) { return PropData::Instance().GetIconName(id); }));
}

void MailBoxItem::Click() {
  if (!itemData) return;
  // The callback keeps the mail itself alive, because this row may return to the pool and receive
  // another mail before the answer comes.
  const std::shared_ptr<MessageItemDataParam> mail = itemData;
  if (TypeOf(*mail) == MesType::reward) {
    MessageNetClient::Instance().DeleteMessage(mail->id, [mail] {
      const std::vector<PropItemParam> items = String2PropItemList(mail->configure);
      PlayerData::Instance().Grant(items);
      ShowRewards(items, PanelPopUpState::TopSide, PanelPopUpState::TopSide);
    });
    return;
  }
  if (!MailDetailPanel::Instance) return;
  // Filled before it is shown, so the panel does not appear with the previous mail's content.
  MailDetailPanel::Instance->SetData(mail);
  ShowScenePanel(PanelType::MailDetailPanel, PanelPopUpState::PopUp);
}

// ---- The box

void MailBoxPanel::Show() {
  BasePanel::Show();
  // The list starts again at its top.
  if (scrollArea) scrollArea->SetValue(0);
  if (!uiItemPool) uiItemPool = UIItemPool(node(), "MailBoxItem", "UI/Item/MailBoxItem");
  RefreshData();
}

void MailBoxPanel::RefreshData() {
  // The old rows leave before the request goes out, so no mail of the last list can be clicked
  // during the wait.
  ReturnRows(uiItemPool.get(), itemList);
  SetText(tipsText.get(), "邮件正在传输中..........");
  SetActive(tipsText.get(), true);
  MessageNetClient::Instance().GetAllMessage([self = Ref<MailBoxPanel>(this)](std::shared_ptr<MessageListParam> list) {
    if (self) self->ShowList(list);
  });
}

void MailBoxPanel::ShowList(const std::shared_ptr<MessageListParam>& list) {
  // A null list is treated like an empty box.
  const RecordList<MessageItemDataParam> mails = list ? list->messageList : RecordList<MessageItemDataParam>{};
  // The grid of the container would place them; rows step down from the first place.
  RebuildRows(uiItemPool.get(), "MailBoxItem", itemContainer.get(), node(), itemList, mails.size(), Vec3(0, startY, 0),
              lenY, [&](MailBoxItem& item, size_t i) { item.SetData(static_cast<int>(i), mails[i]); });
  if (scrollArea) scrollArea->SetContentLength(lenY * static_cast<float>(mails.size()));
  if (mails.empty()) {
    SetText(tipsText.get(), "邮箱很干净，没有邮件.....");
  } else {
    SetActive(tipsText.get(), false);
  }
}

void MailBoxPanel::OnCloseClick() { HideTopPanel(); }

// ---- A mail read

void MailDetailPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void MailDetailPanel::OnDestroy() {
  // Clears the pointer only if it still names this panel, so a late destruction cannot unregister
  // a newer one.
  if (Instance.get() == this) Instance = nullptr;
}

void MailDetailPanel::SetData(std::shared_ptr<MessageItemDataParam> data) {
  itemData = std::move(data);
  if (!itemData) return;
  // The cells are collected from the container once and reused for later mails; children without
  // the component are left out.
  if (awardItemList.empty() && awardContainer) {
    for (int i = 0; i < awardContainer->ChildCount(); ++i)
      if (auto* cell = awardContainer->Child(i)->GetComponent<VipPanelAwardItem>()) awardItemList.push_back(cell);
  }
  SetText(titleText.get(), itemData->title);
  SetText(timeText.get(), itemData->time);
  // Reset before the deletion is sent, since its answer sets the flag. A value left from the last
  // mail would let the button show rewards not yet granted.
  rewardConfirmed = false;
  propDataList.clear();
  if (TypeOf(*itemData) == MesType::info) {
    SetText(infoText.get(), itemData->content);
    SetActive(infoGO.get(), true);
    SetActive(reward_infoGo.get(), false);
    // Opening an info mail is enough to delete it; nothing is granted, so the answer has no work
    // to do.
    MessageNetClient::Instance().DeleteMessage(itemData->id, [] {});
    return;
  }
  SetText(rewardInfoText.get(), itemData->content);
  SetActive(reward_infoGo.get(), true);
  SetActive(infoGO.get(), false);
  propDataList = String2PropItemList(itemData->configure);
  // Cells beyond the rewards are hidden. Rewards beyond the cells get no cell here, but are still
  // granted and listed by the button.
  for (size_t i = 0; i < awardItemList.size(); ++i) {
    const bool shown = i < propDataList.size();
    if (!awardItemList[i]) continue;
    Node* cell = awardItemList[i]->node();
    cell->SetActive(shown);
    if (!shown) continue;
    awardItemList[i]->SetData(propDataList[i]);
    // The shown cells stand centred under the text.
    const size_t count = std::min(propDataList.size(), awardItemList.size());
    // Three cells stand at -150, 0 and 150, two at -75 and 75. A shown cell means `count` is at
    // least 1, so `count - 1` cannot wrap.
    cell->SetLocalPosition(Vec3((static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kCellStep, 0, 0));
  }
  const std::shared_ptr<MessageItemDataParam> mail = itemData;
  MessageNetClient::Instance().DeleteMessage(mail->id, [self = Ref<MailDetailPanel>(this), mail] {
    // The grant does not depend on the panel: it happens even if the panel is gone or shows
    // another mail. Only the flag needs this same mail to be still on display.
    PlayerData::Instance().Grant(String2PropItemList(mail->configure));
    if (self && self->itemData == mail) self->rewardConfirmed = true;
  });
}

void MailDetailPanel::InfoOnClick() { HideTopPanel(); }

void MailDetailPanel::RewardInfoOnClick() {
  HideTopPanel();
  // Nothing was granted while the server has not confirmed the deletion.
  if (rewardConfirmed) ShowRewards(propDataList, PanelPopUpState::TopSide, PanelPopUpState::TopSide);
}

}  // namespace zenth
