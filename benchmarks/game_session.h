#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "tools/playtest/driver.h"

namespace zenth {

/// The whole game as a player starts it, from the logo on, at 1280 x 720 on virtual time, driven by the playtest
/// driver: what the benchmarks of menu screens and of trips between menu and battle measure. One may exist at a time,
/// and not beside another window of the process.
class GameSession {
 public:
  /// `draw` draws and shows every frame; without it nothing is drawn. `online` starts the stand-in server beside the
  /// game and logs in; without it the game plays offline. The profile is a grown account's, with every guide done.
  /// Throws `PlaytestFailure` when the game does not reach its home screen.
  GameSession(bool draw, bool online);
  ~GameSession();

  /// Runs playtest commands, one a line. Throws `PlaytestFailure`.
  void Run(std::string_view script);
  /// Back on the home screen with nothing over it.
  void GoHome();
  /// One frame, timed in milliseconds of wall time.
  double TimedFrame();

  Playtest& driver() { return *playtest; }

 private:
  std::unique_ptr<Playtest> playtest;
};

/// Kilobytes of the process's resident memory now ("VmRSS") or at its peak ("VmHWM").
long ProcessMemoryKb(std::string_view field);

double Mean(const std::vector<double>& values);
double Percentile(std::vector<double> values, double p);

}  // namespace zenth
