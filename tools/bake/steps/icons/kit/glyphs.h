#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/xml.h"

namespace zenth::bake::icons {

/// A symbol of the kit (a fist, a bolt, a shield...) as SVG shapes in a 100 x 100 box, filled with `fill` and drawn
/// with `stroke` around it (in box units; 0 for none).
std::string Glyph(std::string_view name, const std::string& fill, const std::string& ink, float stroke,
                  const XmlElement& where);

/// Every glyph's name, for the documentation and the contact sheet.
const std::vector<std::string>& GlyphNames();

}  // namespace zenth::bake::icons
