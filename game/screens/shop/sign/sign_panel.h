#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// The tabs of the sign-in window.
ENUM(SignPanelType, DailySign = 0, MonthSign = 1, OnlineGift = 2, DailyGift = 3, NotConnected = 4);

/// One day of the daily sign-in sequence.
class DailySignItem : public BaseItem {
 public:
  Ref<Text> titleText, awardName, signTag, awardCount;
  Ref<Sprite> awardIcon;
  Ref<Node> signedSprite, getPS;
  int dailySignID = 0, awardPropID = 0, awardPropCount = 0;

  void Init(int itemID, const DateTime& curDateTime);
  void OnItemClick() override;
  void SignSuccess();

  bool IsSign() const { return isSign; }
  void SetIsSign(bool value);
  bool CanGetAward() const { return canGetAward; }
  void SetCanGetAward(bool value);

 private:
  bool isSign = false, canGetAward = false;

  REFLECT(DailySignItem, BaseItem,
          FIELDS(titleText, awardName, signTag, awardCount, awardIcon, signedSprite, getPS, dailySignID));
};

/// The daily sign-in: a fixed sequence of days, one claim per calendar day, never reset.
class DailySignPage : public Component {
 public:
  Ref<Node> itemContainer, tip;
  std::vector<Ref<DailySignItem>> dailySignItems;

  void Init(const DateTime& dateTime);
  void SetLastItem(DailySignItem* item);
  bool GetTipState() const;

  REFLECT(DailySignPage, Component, FIELDS(itemContainer, tip));
};

/// One day of the month's list.
class MonthSignItem : public BaseItem {
 public:
  Ref<Text> propCountText, signTagText, itemNameText, propName;
  Ref<PropShowItem> awardPropIcon;
  Ref<Node> signTag, getPS;
  int dayID = 0, awardPropId = 0, awardPropCount = 0;

  void Init(int id, bool isSign);
  void ShowGetPS(bool flag);
  bool IsSign() const { return isSign; }
  void SetIsSign(bool value);

 private:
  bool isSign = false;

  REFLECT(MonthSignItem, BaseItem,
          FIELDS(propCountText, signTagText, itemNameText, propName, awardPropIcon, signTag, getPS, dayID));
};

/// A box that the month's sign count opens.
class MonthSignBoxItem : public BaseItem {
 public:
  Ref<Text> boxDayText;
  Ref<Sprite> boxIcon;
  Ref<Node> ps;
  int awardPropID = 0, awardPropCount = 0, boxID = 0, curSignIndex = 0, monthSignIndex = 0;
  bool isPlay = false, isCanOpen = false, isGet = false;

  void Init(int boxID);
  void Show();
  void OnItemClick() override;

  REFLECT(MonthSignBoxItem, BaseItem, FIELDS(boxDayText, boxIcon, ps, boxID));
};

/// The monthly sign-in: the n-th sign of a month takes day n's reward; four boxes open at sign counts.
class MonthSignPage : public Component {
 public:
  Ref<Node> boxItemContainer, monthSignItemContainer, tip;
  Ref<ScrollArea> scrollableArea;
  Ref<Sprite> progress;
  Ref<Text> progressText;
  /// The sign button's grey look; its touch box is on the same node.
  Ref<ChangeToGrayMaterial> signButtonMaterial;
  std::vector<Ref<MonthSignItem>> monthSignItemList;
  std::vector<Ref<MonthSignBoxItem>> monthSignBoxItemList;
  int curDaysInMonth = 0;
  DateTime curDateTime;
  /// Where the first box and the first day are placed before the grids lay the rest out.
  Vec3 boxStartPos{-136, 322, 0}, dayStartPos{-298, 0, 0};

  void Init(const DateTime& dateTime);
  void Show();
  bool GetTipState() const;
  void SignButtonClick();
  static int GetRepairConsumeDataID(int repairTimes);

 private:
  /// Clears the month's record when the month of `now` is not that of the last sign. Says whether it did.
  bool ClearOnNewMonth(const DateTime& now);
  void Build(const DateTime& now);
  void ClearPage();
  void SetSignButton(bool enabled);
  void RefreshProgress();

  REFLECT(MonthSignPage, Component,
          FIELDS(boxItemContainer, monthSignItemContainer, tip, scrollableArea, progress, progressText,
                 signButtonMaterial, boxStartPos, dayStartPos),
          METHODS(SignButtonClick));
};

/// One gift of the day's online time.
class OnlineGiftItem : public BaseItem {
 public:
  Ref<Sprite> propIcon, blackSprite;
  Ref<Text> propName, getAwardTimeText, propCountText;
  Ref<Node> getPS;
  int itemID = 0, propID = 0, propCount = 0;
  /// Minutes.
  int getAwardTime = 0;
  int tickIndex = 0;
  /// Claimed, or its countdown has finished.
  bool isTickEnd = false;
  /// Claimed today: never claimable again before the day's reset.
  bool claimed = false;
  /// Seconds left.
  int ts = 0;

