#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/xml.h"
#include "tools/bake/steps/icons/kit/kit.h"
#include "tools/bake/steps/icons/kit/svg.h"

namespace zenth::bake::icons {

/// A figure's colours as its icons show them.
struct Palette {
  Colour main, second, dark, glow;
};

/// What every icon of one set shares.
struct IconSet {
  int size = 128;
  std::map<std::string, Palette, std::less<>> palettes;

  const Palette& Of(const XmlElement& icon, std::string_view attribute = "colours") const;
};

/// Draws one element of a set into one or more sprites.
using Family = std::function<void(const XmlElement&, const IconSet&, const Drawn&)>;

/// The families of items, skills and parts (families.cpp) and of portraits and pictures (scenes.cpp), by tag.
const std::map<std::string, Family, std::less<>>& ItemFamilies();
const std::map<std::string, Family, std::less<>>& SceneFamilies();

int QualityOf(const XmlElement& icon);
float NumberOf(const XmlElement& icon, std::string_view attribute, float fallback);

}  // namespace zenth::bake::icons
