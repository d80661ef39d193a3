#pragma once

namespace zenth::bake {

/// A static `Check` runs after every bake. It reports each problem with `Log::Fault("file:line", "what is missing")`,
/// or stops at one by throwing.
struct Check {
  Check(const char* name, void (*run)());
};

}  // namespace zenth::bake
