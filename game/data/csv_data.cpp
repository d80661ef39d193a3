/*
 * Turns comma-separated text into a map from column and row id to cell text, and converts cells
 * when they are read. InitData picks the source of the text and passes it to LoadText, which
 * checks the rows and rebuilds all the lookup data. The typed getters go through GetProperty,
 * which treats a missing row or column like an empty cell; the getters then decide whether empty
 * is allowed. Bad content ends in a ContentError, which Fail builds from the table name and the
 * stored line number.
 */
#include "game/data/csv_data.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "game/core/resources_manager.h"

namespace zenth {
namespace {

// GetProperty returns a reference, so a missing cell needs a text that outlives the call.
const std::string kEmpty;

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string_view> pieces = Split(text, '\r');
  // A file with carriage returns is split there, and its lines after the first keep their line feed.
  if (pieces.size() < 2) pieces = Split(text, '\n');
  // Copies the pieces into strings of their own. For "a,b\r\n1,2\r\n" they are "a,b", "\n1,2" and
  // "\n"; LoadText deals with the leading line feeds.
  return {pieces.begin(), pieces.end()};
}

template <class T>
std::optional<std::vector<T>> ListOf(const CsvTable& table, std::string_view column, std::string_view id,
                                     char separator) {
  const std::string& cell = table.GetProperty(column, id);
  // An empty or missing cell gives no list at all, so callers can tell it from a list with
  // entries.
  if (cell.empty()) return std::nullopt;
  std::vector<T> list;
  for (std::string_view piece : Split(cell, separator)) {
    if constexpr (std::is_same_v<T, std::string>) {
      list.emplace_back(piece);
    } else {
      const std::optional<T> value = ParseNumber<T>(piece);
      // Fail does not return, so the value below is always present. An empty piece fails for
      // numbers, as in "1||3", but is kept as an empty entry in a text list.
      if (!value) table.Fail(column, id, fmt::format("\"{}\" in \"{}\" is not a number", piece, cell));
      list.push_back(*value);
    }
  }
  return list;
}

}  // namespace

// After a completed hot update the tables come from the downloaded bundles; a table missing there is logged and the
// game's own is read.
void CsvTable::InitData(std::string_view fileName) {
  const std::string file = std::string(path) + std::string(fileName) + ".csv";
  std::optional<std::string> text;
  if (const Ref<ResourcesManager> resources = ResourcesManager::Existing();
      resources && resources->curResType == ResType::Assets) {
    text = resources->LoadCsv(fileName);
  }
  // Reached both when no downloaded tables are in use and when the downloaded set lacks this one.
  if (!text) text = Assets::Read(file);
  if (!text) throw ContentError(file, "the table is missing");
  LoadText(fileName, *text);
}

void CsvTable::LoadText(std::string_view fileName, std::string_view text) {
  name = fileName;
  // Everything from an earlier load has to go first: ids left in the line map would make the same
  // rows look like repeats when a table is refreshed.
  DataTable.clear();
  idList.clear();
  lines.clear();
  levelArray.clear();
  const std::string file = std::string(path) + name + ".csv";
  const std::vector<std::string> fileLines = SplitLines(text);
  for (const std::string& line : fileLines) {
    const std::vector<std::string_view> cells = Split(line, ',');
    levelArray.emplace_back(cells.begin(), cells.end());
  }
  header = levelArray.empty() ? std::vector<std::string>{} : levelArray[0];
  // Strips the three bytes of a UTF-8 byte order mark, which would otherwise be part of the first
  // column's name in Columns().
  if (!header.empty() && header[0].starts_with("\xEF\xBB\xBF")) header[0].erase(0, 3);
  // Starts as the number of lines below the header and drops by one for each skipped line: a
  // header, three rows and an empty last line give 5 - 1 = 4, then 3.
  DataRow = static_cast<int>(levelArray.size()) - 1;
  for (size_t line = 1; line < levelArray.size(); ++line) {
    const std::vector<std::string>& cells = levelArray[line];
    const std::string& first = cells[0];
    // Skips empty lines, the lone line feed left after a final line break, and comment lines.
    if (first == "\n" || first.empty() || !IsId(first)) {
      --DataRow;
      continue;
    }
    // Trimming removes the line feed that lines after the first carry in files with carriage
    // returns; with it, lookups by plain id would miss.
    const std::string id(Trim(first));
    // Short rows are refused, since the loop below reads one cell per header column. Cells beyond
    // the header are accepted and ignored. Messages use line + 1 because the index starts at 0.
    if (cells.size() < header.size()) {
      throw ContentError(fmt::format("{}:{}", file, line + 1),
                         fmt::format("row {} has {} cells, the header {}; column {} is missing", id, cells.size(),
                                     header.size(), header[cells.size()]));
    }
    if (lines.contains(id)) {
      throw ContentError(fmt::format("{}:{}", file, line + 1),
                         fmt::format("row {} repeats the row of line {}", id, lines[id]));
    }
    lines[id] = static_cast<int>(line + 1);
    idList.push_back(id);
    // Starts at 1, so the id column is not stored, and asking GetProperty for it by name gives the
    // empty text. Column "Hp" of row 12 is stored as "Hp_12".
    for (size_t column = 1; column < header.size(); ++column) {
      std::string key = header[column];
      key += '_';
      key += id;
      // emplace refuses a key that is already there, so a repeated column is reported instead of
      // silently replacing the first one's cells.
      if (!DataTable.emplace(std::move(key), cells[column]).second) {
        throw ContentError(fmt::format("{}:1", file), fmt::format("column {} is named twice", header[column]));
      }
    }
  }
}

