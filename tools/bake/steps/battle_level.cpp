#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

/// content/battle/level holds the battle's object templates, pools and monster configuration under their asset
/// paths; they are read as they are written.
void PlanBattleLevel(Bakery& bakery) {
  const Path folder = bakery.content / "battle" / "level";
  for (const Path& file : FilesBelow(folder)) {
    const Path name = file.lexically_relative(folder);
    if (name.filename() == "README.md") continue;
    bakery.jobs.push_back(
        {"battle/level/" + name.string(), {file}, [=](Output& out) { out.WriteAsset(name, ReadFile(file).value()); }});
  }
}

const Step step(Stage::Sources, PlanBattleLevel);

}  // namespace
}  // namespace zenth::bake
