#pragma once

#include <string_view>

#include "engine/base/enum.h"

namespace zenth {

ENUM(LogLevel, Error = 0, Warning = 1, Debug = 2, Info = 3);

/// The game's levelled log: errors always, the rest as the build's log level allows.
class UDebug {
 public:
  static inline LogLevel level = LogLevel::Info;

  static void LogInfo(std::string_view text);
  static void LogDebug(std::string_view text);
  /// Written as an ordinary line.
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};

}  // namespace zenth
