#include "engine/base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

namespace zenth {
namespace {

// Nobody takes the faults in the shipped game, where one could repeat on every frame.
constexpr size_t kMostFaultsKept = 1000;

struct State {
  State() { logger.set_pattern("%H:%M:%S.%e %L %v"); }

  std::recursive_mutex mutex;
  spdlog::logger logger{"zenth", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::function<void(Log::Level, std::string_view)> listener;
  std::vector<std::string> faults;
};

State& state() {
  static State& instance = *new State;  // Never destroyed: destructors of other statics may log.
  return instance;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const std::lock_guard lock(state().mutex);
  state().logger.log(kLevels[static_cast<int>(level)], line);
  if (state().listener) state().listener(level, line);
}

void Log::Fault(std::string_view where, std::string_view what) {
  const std::string line = fmt::format("{}: {}", where, what);
  const std::lock_guard lock(state().mutex);
  Write(Level::Error, line);
  if (state().faults.size() < kMostFaultsKept) state().faults.push_back(line);
}

std::vector<std::string> Log::TakeFaults() {
  const std::lock_guard lock(state().mutex);
  return std::exchange(state().faults, {});
}

void Log::SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::lock_guard lock(state().mutex);
  state().listener = std::move(listener);
}

}  // namespace zenth
