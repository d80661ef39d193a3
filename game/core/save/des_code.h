#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenth {

/// The text cipher of the save files: DES in CBC mode with PKCS#7 padding under a fixed IV, written as Base64.
class DesCode {
 public:
  /// The password of this device: kept under the preference "KeyString", made once from the first 8 characters of
  /// the device identifier (a shorter identifier is repeated to 8).
  static std::string PassWord();

  /// Nothing when the text cannot be encrypted (a password shorter than 8 characters).
  static std::optional<std::string> EncryptDES(std::string_view encryptString, std::string_view password);
  /// Nothing for a text that is not Base64, a wrong password or bad padding.
  static std::optional<std::string> DecryptDES(std::string_view decryptString, std::string_view password);

  /// Whether this machine's cryptography library offers DES. Without it no save can be read or written, so the game
  /// stops at start-up with `kUnavailable` rather than take its saves for damaged.
  static bool Available();
  static constexpr const char* kUnavailable =
      "The DES cipher is unavailable (the cryptography library's legacy provider cannot be loaded): the game cannot "
      "read or write its saves and stops.";

  /// The device's identifier, as the `--device-id` option sets it.
  static void SetDeviceIdentifier(std::string identifier);
  static std::string DeviceIdentifier();
};

}  // namespace zenth
