/*
 * Encrypts texts with DES in CBC mode and carries the result as Base64, so that it can be stored
 * as plain text. Encryption runs the cipher and then encodes; decryption decodes first and then
 * runs the same cipher function the other way. The password comes from the preferences and is
 * derived from the device identifier when none is usable. Each failure on the way, from a short
 * password to malformed Base64, ends as an empty optional and not as an exception.
 */
#include "game/core/save/des_code.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/host/prefs.h"

namespace zenth {
namespace {

// Both directions share these bytes. If they change, the first 8 bytes of every text encrypted
// before decrypt wrongly.
constexpr unsigned char kIv[8] = {0x3C, 0x9A, 0x41, 0xD7, 0x0B, 0x6E, 0xF2, 0x85};

/// DES lives in OpenSSL's legacy provider; the default one stays loaded beside it for Base64 and MD5.
const EVP_CIPHER* DesCbc() {
  // Runs once; the result, null included, stays for the whole process. Loading a provider by hand
  // stops OpenSSL from loading the default one by itself, hence the second load.
  static const EVP_CIPHER* cipher = [] {
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    return EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
  }();
  return cipher;
}

/// The first 8 characters of the password as UTF-8 bytes; nothing when they are fewer than 8 bytes.
std::optional<std::string> KeyOf(std::string_view password) {
  const std::u32string characters = DecodeUtf8(password);
  if (characters.size() < 8) return std::nullopt;
  std::string key = EncodeUtf8(std::u32string_view(characters).substr(0, 8));
  if (key.size() < 8) return std::nullopt;
  // Cut by bytes after the cut by characters, because DES takes exactly 8 key bytes: eight
  // two-byte characters make 16 bytes, of which only the first four characters count.
  return key.substr(0, 8);
}

std::optional<std::string> Run(bool encrypt, std::string_view input, std::string_view password) {
  const std::optional<std::string> key = KeyOf(password);
  const EVP_CIPHER* cipher = DesCbc();
  if (!key || !cipher) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context) return std::nullopt;
  if (EVP_CipherInit_ex2(context.get(), cipher, reinterpret_cast<const unsigned char*>(key->data()), kIv,
                         encrypt ? 1 : 0, nullptr) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 8 bytes when encrypting: 5 bytes become 8, and 16 become 24. The spare 16
  // bytes cover that.
  std::string output(input.size() + 16, '\0');
  int written = 0;
  int last = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  // The final step writes the last block behind what the update wrote, so the order matters. When
  // decrypting, it fails if the padding does not fit, as it usually does with a wrong password.
  if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
    return std::nullopt;
  }
  output.resize(written + last);
  return output;
}

std::string Base64(std::string_view bytes) {
  // Four characters for every 3 bytes begun, and one more for the closing zero that OpenSSL
  // writes: 8 bytes need 12 + 1. The returned length leaves that zero out.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(length);
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Refusing an empty text loses nothing: even an empty input encrypts to one padded block, which
  // is 12 characters.
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    // "=" is accepted only as the last character, or as the last two together; "ab=c" is refused.
    const bool padding = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
    if (!plain && !padding) return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // OpenSSL counts padding as decoded bytes: 12 characters ending in one "=" give 9, so 1 is taken
  // off to get the real 8.
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace

std::string DesCode::PassWord() {
  // A stored password of at least 8 characters wins, so a device identifier that changes later
  // does not make older files unreadable.
  std::string password = Prefs::GetString("KeyString", "");
  // A stored password of fewer than 8 characters never encrypted anything, so making a new one loses nothing.
  if (password.empty() || DecodeUtf8(password).size() < 8) {
    Log::Info("{}", password.empty() ? "key in null." : "key too short, made again.");
    std::u32string identifier = DecodeUtf8(DeviceIdentifier());
    if (identifier.empty()) identifier = U"0";
    // A short identifier (as `--device-id` may give) is repeated: the cipher needs 8 characters.
    while (identifier.size() < 8) identifier += identifier;
    // Doubling may overshoot, hence the cut: "abc" grows to 6 and then 12 characters, and
    // "abcabcab" is kept.
    password = EncodeUtf8(std::u32string_view(identifier).substr(0, 8));
    Prefs::SetString("KeyString", password);
    // Every encrypted file depends on it, so it is kept at once rather than at the end of the frame.
    Prefs::Save();
  }
  return password;
}

bool DesCode::Available() { return DesCbc() != nullptr; }

std::optional<std::string> DesCode::EncryptDES(std::string_view encryptString, std::string_view password) {
  std::optional<std::string> bytes = Run(true, encryptString, password);
  if (!bytes) return std::nullopt;
  return Base64(*bytes);
}

std::optional<std::string> DesCode::DecryptDES(std::string_view decryptString, std::string_view password) {
  const std::optional<std::string> bytes = FromBase64(decryptString);
  if (!bytes) return std::nullopt;
  return Run(false, *bytes, password);
}

void DesCode::SetDeviceIdentifier(std::string identifier) { Device::SetId(identifier); }

std::string DesCode::DeviceIdentifier() { return Device::Id(); }

}  // namespace zenth
