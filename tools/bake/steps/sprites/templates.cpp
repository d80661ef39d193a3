#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

/// The UI kit's shared templates and styles, from content/ui/templates to "Templates/UI".
void PlanKitTemplates(Bakery& bakery) {
  const Path folder = bakery.content / "ui/templates";
  for (const Path& file : FilesBelow(folder, ".xml")) {
    const Path name = "Templates/UI" / file.lexically_relative(folder);
    bakery.jobs.push_back(
        {"ui/" + name.string(), {file}, [=](Output& out) { out.WriteAsset(name, ReadFile(file).value()); }});
  }
}

const Step step(Stage::Sources, PlanKitTemplates);

}  // namespace
}  // namespace zenth::bake
