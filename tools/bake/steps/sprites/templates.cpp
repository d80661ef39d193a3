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

/// The panels' templates, from content/ui/panels to "UI/Panel"; its folder "items" goes to "UI/Item" and its folder
/// "shared" (the backdrop) to "UI".
void PlanPanelTemplates(Bakery& bakery) {
  const Path folder = bakery.content / "ui/panels";
  for (const Path& file : FilesBelow(folder, ".xml")) {
    const Path relative = file.lexically_relative(folder);
    const std::string first = relative.begin()->string();
    const Path name = first == "items"    ? "UI/Item" / relative.lexically_relative("items")
                      : first == "shared" ? "UI" / relative.lexically_relative("shared")
                                          : "UI/Panel" / relative;
    bakery.jobs.push_back(
        {"ui/" + name.string(), {file}, [=](Output& out) { out.WriteAsset(name, ReadFile(file).value()); }});
  }
}

const Step step(Stage::Sources, PlanKitTemplates);
const Step panels(Stage::Sources, PlanPanelTemplates);

}  // namespace
}  // namespace zenth::bake
