#pragma once

#include <functional>
#include <string>

namespace zenth {

/// The platform side of the desktop build. It answers every request at once, on the next frame: a login with the
/// device id, a rewarded advert as watched, a payment with the text of `--pay`. "OnExitGame" ends the game.
/// Escape is the back key.
class DesktopHost {
 public:
  struct Options {
    /// What a login answers; the device's id unless `--device-id` gives another.
    std::string deviceId;
    /// What a payment answers (`--pay`); only "Success" counts as paid.
    std::string payAnswer = "Success";
    /// Ends the game.
    std::function<void()> quit;
  };

  /// Defines the platform's methods for this host.
  static void Install(Options options);

  /// The node and method that receive the login's answer.
  static constexpr const char* kLoginObject = "StartSceneManager";
  static constexpr const char* kLoginMethod = "AndroidLoginCallback";
};

}  // namespace zenth
