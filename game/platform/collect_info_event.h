#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

namespace zenth {

/// The analytics events; an event's name is the value's name.
ENUM(CollectEventType, Guide = 0, Ui_Sign, Get_DailySign, Get_MonthSign, Get_MonthSignBox, Get_OnlineGift,
     Get_DailyGift, Ui_Rank, Ui_Pvp, Ui_PowerRank, Ui_RichRank, Worship, Ui_Email, Ui_Backpack, Ui_Prop, Ui_Chip,
     Ui_Achievement, Ui_GuideMission, Ui_Mission, Complete_DailyMission, Complete_GuideMission, Ui_Role, Upgrade_Role,
     Select_Role, Unlock_Role, Upgrade_RoleStarGrade, FirstSelect_Mecha, Select_Mecha, Ui_Mecha, Ui_SpecificMecha,
     Upgrade_MechaPart, Upgrade_MechaPartStarGrade, Upgrade_MechaStarGrade, Transform_UniversalDesign, Get_Chip,
     Get_MechaSkill, Ui_Vitality, Ui_Diamond, Ui_Coin, Ui_Vip, Get_VipGift, Pay, Pay_Fail, Pay_Success,
     Gift_UpgradeGift, Gift_DailyGift1, Gift_DailyGift2, Gift_DailyGift3, Gift_BuyOneGetOne1, Gift_BuyOneGetOne2,
     Gift_BuyOneGetOne3, Gift_BuyOneGetOne4, Gift_BuyOneGetOne5, Gift_UpgradeRoleStarGrade, Gift_FirstPay,
     Gift_MechaPack, Gift_SuperGift, Gift_MechaUpgrade, Gift_MechaOrvan, Gift_MechaYelm, Gift_MechaSiru,
     Gift_RoleUpgrade, Gift_FreelyPlay, Gift_648Diamond, Gift_328Diamond, Gift_198Diamond, Gift_68Diamond,
     Gift_25Diamond, Gift_6Diamond, Gift_128Coin, Gift_68Coin, Gift_30Coin, Gift_18Coin, Gift_12Coin,
     Gift_MechaMonthCard, Gift_DiamondMonthCard, Gift_GetMechaMonthCard, Gift_GetDiamondMonthCard, Buy_LessDiamond,
     Buy_TransformCoin, Buy_NormalSummon, Buy_LegendSummon, Buy_MechaUpgrade, Buy_RoleUpgrade, Buy_MechaDesign,
     Buy_VipGift, Buy_ZenthMallitems, AD_LimitTimeMall, AD_Freeitems, AD_RedPacket, AD_NormalSummon, AD_MechaUpgrade,
     Level_Start, Level_End, Level_FirstPass, Level_Quit, Dead, AD_Reborn, Interface_Jump, Get_Buff, Level_Story,
     Level_Daily, Level_Challenge, Level_Pvp, Level_PvpSettlement, AD_PvpChangeRival, UI_shop = 107, UI_huodong,
     GameLoadingStart, GameLoadingEnd, EnterMechaFirstSelectPanel, FirstPlayGameAndStart,
     FirstPlayGameAndLoadAllUIPanel, FirstPlayGameBeforeLogin, FirstPlayGameStartLogin, AD_CharacterInterstitial,
     AD_HomePanelInterstitial, AD_MechaInterstitial, AD_GiftCloseInterstitial, AD_ChapterInterstitial, AD_GameWinBanner,
     AD_GameLoseBanner, AD_ChapterBanner, AD_RebornBanner, AD_DailySignSuccessVideo, AD_GameWinVideo,
     AD_OnlineGiftSuccessVideo, AD_SummonAwardSuccessVideo, AD_KnapsackPanelVideo, AD_ActivityPanelVideo,
     AD_SettingPanelVideo, AD_SelectPlayerIconPanelVideo);

/// The step of a gift offer's funnel.
ENUM(GiftEventType, Activate = 0, Auto, Show, Click, Pay);

/// Reports what the player does as analytics events: a name and key-value pairs, "key-value|key-value".
class CollectInfoEvent {
 public:
  using Params = std::vector<std::string>;

  /// Without pairs the event carries the current full level id under "Level".
  static void SendEvent(CollectEventType eventType, const Params& eventParams = {});
  /// The name gets the count appended.
  static void SendEventWithCount(CollectEventType eventType, std::string_view count, const Params& eventParams = {});
  /// The step goes first, under "State"; an empty list then gets no "Level".
  static void SendGiftEvent(CollectEventType eventType, GiftEventType type, const Params& eventParams = {});
  static void SendEvent(std::string_view eventName, const Params& eventParams);

  /// "key-value" pairs joined by "|", nothing escaped. The list holds key, value, key, value...
  static std::string ParamText(const Params& eventParams);
  /// What a funnel step writes under "State".
  static std::string_view GiftStateText(GiftEventType type);
};

}  // namespace zenth
