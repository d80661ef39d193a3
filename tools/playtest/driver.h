#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/host/options.h"
#include "engine/render/display.h"
#include "tools/playtest/registry.h"
#include "tools/playtest/script.h"

namespace zenth {

class Display;
class Host;
class Runtime;
class TouchBox;

/// What `build/playtest` is told on its command line, beyond the game's own options.
struct PlaytestOptions {
  HostOptions host;
  std::uint64_t seed = 1;
  /// "YYYY-MM-DD HH:MM:SS"; empty for the system's time at the start.
  std::string clock;
  std::optional<Path> profile;
  bool skipGuides = false;
  /// Draws every frame, not only for `shot`.
  bool draw = false;
  /// A real window whose mouse and keys work, paced at 30 frames a second of real time; for window tests.
  bool window = false;
  /// The scene to start in; empty for the logo scene, as the game starts.
  std::string scene;
};

/// Gives the playtest registry the game's profile: its field of `state`, and what `--profile` writes over.
void RegisterProfile();

/// Plays the game on virtual time, 30 frames a second as fast as it can, driven by a script. Touches and keys go
/// through the host's input and the UI system, as a player's would.
class Playtest final : public PlaytestDriver {
 public:
  static constexpr double kStep = 1.0 / 30;

  explicit Playtest(PlaytestOptions options);
  ~Playtest() override;

  /// Sets up the game and loads its first scene. Throws `PlaytestFailure`.
  void Start();
  /// Runs the script to its end or its first failure, then quits the game. Returns the exit code; a failure is
  /// printed with its line and the state.
  int Run(const std::vector<ScriptLine>& lines, std::string_view scriptName);
  /// One command. Throws `PlaytestFailure`.
  void Execute(const ScriptLine& line);
  bool ended() const { return quit; }

  // ---- PlaytestDriver.
  void Frame() override;
  void Wait(float seconds) override;
  void Until(std::string_view what, const std::function<bool()>& done, float seconds = 60) override;
  void Tap(std::string_view path) override;
  void TapAt(Vec2 point) override;
  void Drag(Vec2 from, Vec2 to, float seconds) override;
  void Press(int finger, Vec2 point) override;
  void Move(int finger, Vec2 point) override;
  void Release(int finger, Vec2 point) override;
  void Key(std::string_view name, float seconds) override;
  Node* FindNode(std::string_view path) override;
  Json State() override;
  int RandomRange(int min, int max) override { return monkeyRandom.Range(min, max); }

 private:
  std::vector<Node*> NodesEndingIn(std::string_view path);
  TouchBox* BoxOf(std::string_view path);
  std::vector<TouchBox*> Tappable();
  /// The middle of the node's touch box, which a touch there must reach.
  Vec2 ReachablePoint(std::string_view path);
  void Shot(const Path& file);
  /// `dark PERCENT`: fails when more of the top third of the last shot is near-black.
  void Dark(const ScriptLine& line);
  void Monkey(int taps);
  void OpenDisplay();
  bool Avoided(const TouchBox& box) const;
  /// `resident`, `resident mark [AFTER_SECONDS]` and `resident within PERCENT`.
  void Resident(const ScriptLine& line);

  PlaytestOptions given;
  std::optional<Path> ownDataFolder;
  // In this order: the host answers signals before the window exists, and the runtime goes first.
  std::unique_ptr<Host> host;
  std::unique_ptr<Display> display;
  std::unique_ptr<Runtime> runtime;
  RandomStream monkeyRandom;
  std::optional<Path> shotFile;
  /// The frame that the last `shot` saved, for `dark`.
  std::optional<PixelImage> lastShot;
  /// Where `hold` keeps the finger down until `release`.
  std::optional<Vec2> heldPoint;
  /// The resident memory that `resident mark` noted, in MB.
  std::optional<double> residentMark;
  bool drawing = false;
  bool quit = false;
};

}  // namespace zenth
