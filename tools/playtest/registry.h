#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fwd.h"
#include "engine/base/math.h"

namespace zenth {

class Node;

/// A playtest command or check that did not work out; the driver ends the script with it.
class PlaytestFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the playtest driver lends to the commands that the game adds. Everything runs on the driver's virtual time
/// and throws `PlaytestFailure` when it cannot be done.
class PlaytestDriver {
 public:
  virtual ~PlaytestDriver() = default;

  /// One frame of 1/30 s.
  virtual void Frame() = 0;
  virtual void Wait(float seconds) = 0;
  /// Runs frames until `done` holds; fails, naming `what`, after `seconds` of game time.
  virtual void Until(std::string_view what, const std::function<bool()>& done, float seconds = 60) = 0;
  /// A tap on the node whose path ends in `path`, which must be reachable there.
  virtual void Tap(std::string_view path) = 0;
  /// A tap at a point of UI space.
  virtual void TapAt(Vec2 point) = 0;
  /// A finger from `from` to `to` in UI space, moving for `seconds`.
  virtual void Drag(Vec2 from, Vec2 to, float seconds) = 0;
  /// Fingers through the real input path, at points of UI space; each takes effect on the next frame.
  virtual void Press(int finger, Vec2 point) = 0;
  virtual void Move(int finger, Vec2 point) = 0;
  virtual void Release(int finger, Vec2 point) = 0;
  virtual void Key(std::string_view name, float seconds) = 0;
  /// The node whose path ends in `path`; null when there is none. Fails when there are several.
  virtual Node* FindNode(std::string_view path) = 0;
  /// What `state` prints.
  virtual Json State() = 0;
  /// Random draws of the driver's own (the monkey's), seeded by --seed, apart from the game's.
  virtual int RandomRange(int min, int max) = 0;
};

/// How the game extends the playtest driver: commands of its own ("level", "fight", "guide"), fields of `state`
/// ("panel", "result", "profile"), the profile that `--profile` writes over, and what `--skip-guides` does.
/// Register at start-up or while a scene runs; the driver looks each one up when a script needs it. Header-only,
/// so that the game registers in every build and the game binary carries no driver.
class PlaytestRegistry {
 public:
  /// The command's words after its name.
  using Command = std::function<void(PlaytestDriver& driver, std::span<const std::string> arguments)>;
  using Field = std::function<Json()>;

  struct Entry {
    std::string usage;
    Command run;
  };

  /// `usage` reads as in a script: "level ID".
  static void AddCommand(std::string name, std::string usage, Command command) {
    Get().commands[std::move(name)] = {std::move(usage), std::move(command)};
  }
  static const Entry* FindCommand(std::string_view name) {
    const auto found = Get().commands.find(name);
    return found == Get().commands.end() ? nullptr : &found->second;
  }

  /// A field of `state`; the driver's own ("scene", "time", "buttons", "texts", "lostGlyphs", "glyphPages")
  /// cannot be replaced.
  static void AddField(std::string name, Field field) { Get().fields[std::move(name)] = std::move(field); }
  static const std::map<std::string, Field, std::less<>>& fields() { return Get().fields; }

  /// The profile of an empty data folder, as JSON, and how to install a changed one before the game reads it.
  static void SetProfile(std::function<Json()> defaults, std::function<void(const Json&)> install) {
    Get().profileDefaults = std::move(defaults);
    Get().profileInstall = std::move(install);
  }
  static const std::function<Json()>& profileDefaults() { return Get().profileDefaults; }
  static const std::function<void(const Json&)>& profileInstall() { return Get().profileInstall; }

  /// Marks every guide of the tutorial done.
  static void SetSkipGuides(std::function<void()> skip) { Get().skipGuides = std::move(skip); }
  static const std::function<void()>& skipGuides() { return Get().skipGuides; }

  /// Buttons the monkey must leave alone (those that end the game), beyond the driver's own list.
  static void AvoidInMonkey(std::function<bool(const Node& button)> avoid) {
    Get().avoided.push_back(std::move(avoid));
  }
  static const std::vector<std::function<bool(const Node&)>>& avoidedInMonkey() { return Get().avoided; }

  /// Forgets everything; for tests.
  static void Clear() { Get() = {}; }

 private:
  struct Registry {
    std::map<std::string, Entry, std::less<>> commands;
    std::map<std::string, Field, std::less<>> fields;
    std::function<Json()> profileDefaults;
    std::function<void(const Json&)> profileInstall;
    std::function<void()> skipGuides;
    std::vector<std::function<bool(const Node&)>> avoided;
  };
  // Made on first use, so that registrations from static initialisers find it.
  static Registry& Get() {
    static Registry registry;
    return registry;
  }
};

}  // namespace zenth
