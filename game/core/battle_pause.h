#pragma once

#include <functional>

namespace zenth {

/// Whether the running battle is paused. The battle state sets the source when a battle starts; outside a battle
/// nothing is paused. Timers that run in battle time read it.
class BattlePause {
 public:
  static bool IsPaused() { return source && source(); }
  static void SetSource(std::function<bool()> isPaused) { source = std::move(isPaused); }

 private:
  static inline std::function<bool()> source;
};

}  // namespace zenth
