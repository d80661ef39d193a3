/*
 * Holds a comma-separated table twice: `levelArray` keeps the rows in order with the header first,
 * and `DataTable` maps a column and a row id straight to a cell. Loading fills both from
 * `assetString`, and a refused text leaves both empty with the reason in `error`.
 * `ResourcesInfoData` loads the same way, then checks that the table is a bundle list and indexes
 * its versions by bundle name.
 */
#include "game/platform/bundles/csv_data_base.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

// `GetProperty` returns a reference, so its answer for a missing cell has to outlive the call.
const std::string kEmpty;

// Column "crc" with id "7" gives "crc_7". Trimming matters for CR LF text: rows are split at the
// CR alone, so each id after the header starts with a line feed.
std::string Key(std::string_view column, std::string_view id) {
  return std::string(column).append("_").append(Trim(id));
}

/// A row without an id holds nothing, whatever cells follow it (a spreadsheet writes empty rows as ",,,,").
bool IsBlank(const std::vector<std::string>& row) { return Trim(row[0]).empty(); }

}  // namespace

bool CsvDataBase::InitFromString(std::string_view text) {
  assetString = text;
  return LoadData();
}

bool CsvDataBase::InitDataFromPath(const Path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    // `Refuse` empties the tables but not this text, so the text of an earlier load is dropped
    // here.
    assetString.clear();
    return Refuse("cannot read " + path.string());
  }
  return InitFromString(*text);
}

// Returns false so that a failing load can clear everything and leave in one statement.
bool CsvDataBase::Refuse(std::string reason) {
  error = std::move(reason);
  DataTable.clear();
  levelArray.clear();
  DataRow = 0;
  return false;
}

// The first piece becomes the header even when its first cell is blank. Cells are stored
// untrimmed, so the line feeds of CR LF text stay in the rows and come out again in
// `GetTotalString`.
bool CsvDataBase::LoadData() {
  DataTable.clear();
  levelArray.clear();
  error.clear();
  for (std::string_view piece : Split(assetString, '\r')) {
    std::vector<std::string> row;
    for (std::string_view cell : Split(piece, ',')) row.emplace_back(cell);
    if (row.empty()) row.emplace_back();
    // A blank row anywhere, the line feed of a CR LF file's end among them, holds nothing.
    if (!levelArray.empty() && IsBlank(row)) continue;
    levelArray.push_back(std::move(row));
  }
  if (levelArray.empty()) return Refuse("the list is empty");
  const std::vector<std::string>& header = levelArray[0];
  std::set<std::string, std::less<>> ids;
  for (size_t line = 1; line < levelArray.size(); ++line) {
    const std::vector<std::string>& row = levelArray[line];
    const std::string id(Trim(row[0]));
    // The column loop below reads one cell for each header column, so a shorter row would be read
    // past its end. A longer one passes, its extra cells staying only in `levelArray`.
    if (row.size() < header.size()) {
      return Refuse(fmt::format("row {} has {} cells, the header {}", id, row.size(), header.size()));
    }
    if (!ids.insert(id).second) return Refuse(fmt::format("row id {} repeats", id));
    // Starts at 1: the id is part of the key and gets no entry of its own.
    for (size_t column = 1; column < header.size(); ++column) DataTable[Key(header[column], id)] = row[column];
  }
  // The header does not count: four rows held mean three data rows.
  DataRow = static_cast<int>(levelArray.size()) - 1;
  return true;
}

const std::string& CsvDataBase::GetProperty(std::string_view name, std::string_view id) const {
  const auto found = DataTable.find(Key(name, id));
  return found == DataTable.end() ? kEmpty : found->second;
}

bool CsvDataBase::SetProperty(int row, int col, std::string value) {
  // The signs are tested before the casts, since a negative number would turn into a huge index.
  if (row < 0 || static_cast<size_t>(row) >= levelArray.size() || col < 0 || levelArray.empty() ||
      static_cast<size_t>(col) >= levelArray[0].size()) {
    Log::Error("out of range");
    return false;
  }
  std::vector<std::string>& cells = levelArray[static_cast<size_t>(row)];
  // An added row may be shorter than the header, so it grows until it has this column.
  if (cells.size() <= static_cast<size_t>(col)) cells.resize(static_cast<size_t>(col) + 1);
  // Copied here and moved on the next line; the other order would store an emptied value in the
  // row.
  cells[static_cast<size_t>(col)] = value;
  DataTable[Key(levelArray[0][static_cast<size_t>(col)], cells[0])] = std::move(value);
  return true;
}

// Turns the id and the column name into a position and leaves the writing to the overload above,
// so both stores change together. Ids are compared as text: 7 finds "7" but not "007".
bool CsvDataBase::SetProperty(int id, std::string_view property, std::string value) {
  if (levelArray.empty()) {
    Log::Error("not id or property");
    return false;
  }
  const std::vector<std::string>& header = levelArray[0];
  const auto column = std::find(header.begin(), header.end(), property);
  const std::string idText = std::to_string(id);
  for (size_t row = 1; row < levelArray.size() && column != header.end(); ++row) {
    if (Trim(levelArray[row][0]) == idText) {
      return SetProperty(static_cast<int>(row), static_cast<int>(column - header.begin()), std::move(value));
    }
  }
  Log::Error("not id or property");
  return false;
}

