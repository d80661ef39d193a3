#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

/// Tables and default documents are read as they are written, each under its asset folder.
void Copy(Bakery& bakery, const char* source, const Path& target, const char* extension) {
  const Path folder = bakery.content / source;
  for (const Path& file : FilesBelow(folder, extension)) {
    Path name = target / file.lexically_relative(folder);
    bakery.jobs.push_back({std::string(source) + "/" + file.filename().string(), {file}, [=](Output& out) {
                             out.WriteAsset(name, ReadFile(file).value());
                           }});
  }
}

void PlanTables(Bakery& bakery) {
  Copy(bakery, "tables", "Data/CSV", ".csv");
  Copy(bakery, "data", "Data/JSON", "");
}

const Step step(Stage::Sources, PlanTables);

}  // namespace
}  // namespace zenth::bake
