#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace zenth::bake::icons {

/// Receives one sprite: its name and its SVG text.
using Drawn = std::function<void(const std::string& name, std::string_view svg)>;

/// Draws the icon sets (the .xml files) of an atlas folder, one SVG a sprite. An .svg or .png file of the folder
/// replaces the set's icon of its name (the atlas packs those files as they are). `shown` is the folder that names
/// in messages are relative to.
void DrawAtlas(const Path& folder, const Path& shown, const Drawn& drawn);

}  // namespace zenth::bake::icons
