#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

/// content/resources needs no baking: the game reads it as it is written.
void PlanResources(Bakery& bakery) {
  const Path folder = bakery.content / "resources";
  for (const Path& file : FilesBelow(folder)) {
    const Path name = file.lexically_relative(folder);
    bakery.jobs.push_back(
        {"resources/" + name.string(), {file}, [=](Output& out) { out.WriteAsset(name, ReadFile(file).value()); }});
  }
}

const Step step(Stage::Sources, PlanResources);

}  // namespace
}  // namespace zenth::bake