  void Init(int itemID, bool isTickEnd);
  void StartTick(bool tick);
  void SetTick();
  void SetTimeSpanResidueTime(float seconds);
  void OnItemClick() override;

  bool CanGetAward() const { return canGetAward; }
  void SetCanGetAward(bool value);
  bool IsTick() const { return isTick; }
  void SetIsTick(bool value);

 private:
  bool canGetAward = false, isTick = false;

  REFLECT(OnlineGiftItem, BaseItem,
          FIELDS(propIcon, blackSprite, propName, getAwardTimeText, propCountText, getPS, itemID), METHODS(SetTick));
};

/// The gifts of the day's online time, taken one after another.
class OnlineGiftPage : public Component {
 public:
  static inline Ref<OnlineGiftPage> Instance;

  Ref<Node> itemContainer, tip;
  Ref<Text> tagText;
  std::vector<Ref<OnlineGiftItem>> onlineGiftItemList;
  /// The position of the gift the tag line speaks of.
  int awardIndex = 0;
  DateTime curDateTime;
  Vec3 itemStartPos{-694, 0, 0};

  void Init();
  void Show();
  void NextTick();
  void TickEnd();
  void RefreshTagText();
  void RefreshTagTextTime(int minute);
  int GetCurAwardIndex() const;
  bool GetTipState() const;
  void OnDestroy() override;

  REFLECT(OnlineGiftPage, Component, FIELDS(itemContainer, tip, tagText, itemStartPos));
};

/// A gift claimable once a day inside its window of the day.
class DailyGiftItem : public BaseItem {
 public:
  Ref<Sprite> propIcon, bg;
  Ref<Text> propCount, titleText, btnTagText, tipText;
  Ref<ChangeToGrayMaterial> gray;
  Ref<TouchBox> BtnBoxCollider;
  Ref<Node> getPS;
  int itemID = 0, awardPropID = 0, awardPropCount = 0;
  std::string startTime, endTime;

  void Init(int itemID, bool getState);
  void Show();
  bool IsTimeNow(const DateTime& curDateTime) const;
  void OnItemClick() override;

  bool IsTime() const { return isTime; }
  void SetIsTime(bool value);
  bool GetState() const { return getState; }
  void SetGetState(bool value);

 private:
  bool isTime = false, getState = false;

  REFLECT(DailyGiftItem, BaseItem,
          FIELDS(propIcon, bg, propCount, titleText, btnTagText, tipText, gray, BtnBoxCollider, getPS, itemID));
};

/// The gifts of the day's time windows.
class DailyGiftPage : public Component {
 public:
  Ref<Node> itemContainer, tip;
  std::vector<Ref<DailyGiftItem>> dailyGiftItems;
  Vec3 itemStartPos{-183, 16, 0};

  void Init();
  void Show();
  bool GetTipState() const;

  REFLECT(DailyGiftPage, Component, FIELDS(itemContainer, tip, itemStartPos));
};

/// The sign-in window: the daily and monthly sign-in, the online-time gifts and the daily window gifts, each on a
/// tab with its red dot. The menu loads it with the scene, so the red dots are known before it opens.
class SignPanel final : public BasePanel {
 public:
  static inline Ref<SignPanel> Instance;

  Ref<DailySignPage> dailySignPage;
  Ref<MonthSignPage> monthSignPage;
  Ref<OnlineGiftPage> onlineGiftPage;
  Ref<DailyGiftPage> dailyGiftPage;
  Ref<Node> notConnectedPage;
  /// Holds one tab per value, named by the value name and "TabItem".
  Ref<Node> tabContainer;
  std::map<SignPanelType, Ref<TabItem>> tabDict;
  bool firstInit = false, getTime = false;
  /// Where the tab row moves once every daily sign is taken.
  Vec3 closedDailyTabPos{-761, 241, 0};

  void Init() override;
  void Show() override;
  void ChangeTab(int tabIndex) override;
  void CheckAndInit();
  void RefreshTipState();
  void CloseDailySignPage();
  void SetNotConnectState(bool isConnnect);
  bool GetTipState() const;
  void CloseBtnClick();
  void OnDestroy() override;

  SignPanelType CurSignPanelTypeType() const { return curSignPanelTypeType; }
  void SetCurSignPanelTypeType(SignPanelType value);

 private:
  SignPanelType curSignPanelTypeType = SignPanelType::DailySign;

  REFLECT(SignPanel, BasePanel,
          FIELDS(dailySignPage, monthSignPage, onlineGiftPage, dailyGiftPage, notConnectedPage, tabContainer,
                 closedDailyTabPos),
          METHODS(ChangeTab, CloseBtnClick));
};

}  // namespace zenth
