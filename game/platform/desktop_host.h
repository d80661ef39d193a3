#pragma once

#include <string>

namespace zenth {

/// The platform side of the desktop build. It answers every request, on a later frame: a login with the device id
/// (`--device-id` may set it), a rewarded advert as watched, a payment with the text of `--pay`. "OnExitGame" ends
/// the game. The host gives the game Escape as the phone's back key.
class DesktopHost {
 public:
  /// Defines the platform's methods. Only "Success" counts as paid.
  static void Install(std::string payAnswer = "Success");

  /// The node and method that receive the login's answer.
  static constexpr const char* kLoginObject = "StartSceneManager";
  static constexpr const char* kLoginMethod = "AndroidLoginCallback";
};

}  // namespace zenth