// The new id is the number of data rows plus one: after three rows it is "4". `cells` begins at
// the second column, so `cells[0]` goes under `header[1]`, and cells beyond the header get no
// `DataTable` entry.
void CsvDataBase::AddRowWithoutId(const std::vector<std::string>& cells) {
  if (levelArray.empty()) return;
  const std::string id = std::to_string(DataRow + 1);
  std::vector<std::string> row{id};
  const std::vector<std::string>& header = levelArray[0];
  for (size_t i = 0; i < cells.size(); ++i) {
    row.push_back(cells[i]);
    if (i + 1 < header.size()) DataTable[Key(header[i + 1], id)] = cells[i];
  }
  levelArray.push_back(std::move(row));
  ++DataRow;
}

void CsvDataBase::AddRowData(std::vector<std::string> row, int index) {
  // With four rows held, index 1 puts the row right under the header, while 4 or -1 appends it.
  if (index < 0 || static_cast<size_t>(index) >= levelArray.size()) {
    levelArray.push_back(std::move(row));
  } else {
    levelArray.insert(levelArray.begin() + index, std::move(row));
  }
}

std::string CsvDataBase::GetTotalString() const {
  std::string text;
  if (levelArray.empty()) return text;
  const size_t width = levelArray[0].size();
  for (const std::vector<std::string>& row : levelArray) {
    // Only rows exactly as wide as the header are written, so each written row has one cell per
    // column.
    if (row.size() != width) continue;
    // The separator goes between rows, matching the split in `LoadData`; none follows the last
    // row.
    if (!text.empty()) text += '\r';
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += row[i];
    }
  }
  return text;
}

bool ResourcesInfoData::InitFromResource() {
  const std::optional<std::string> text = Assets::Read(kShipped);
  // Without the shipped list, a lone header loads as a valid list of no bundles.
  return InitFromString(text.value_or("id,bundleName,versionCode,crc,hashCode"));
}

bool ResourcesInfoData::InitFromString(std::string_view text) {
  assetString = text;
  return LoadData();
}

bool ResourcesInfoData::InitFromPath(const Path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return Refuse("cannot read " + path.string());
  return InitFromString(*text);
}

bool ResourcesInfoData::LoadData() {
  dicVersionCode.clear();
  // The general load comes first: it makes each row at least as wide as the header, and the header
  // check then requires five columns, so `cells[1]` and `cells[2]` exist in the loop.
  if (!CsvDataBase::LoadData()) return false;
  const std::vector<std::string>& header = levelArray[0];
  const std::vector<std::string> expected{"bundleName", "versionCode", "crc", "hashCode"};
  // The first header cell is skipped, so the id column may have another name; columns after the
  // fifth are allowed too.
  if (header.size() < 5 || !std::equal(expected.begin(), expected.end(), header.begin() + 1)) {
    return Refuse("the header is not id,bundleName,versionCode,crc,hashCode");
  }
  for (int row = 1; row <= DataRow; ++row) {
    const std::vector<std::string>& cells = levelArray[static_cast<size_t>(row)];
    if (!IsPlainFileName(cells[1])) return Refuse(fmt::format("the bundle name \"{}\" is not a file name", cells[1]));
    if (!ParseNumber<int>(Trim(cells[0]))) return Refuse(fmt::format("the row id \"{}\" is not a number", cells[0]));
    const std::optional<int> code = ParseNumber<int>(Trim(cells[2]));
    if (!code) return Refuse(fmt::format("the version \"{}\" of {} is not a number", cells[2], cells[1]));
    // When a bundle name repeats, the first row's version stays, which agrees with the top-down
    // search in `GetIDByBundleName`.
    dicVersionCode.try_emplace(cells[1], *code);
  }
  return true;
}

// Reads the cell as it stands, so a value set through `SetProperty` counts. Text that is not a
// number gives -1.
int ResourcesInfoData::GetVersionCode(int id) const {
  return ParseNumber<int>(Trim(GetProperty("versionCode", id))).value_or(-1);
}

int ResourcesInfoData::GetIDByBundleName(std::string_view name) const {
  for (size_t row = 1; row < levelArray.size(); ++row) {
    if (levelArray[row].size() > 1 && levelArray[row][1] == name) {
      return ParseNumber<int>(Trim(levelArray[row][0])).value_or(-1);
    }
  }
  return -1;
}

int ResourcesInfoData::GetVersionCodeByBundleName(std::string_view name) const {
  const auto found = dicVersionCode.find(std::string(name));
  return found == dicVersionCode.end() ? -1 : found->second;
}

// Refuses separators and the dot names, so that a listed name cannot lead into another folder.
bool ResourcesInfoData::IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 5 is given because the set contains a NUL; a plain literal would end there and
  // leave the line breaks untested.
  return name.find_first_of(std::string_view("/\\\0\r\n", 5)) == std::string_view::npos;
}

}  // namespace zenth
