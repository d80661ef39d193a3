#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace zenth::bake {

/// Where a job puts its files. They are remembered, so that they are removed when the job no longer makes them.
class Output {
 public:
  explicit Output(Path build) : build(std::move(build)) {}

  /// The path to write an asset to ("Models/A1.glb"); its folder exists.
  Path Asset(const Path& name) { return Claim("assets" / name); }
  /// The same for a file that only a later stage reads ("sprites/portraits/A1.png").
  Path Intermediate(const Path& name) { return Claim("baking" / name); }

  void WriteAsset(const Path& name, std::string_view bytes);

  /// Relative to the build folder.
  const std::vector<Path>& files() const { return claimed; }

 private:
  Path Claim(const Path& relative);

  Path build;
  std::vector<Path> claimed;
};

/// One piece of work. It runs, on any thread, when the bytes of an input have changed; it fails by throwing.
struct Job {
  /// Unique among all jobs.
  std::string name;
  /// Files and folders, including the folder of the code that does the work.
  std::vector<Path> inputs;
  std::function<void(Output&)> run;
};

/// What a step sees: the folders, and the list to which it adds its jobs.
struct Bakery {
  Path content;
  /// tools/bake/steps.
  Path code;
  Path assets;
  Path intermediate;
  std::vector<Job> jobs;
};

/// A stage starts when all jobs of the one before it are done.
enum class Stage { Sources, Derived, Packed };

/// A static `Step` makes a kind of content part of the bake.
struct Step {
  Step(Stage stage, void (*plan)(Bakery&));
};

/// Brings `build`/assets up to date with `root`/content. Logs every failure and says whether there was none.
bool Bake(const Path& root, const Path& build);

}  // namespace zenth::bake
