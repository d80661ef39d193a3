#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/singleton.h"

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

/// The other phone platform's bridge: it calls nothing there.
class IOSManager final : public MonoSingletonBase<IOSManager> {
 public:
  void Init() override;
  void SendEvent(std::string_view eventName, std::string_view eventParam);

  REFLECT(IOSManager, Component);
};

}  // namespace zenth
