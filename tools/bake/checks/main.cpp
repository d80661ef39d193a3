/*
 * Runs the registered checks in name order, going on to the next when one throws, and exits with 1
 * if the log holds any fault afterwards, otherwise with 0.
 */
#include <map>
#include <string>

#include "engine/base/log.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

std::multimap<std::string, void (*)()>& Checks() {
  // Being local, the map is built on the first registration, whichever file's globals are
  // initialised first.
  static std::multimap<std::string, void (*)()> checks;
  return checks;
}

}  // namespace

Check::Check(const char* name, void (*run)()) { Checks().emplace(name, run); }

}  // namespace zenth::bake

int main() {
  using zenth::Log;
  for (const auto& [name, run] : zenth::bake::Checks()) {
    try {
      run();
    } catch (const std::exception& error) {
      Log::Fault(name, error.what());
    }
  }
  const size_t problems = Log::TakeFaults().size();
  if (problems > 0) Log::Error("the content has {} problem(s)", problems);
  return problems > 0;
}
