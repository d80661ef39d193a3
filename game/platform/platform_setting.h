#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/singleton.h"

namespace zenth {

/// Takes the settings the platform pushes while the game runs, on the kept node "PlatformSetting", and asks the
/// platform to end the game or show its own pages. A message whose text does not read stores nothing.
class PlatformSetting final : public MonoSingletonBase<PlatformSetting> {
 public:
  static constexpr const char* kNodeName = "PlatformSetting";

  static inline std::string channelID = "zenth_desktop";
  static inline std::string imsi = "0";
  static inline std::string openId = "zenth_desktop";
  static inline std::string zoneId = "Other";
  static inline bool isOpenUpdateAssets = false;
  static inline std::string hotfixAssetServer;
  /// A paid order that the platform reports undelivered; 0 for none.
  static inline int orderPayId = 0;

  bool ShowMoreGameA() const { return showMoreGameA; }

  /// Keeps the node across scenes, names it, and switches the pay configuration's package A off.
  void Init() override;
  /// Asks the platform to end the app.
  void ExitGame();
  void MoreGameA();
  void MoreGame();
  void AboutInfo();

  // ---- The platform's messages.
  void SetChannelID(std::string text);
  void SetIMSI(std::string text);
  void SetOpenId(std::string text);
  void SetZoneId(std::string text);
  void SetPackageAState(std::string text);
  void SetPackageBState(std::string text);
  void SetPackageCState(std::string text);
  void SetShowMoreGame(std::string text);
  void SetShowAboutInfo(std::string text);
  void HideAllPayAndGift(std::string text);
  void SetOrderReissuePayIndex(std::string text);
  void SetIs30PayVisiable(std::string text);
  void SetTrunOnBuy(std::string text);
  void SetIsFreeBuy(std::string text);
  void SetIsAdFreeReturn(std::string text);
  void SetIsShowShopSecondSure(std::string text);
  void IsShowCompanyInfo(std::string text);
  void SetIsUseSDKPayCallback(std::string text);
  void SetPayType(std::string text);
  void SetIsShowMoreGameA(std::string text);
  void SetAdChannel(std::string text);

  /// "True" or "False" in any case.
  static std::optional<bool> ParseBool(std::string_view text);

 private:
  bool showMoreGameA = false;

  REFLECT(PlatformSetting, Component,
          METHODS(SetChannelID, SetIMSI, SetOpenId, SetZoneId, SetPackageAState, SetPackageBState, SetPackageCState,
                  SetShowMoreGame, SetShowAboutInfo, HideAllPayAndGift, SetOrderReissuePayIndex, SetIs30PayVisiable,
                  SetTrunOnBuy, SetIsFreeBuy, SetIsAdFreeReturn, SetIsShowShopSecondSure, IsShowCompanyInfo,
                  SetIsUseSDKPayCallback, SetPayType, SetIsShowMoreGameA, SetAdChannel));
};

}  // namespace zenth
