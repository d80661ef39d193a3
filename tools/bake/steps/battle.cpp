#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

/// content/battle is laid out as the game reads it (configuration, skill scripts, tables, templates, animator
/// graphs) and is copied as it is written; its folder "level" belongs to the level.
void PlanBattle(Bakery& bakery) {
  const Path folder = bakery.content / "battle";
  for (const Path& file : FilesBelow(folder)) {
    const Path name = file.lexically_relative(folder);
    // The level's part has a step of its own.
    if (name.filename() == "README.md" || *name.begin() == "level") continue;
    bakery.jobs.push_back(
        {"battle/" + name.string(), {file}, [=](Output& out) { out.WriteAsset(name, ReadFile(file).value()); }});
  }
}

const Step step(Stage::Sources, PlanBattle);

}  // namespace
}  // namespace zenth::bake
