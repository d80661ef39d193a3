#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/singleton.h"
#include "game/platform/ad_interface.h"

namespace zenth {

/// The bridge to the platform's login, its splash screen and the analytics hand-off, on the kept node
/// "AndroidManager".
class AndroidManager final : public MonoSingletonBase<AndroidManager> {
 public:
  /// Keeps the node across scenes and names it; a repeated call is harmless.
  void Init() override;

  /// Asks the platform for a login with the device id; its answer comes later to the start scene. When the call
  /// fails, `failCallback` gets the empty text at once.
  void Login(std::string_view uid, const std::function<void(const std::string&)>& failCallback);
  /// Removes the platform's splash screen.
  void ShowGame();
  /// Where every analytics event ends: the log.
  void SendEvent(std::string_view eventName, std::string_view eventParam);

  REFLECT(AndroidManager, Component);
};

/// The other phone platform's bridge: it calls nothing there, and nothing in the game asks it for adverts.
class IOSManager final : public MonoSingletonBase<IOSManager> {
 public:
  void Init() override;
  void SendEvent(std::string_view eventName, std::string_view eventParam);

  /// A rewarded advert: all sound pauses until the platform answers, and `handler` waits for that answer. A newer
  /// request drops an older handler uncalled.
  void ShowAds(ADType type, std::function<void(bool)> handler);
  /// Any other advert: nothing.
  void ShowAds(ADType) {}
  /// The platform's answer: sound comes back, and "Success" calls the waiting handler with true, once.
  void AdsCallBack(std::string result);
  void ShowIOSToast(std::string_view) {}

 private:
  std::function<void(bool)> adsHandler;

  REFLECT(IOSManager, Component, METHODS(AdsCallBack));
};

}  // namespace zenth
