#pragma once

#include <optional>
#include <string_view>

namespace zenth {

/// What a skill object reads of its skill's configuration: it indexes the lists blindly, and one that does not end
/// itself needs a positive recycle time or its clip never ends.
struct SkillObjNeeds {
  int damages = 0;
  int times = 0;
  int speeds = 0;
  bool endsItself = false;
};

/// By template name; none for a name that is no skill object.
std::optional<SkillObjNeeds> NeedsOf(std::string_view skillobjName);

}  // namespace zenth