int CsvTable::LineOf(std::string_view id) const {
  const auto line = lines.find(std::string(id));
  return line == lines.end() ? 0 : line->second;
}

const std::string& CsvTable::GetProperty(std::string_view column, std::string_view id) const {
  // Must join the parts just as LoadText does, or nothing is found. The reference returned for a
  // found cell holds until the table is loaded again.
  std::string key(column);
  key += '_';
  key += id;
  const auto cell = DataTable.find(key);
  return cell == DataTable.end() ? kEmpty : cell->second;
}

const std::string& CsvTable::GetProperty(std::string_view column, int id) const {
  return GetProperty(column, std::to_string(id));
}

void CsvTable::Fail(std::string_view column, std::string_view id, std::string_view what) const {
  throw ContentError(fmt::format("{}{}.csv:{}", path, name, LineOf(id)),
                     fmt::format("row {}, column {}: {}", id, column, what));
}

int CsvTable::GetPropertyToInt(std::string_view column, std::string_view id) const {
  const std::string& cell = GetProperty(column, id);
  // Only emptiness is forgiven. A misspelled column name also reads as 0 here, while a cell such
  // as "1x" still throws in the strict getter.
  if (cell.empty()) return 0;
  return GetStrictInt(column, id);
}
int CsvTable::GetPropertyToInt(std::string_view column, int id) const {
  return GetPropertyToInt(column, std::to_string(id));
}

float CsvTable::GetPropertyToFloat(std::string_view column, std::string_view id) const {
  const std::string& cell = GetProperty(column, id);
  if (cell.empty()) return 0;
  return GetStrictFloat(column, id);
}
float CsvTable::GetPropertyToFloat(std::string_view column, int id) const {
  return GetPropertyToFloat(column, std::to_string(id));
}

int CsvTable::GetStrictInt(std::string_view column, std::string_view id) const {
  const std::string& cell = GetProperty(column, id);
  // A missing row or column ends here too, as GetProperty gives the empty text for it.
  if (cell.empty()) Fail(column, id, "the cell is empty");
  const std::optional<int> value = ParseNumber<int>(cell);
  if (!value) Fail(column, id, fmt::format("\"{}\" is not a whole number", cell));
  return *value;
}

float CsvTable::GetStrictFloat(std::string_view column, std::string_view id) const {
  const std::string& cell = GetProperty(column, id);
  if (cell.empty()) Fail(column, id, "the cell is empty");
  const std::optional<float> value = ParseNumber<float>(cell);
  // "nan" and "inf" would read as numbers, and pass unnoticed through every sum they reach.
  if (!value || !std::isfinite(*value)) Fail(column, id, fmt::format("\"{}\" is not a number", cell));
  return *value;
}

bool CsvTable::GetBool(std::string_view column, std::string_view id) const {
  // Works on a trimmed copy in lower case, so " TRUE" passes; an empty or missing cell, "1" or
  // "yes" goes to Fail, which quotes the cell as written.
  std::string text(Trim(GetProperty(column, id)));
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return true;
  if (text == "false") return false;
  Fail(column, id, fmt::format("\"{}\" is not True or False", GetProperty(column, id)));
}

std::optional<std::vector<int>> CsvTable::GetIntList(std::string_view column, std::string_view id,
                                                     char separator) const {
  return ListOf<int>(*this, column, id, separator);
}
std::optional<std::vector<std::string>> CsvTable::GetTextList(std::string_view column, std::string_view id,
                                                              char separator) const {
  return ListOf<std::string>(*this, column, id, separator);
}

bool CsvTable::IsId(std::string_view text) {
  // Decodes first, because the range test needs whole characters and not UTF-8 bytes. One
  // ideograph anywhere is enough to reject the text, and an empty text passes, which is why
  // LoadText tests for emptiness itself.
  for (char32_t c : DecodeUtf8(Trim(text))) {
    if (c >= 0x4E00 && c <= 0x9FA5) return false;
  }
  return true;
}

}  // namespace zenth
