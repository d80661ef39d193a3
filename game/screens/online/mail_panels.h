#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/widgets.h"
#include "game/data/profile.h"
#include "game/online/board_records.h"
#include "game/screens/shop/vip/vip_panel.h"
#include "game/ui/base_panel.h"

namespace zenth {

class Pool;

/// One mail of the mailbox: its picture, title, date and the button that collects or opens it.
class MailBoxItem final : public Component {
 public:
  Ref<Node> titleText, timeText, btnText, iconSprite;
  std::shared_ptr<MessageItemDataParam> itemData;
  int index = 0;

  void SetData(int index, std::shared_ptr<MessageItemDataParam> data);
  void Click();

  REFLECT(MailBoxItem, Component, FIELDS(titleText, timeText, btnText, iconSprite, index), METHODS(Click));
};

/// The mailbox: the account's mails, built again each time it shows.
class MailBoxPanel final : public BasePanel {
 public:
  Ref<Node> itemContainer, tipsText;
  Ref<ScrollArea> scrollArea;
  std::vector<Ref<MailBoxItem>> itemList;
  float startY = 163, lenY = 170;

  void Show() override;
  void RefreshData();
  void OnCloseClick();

 private:
  void ShowList(const std::shared_ptr<MessageListParam>& list);

  Ref<Pool> uiItemPool;

  REFLECT(MailBoxPanel, BasePanel, FIELDS(itemContainer, tipsText, scrollArea, startY, lenY), METHODS(OnCloseClick));
};

/// A mail read: its text, and the rewards it brings, which are granted once the server has confirmed its deletion.
class MailDetailPanel final : public BasePanel {
 public:
  static inline Ref<MailDetailPanel> Instance;

  std::shared_ptr<MessageItemDataParam> itemData;
  Ref<Node> infoGO, infoText, reward_infoGo, rewardInfoText, titleText, timeText, awardContainer;
  /// The reward cells, the VIP panel's.
  std::vector<Ref<VipPanelAwardItem>> awardItemList;
  std::vector<PropItemParam> propDataList;
  /// Set when the server has confirmed the deletion and the rewards are granted.
  bool rewardConfirmed = false;

  void Init() override;
  void OnDestroy() override;
  void SetData(std::shared_ptr<MessageItemDataParam> data);
  void InfoOnClick();
  void RewardInfoOnClick();

  REFLECT(MailDetailPanel, BasePanel,
          FIELDS(infoGO, infoText, reward_infoGo, rewardInfoText, titleText, timeText, awardContainer),
          METHODS(InfoOnClick, RewardInfoOnClick));
};

}  // namespace zenth
