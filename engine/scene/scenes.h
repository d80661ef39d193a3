#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace zenth {

class Scene;

/// A scene being read in the background. The new scene takes over at the end of the frame in which it is done.
struct SceneLoad {
  std::string name;
  /// From 0 to 1; 0.9 once everything is built and only the swap remains.
  float progress = 0;
  bool isDone = false;
  /// While false, a load stops at 0.9 and does not swap.
  bool allowSceneActivation = true;
  /// The load failed: the scene stays as it was.
  bool failed = false;
};

/// Loads the scenes of the game: "Scenes/<name>.xml", whose root <Scene> holds the elements of its top nodes.
/// Loading replaces the active scene and everything in it but the kept nodes.
class Scenes {
 public:
  /// The names that build indexes stand for.
  static void SetBuildList(std::vector<std::string> names);
  /// Empty when there is none.
  static std::string NameOf(int buildIndex);

  /// Swaps at the end of this frame.
  static void Load(std::string_view name);
  static void Load(int buildIndex) { Load(NameOf(buildIndex)); }
  /// Builds one top node a frame, then swaps.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

  static const std::string& ActiveName();
  static bool Exists(std::string_view name);

  /// After a scene has taken over and its nodes are awake, with its name.
  static Signal<const std::string&>& Loaded();
};

}  // namespace zenth
