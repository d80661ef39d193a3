/*
 * Turns stat curves written in XML into CSV tables with one row for each unit and step.
 * PlanStatCurves queues a single job. When that job runs, it parses the curves, reads the mecha or
 * hero table with ReadRows, builds a list of Units and passes it with each Table element to Bake,
 * which computes figures through Value and prints them through Cell. The Units and the map of
 * kinds point into the parsed XML tree, so the tree must stay alive and unchanged until the last
 * Bake call has returned.
 */
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/strings.h"
#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

// The order here is the column order of the CSV. A curve for a column that is not listed is
// computed but never written.
const char* const kStatColumns[] = {
    "Hp",         "Damage",     "PhysicsInjury", "PowerInjury", "PhysicsPenetration", "PowerPenetration", "Crit",
    "CritResist", "CritDamage", "Hit",           "Dodge",       "CoolTime",           "MoveSpeed",        "CoinCount"};
// The position counts: type n is entry n - 1, and n becomes the last digit of a part's id. The
// same names are the weight attributes of a Kind and the `type` values of a table's parts.
const char* const kPartTypes[] = {"Head", "Chest", "Hand", "Loin", "Foot"};

/// The rows of a designer's table, by column name.
std::vector<std::map<std::string, std::string>> ReadRows(const Path& file) {
  // A file that cannot be read gives no rows rather than an error.
  const std::string text = ReadFile(file).value_or("");
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string_view line : Split(text, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (Trim(line).empty()) continue;
    const std::vector<std::string_view> cells = Split(line, ',');
    // The first line that is not blank is the header. Its names are kept exactly as written, while
    // the cells below are trimmed.
    if (header.empty()) {
      header.assign(cells.begin(), cells.end());
      continue;
    }
    std::map<std::string, std::string> row;
    // A short line leaves its last columns out of the map, so `at` throws for them; cells beyond
    // the header are dropped.
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = std::string(Trim(cells[i]));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The fallback stands in only for an absent attribute. One that is present but not a number fails.
double Number(const XmlElement& element, std::string_view attribute, double fallback) {
  const std::optional<std::string_view> text = element.Find(attribute);
  if (!text) return fallback;
  const std::optional<double> value = ParseNumber<double>(*text);
  if (!value) element.Fail(fmt::format("{}=\"{}\" is not a number", attribute, *text));
  return *value;
}

// Two decimals at most: 3.14159 gives 314 hundredths and prints as 3.14. The trip through an
// integer drops the sign of a negative zero, so -0.001 prints as 0.
std::string Cell(double value) {
  const double rounded = std::round(value * 100) / 100;
  return fmt::format("{}",
                     rounded == std::floor(rounded) ? static_cast<double>(static_cast<long long>(rounded)) : rounded);
}

/// One stat column of one step.
double Value(const XmlElement& curve, int step, double weight) {
  // Step 0 is zero for both kinds of curve, and the tag is not looked at until step 1.
  if (step == 0) return 0;
  // Growth adds up and compound multiplies, both counted from step 1, where the value is base *
  // weight. With base 100, weight 1.2, growth 0.1 and compound 1.05, step 3 gives 120 * 1.2 *
  // 1.1025 = 158.76.
  if (curve.tag == "Scaled") {
    return Number(curve, "base", 0) * weight * (1 + Number(curve, "growth", 0) * (step - 1)) *
           std::pow(Number(curve, "compound", 1), step - 1);
  }
  // The weight plays no part here. With start 10, perStep 5 and max 30, step 3 gives 25 and step 5
  // is held at 30.
  if (curve.tag == "Linear") {
    return std::min(Number(curve, "start", 0) + Number(curve, "perStep", 0) * step, Number(curve, "max", 1e12));
  }
  curve.Fail("is neither Scaled nor Linear");
}

// One block of rows in a table. `curves` is borrowed from the XML tree; its children are the stat
// columns.
struct Unit {
  std::string id;
  double weight = 1;
  const XmlElement* curves = nullptr;
};

// Each unit gets steps + 1 rows, from step 0 to `steps` inclusive.
std::string Bake(const XmlElement& root, const XmlElement& table, const std::vector<Unit>& units) {
  const int steps = static_cast<int>(Number(table, "steps", 0));
  std::vector<double> gains;
  const std::string gainText = table.Get("gains");
  for (std::string_view word : Words(gainText)) gains.push_back(ParseNumber<double>(word).value_or(0));
  // `exp` holds views into this string, so it must live as long as they do.
  const std::string expText = table.Get("exp");
  const std::vector<std::string_view> exp = Words(expText);
  const XmlElement* source = nullptr;
  if (const std::string of = table.Get("of"); !of.empty()) {
    for (const XmlElement& other : root.children) {
      if (other.tag == "Table" && other.Get("name") == of) source = &other;
    }
    if (!source) table.Fail("names no table " + of);
  }
  std::string csv = "Id";
  for (const char* column : kStatColumns) csv += std::string(",") + column;
  if (exp.size() == 3) csv += ",Exp";
  csv += '\n';
  for (const Unit& unit : units) {
    for (int step = 0; step <= steps; ++step) {
      std::map<std::string, double> row;
      for (const XmlElement& curve : unit.curves->children) {
        // With `of`, a row is the value at one fixed reference step times the gain of its own
        // step. A reference value of 200 with gains "0 0.5 1" gives 0, 100 and 200. Curves other
        // than Scaled are left out and print as 0.
        if (source) {
          if (curve.tag == "Scaled" && step < static_cast<int>(gains.size())) {
            row[curve.Require("column")] =
                Value(curve, static_cast<int>(Number(table, "reference", 1)), unit.weight) * gains[step];
          }
        } else if (curve.tag == "Gain") {
          if (step < static_cast<int>(gains.size()))
            row[curve.Require("column")] = Number(curve, "base", 0) * gains[step];
        } else {
          row[curve.Require("column")] = Value(curve, step, unit.weight);
        }
      }
      csv += fmt::format("{}*{}", unit.id, step);
      for (const char* column : kStatColumns) csv += "," + Cell(row.contains(column) ? row[column] : 0);
      if (exp.size() == 3) {
        // The three numbers are base, scale and power: "100 20 2" gives 100 + 20 * 9 = 280 at step
        // 3. The fraction is cut off, not rounded.
        const double base = ParseNumber<double>(exp[0]).value_or(0), scale = ParseNumber<double>(exp[1]).value_or(0),
                     power = ParseNumber<double>(exp[2]).value_or(1);
        csv += fmt::format(",{}", static_cast<long long>(base + scale * std::pow(step, power)));
      }
      csv += '\n';
    }
  }
  return csv;
}

void PlanStatCurves(Bakery& bakery) {
  const Path curves = bakery.content / "tables/StatCurves.xml";
  const Path mechas = bakery.content / "tables/MechaData.csv";
  const Path heroes = bakery.content / "tables/CharacterData.csv";
  if (!std::filesystem::exists(curves)) return;
  bakery.jobs.push_back(
      {"tables/StatCurves", {curves, mechas, heroes, bakery.code / "tables"}, [=](Output& out) {
         const XmlElement root = XmlElement::Parse(ReadFile(curves).value_or(""), "content/tables/StatCurves.xml");
         std::map<std::string, const XmlElement*> kinds;
         std::map<std::string, double> qualities;
         for (const XmlElement& child : root.children) {
           if (child.tag == "Kind") kinds[child.Require("name")] = &child;
           if (child.tag == "Quality") qualities[child.Require("name")] = Number(child, "scale", 1);
         }
         for (const XmlElement& table : root.children) {
           if (table.tag != "Table") continue;
           std::vector<Unit> units;
           // The parts or curves come from the table that `of` names, otherwise from the table
           // itself.
           const XmlElement& curveSource = [&]() -> const XmlElement& {
             if (const std::string of = table.Get("of"); !of.empty()) {
               for (const XmlElement& other : root.children) {
                 if (other.tag == "Table" && other.Get("name") == of) return other;
               }
             }
             return table;
           }();
           if (table.Get("rows") == "parts") {
             for (const auto& mecha : ReadRows(mechas)) {
               const auto kind = kinds.find(mecha.at("MechaProperty"));
               const auto quality = qualities.find(mecha.at("QualityType"));
               if (kind == kinds.end() || quality == qualities.end()) {
                 table.Fail(fmt::format("mecha {} has a kind or quality without a weight", mecha.at("Id")));
               }
               for (int type = 1; type <= 5; ++type) {
                 const XmlElement* part = nullptr;
                 for (const XmlElement& p : curveSource.children) {
                   if (p.Get("type") == kPartTypes[type - 1]) part = &p;
                 }
                 if (!part) curveSource.Fail(fmt::format("has no curves for the part {}", kPartTypes[type - 1]));
                 // A part's weight is its share in the kind, 1 if not given, times the quality's
                 // scale: 1.2 * 1.5 = 1.8.
                 const double weight = Number(*kind->second, kPartTypes[type - 1], 1) * quality->second;
                 // Mecha 1001 with part type 3 becomes 10013. One digit is enough for the type, so
                 // the parts of different mechas never share an id.
                 units.push_back({fmt::format("{}", std::stoi(mecha.at("Id")) * 10 + type), weight, part});
               }
             }
           } else {
             for (const auto& hero : ReadRows(heroes)) units.push_back({hero.at("Id"), 1, &curveSource});
           }
           out.WriteAsset(Path("Data/CSV") / (table.Require("name") + ".csv"), Bake(root, table, units));
         }
       }});
}

const Step step(Stage::Sources, PlanStatCurves);

}  // namespace
}  // namespace zenth::bake
