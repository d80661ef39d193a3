#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zenth {

/// The log, on stderr. Any thread may write to it.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(Level level, std::string_view line);

  /// Something that must not happen in a sound build: a caught exception, or content that names a missing thing.
  /// The game goes on; tests and playtests fail.
  static void Fault(std::string_view where, std::string_view what);

  /// The faults since the last call.
  static std::vector<std::string> TakeFaults();

  /// Also hands every line to `listener`; an empty one ends that.
  static void SetListener(std::function<void(Level, std::string_view)> listener);
};

}  // namespace zenth
