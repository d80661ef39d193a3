#pragma once

#include "engine/base/enum.h"
#include "engine/scene/reflect.h"
#include "game/core/udebug.h"

namespace zenth {

ENUM(PayCodeVersionEnum, Android = 0, IOS = 1);
ENUM(AdChannelsType, VIVO = 1, OPPO = 2);

/// The build and channel switches, from the configuration asset "Config/BuildSetting". The platform may change some
/// of them while the game runs; the changes hold until it ends. The defaults are those of a new asset.
struct BuildSetting {
  LogLevel logLevel = LogLevel::Info;
  PayCodeVersionEnum PayCodeVersion = PayCodeVersionEnum::Android;
  bool Is30PayVisiable = true;
  /// Purchases succeed after 0.5 s without the platform.
  bool IsFreeBuy = false;
  /// Advert buttons, offers and interstitials are used only in an advert build.
  bool IsAdVersion = false;
  /// Every rewarded advert counts as watched at once.
  bool adDefaultEnable = false;
  bool isDebugShowToast = false;
  bool IsShowSettingMoreGame = true;
  bool IsShowSettingInfo = true;
  bool IsShowShopSecondSure = true;
  bool IsShowWebActivity = true;
  bool HideAllPayAndGift = false;
  bool showCompanyInfo = false;
  /// Hides the month-card button.
  bool freeGet = false;
  AdChannelsType adChannel = AdChannelsType::VIVO;

  static constexpr const char* kAsset = "Config/BuildSetting";
  /// Read on first use, then kept.
  static BuildSetting& Instance();
  /// Reads the asset again; for tests.
  static void Reload();

  RECORD(BuildSetting, FIELDS(logLevel, PayCodeVersion, Is30PayVisiable, IsFreeBuy, IsAdVersion, adDefaultEnable,
                              isDebugShowToast, IsShowSettingMoreGame, IsShowSettingInfo, IsShowShopSecondSure,
                              IsShowWebActivity, HideAllPayAndGift, showCompanyInfo, freeGet, adChannel));
};

}  // namespace zenth
