#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

/// Scenes and configuration assets are XML that the game reads as it is written.
void PlanCopies(Bakery& bakery, std::string_view source, const Path& target) {
  const Path folder = bakery.content / source;
  for (const Path& file : FilesBelow(folder, ".xml")) {
    const Path name = target / file.lexically_relative(folder);
    bakery.jobs.push_back({std::string(source) + "/" + file.lexically_relative(folder).string(),
                           {file},
                           [=](Output& out) { out.WriteAsset(name, ReadFile(file).value()); }});
  }
}

const Step scenes(Stage::Sources, [](Bakery& bakery) { PlanCopies(bakery, "scenes", "Scenes"); });
const Step configs(Stage::Sources, [](Bakery& bakery) { PlanCopies(bakery, "config", "Config"); });

}  // namespace
}  // namespace zenth::bake
