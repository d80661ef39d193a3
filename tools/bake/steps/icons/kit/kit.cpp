/*
 * Turns the XML icon sets of a folder into SVG sprites by handing each element to the family
 * registered for its tag. DrawAtlas first notes which names have a picture file, then parses each
 * set from top to bottom, filling an IconSet with palettes as it meets them. A palette must
 * therefore stand above the icons that name it. Family functions read their attributes back
 * through Of, QualityOf and NumberOf.
 */
#include "tools/bake/steps/icons/kit/kit.h"

#include <set>

#include "engine/base/strings.h"
#include "tools/bake/steps/icons/kit/families.h"

namespace zenth::bake::icons {

const Palette& IconSet::Of(const XmlElement& icon, std::string_view attribute) const {
  const std::string name = icon.Require(attribute);
  const auto found = palettes.find(name);
  if (found == palettes.end()) icon.Fail("no <colours name=\"" + name + "\"> in this set");
  return found->second;
}

int QualityOf(const XmlElement& icon) {
  // The cast drops the fraction before the range check, so 6.9 passes as 6 and 0.5 fails as 0.
  const int quality = int(NumberOf(icon, "quality", 1));
  if (quality < 1 || quality > 6) icon.Fail("a quality is 1 (common) to 6");
  return quality;
}

float NumberOf(const XmlElement& icon, std::string_view attribute, float fallback) {
  const std::optional<std::string_view> text = icon.Find(attribute);
  if (!text) return fallback;
  const std::optional<float> number = ParseNumber<float>(*text);
  // Only a missing attribute gets the fallback; text that is present but unreadable is an error.
  if (!number) icon.Fail(std::string(attribute) + " is a number");
  return *number;
}

void DrawAtlas(const Path& folder, const Path& shown, const Drawn& draw) {
  std::set<std::string, std::less<>> replaced;
  for (const Path& file : FilesBelow(folder)) {
    if (file.extension() == ".svg" || file.extension() == ".png") replaced.insert(file.stem().string());
  }
  // The filter sits behind the family, so a replaced icon is still drawn and its attributes still
  // checked; only its result is dropped.
  const Drawn drawn = [&](const std::string& name, std::string_view svg) {
    if (!replaced.contains(name)) draw(name, svg);
  };
  for (const Path& file : FilesBelow(folder, ".xml")) {
    const std::string where = file.lexically_relative(shown).string();
    const XmlElement root = XmlElement::Parse(ReadFile(file).value(), where);
    if (root.tag != "icons") root.Fail("an icon set has <icons> at its root");
    // A new set for each file: palettes are not shared between files.
    IconSet set;
    for (const XmlElement& icon : root.children) {
      if (icon.tag == "colours") {
        set.palettes[icon.Require("name")] = {
            Colour::Parse(icon.Require("main"), icon), Colour::Parse(icon.Require("second"), icon),
            Colour::Parse(icon.Require("dark"), icon), Colour::Parse(icon.Require("glow"), icon)};
        continue;
      }
      const auto item = ItemFamilies().find(icon.tag);
      const auto scene = SceneFamilies().find(icon.tag);
      if (item != ItemFamilies().end()) {
        item->second(icon, set, drawn);
      } else if (scene != SceneFamilies().end()) {
        scene->second(icon, set, drawn);
      } else {
        icon.Fail("the icon kit has no family <" + icon.tag + ">");
      }
    }
  }
}

}  // namespace zenth::bake::icons
