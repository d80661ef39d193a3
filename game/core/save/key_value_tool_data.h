#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zenth {

/// The key-value store "keyValueToolData.json": one JSON object, read again before every access and rewritten whole
/// after every change.
class KeyValueToolData {
 public:
  static KeyValueToolData& Instance();

  /// Each getter answers `fallback` for an absent key, and for a value that does not read as its type (logged).
  std::string GetString(std::string_view key, std::string_view fallback = {});
  int GetInt(std::string_view key, int fallback = 0);
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
  float GetFloat(std::string_view key, float fallback = 0);
  double GetDouble(std::string_view key, double fallback = 0);
  bool GetBool(std::string_view key, bool fallback = false);

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetLong(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetDouble(std::string_view key, double value);
  void SetBool(std::string_view key, bool value);

  bool IsExistKey(std::string_view key);
  /// Writes nothing when the key is absent.
  void RemoveKey(std::string_view key);

  static constexpr const char* kFileName = "keyValueToolData.json";
};

}  // namespace zenth
