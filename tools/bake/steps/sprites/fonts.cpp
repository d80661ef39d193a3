/*
 * Finds the installed font file for each entry of the font list and plans jobs that copy those
 * files and write the table describing them. The lookup runs during planning, since the table
 * needs the face index it returns, so a missing font fails before the table's job is added.
 */
#include <cstdio>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/strings.h"
#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

struct Located {
  Path file;
  int index = 0;
};

/// Asks fontconfig which installed file holds the family.
Located Locate(const XmlElement& entry) {
  std::string pattern = entry.Require("family");
  if (auto style = entry.Find("style")) pattern += ":style=" + std::string(*style);
  for (char c : pattern) {
    // The pattern is placed between single quotes in a shell command, where a quote of its own
    // would end the argument early.
    if (c == '\'' || c == '\\') entry.Fail("a font family may not hold quotes");
  }
  const std::string command = "fc-match -f '%{file}|%{index}|%{family}' '" + pattern + "'";
  // The deleter closes the pipe on every way out, including when Fail throws.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string answer;
  char buffer[512];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) answer += buffer;
  const std::vector<std::string_view> parts = Split(Trim(answer), '|');
  Located found;
  // An answer such as "/f/a.ttf|0|Foo,Foo Light" splits into path, face index and family names.
  // Any other number of parts leaves the path empty, which the next check rejects.
  if (parts.size() == 3) found = {Path(std::string(parts[0])), ParseNumber<int>(parts[1]).value_or(0)};
  if (found.file.empty() || !exists(found.file)) entry.Fail("no installed font for " + pattern);
  // fontconfig answers with its nearest match; a wrong family would change every text of the game.
  const std::vector<std::string_view> families =
      parts.size() == 3 ? Split(parts[2], ',') : std::vector<std::string_view>{};
  // A font may list several family names, and one of them has to match the requested name exactly.
  if (std::ranges::find(families, entry.Require("family")) == families.end()) {
    entry.Fail("the installed font for " + pattern + " is " + found.file.string() + ", not that family");
  }
  return found;
}

/// Ships the interface's typefaces with the game: the font files, and a table of them ("UI/fonts.xml").
void PlanFonts(Bakery& bakery) {
  const Path config = bakery.content / "ui/fonts.xml";
  if (!exists(config)) return;
  const XmlElement fonts = XmlElement::Parse(ReadFile(config).value(), "content/ui/fonts.xml");
  std::string table = "<Fonts>\n";
  for (const XmlElement& entry : fonts.children) {
    const std::string name = entry.Require("name");
    const Located found = Locate(entry);
    table += fmt::format("  <Font name=\"{}\" index=\"{}\"{}/>\n", name, found.index,
                         entry.Find("fallback") ? fmt::format(" fallback=\"{}\"", entry.Get("fallback")) : "");
    // Copies the name and path into the job, as `found` is gone once the iteration ends.
    bakery.jobs.push_back({"fonts/" + name, {found.file}, [name, file = found.file](Output& out) {
                             out.WriteAsset("UI/Fonts/" + name + ".font", ReadFile(file).value());
                           }});
  }
  table += "</Fonts>\n";
  // Added after the loop, because the lambda copies the table as it stands at this point.
  bakery.jobs.push_back({"fonts/table", {config, bakery.code / "sprites"}, [table](Output& out) {
                           out.WriteAsset("UI/fonts.xml", table);
                         }});
}

const Step step(Stage::Sources, PlanFonts);

}  // namespace
}  // namespace zenth::bake
