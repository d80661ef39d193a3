#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/files.h"

namespace zenth {

/// The hot update's own small table: rows end in a carriage return, cells are split at "," without quoting or
/// trimming, row 0 is the header, and column 0 holds the row id. Rows without an id are skipped wherever they stand.
class CsvDataBase {
 public:
  virtual ~CsvDataBase() = default;

  /// Each says whether the text can be used; when not, `Error()` says why and the table is empty.
  bool InitFromString(std::string_view text);
  /// Reads the whole file as UTF-8.
  bool InitDataFromPath(const Path& path);

  /// The rows read, without the header.
  int GetDataRow() const { return DataRow; }
  /// The row's cells; the header is row 0.
  const std::vector<std::string>& GetRowData(int index) const { return levelArray.at(static_cast<size_t>(index)); }
  /// The cell of the row with that id, or the empty text.
  const std::string& GetProperty(std::string_view name, std::string_view id) const;
  const std::string& GetProperty(std::string_view name, int id) const { return GetProperty(name, std::to_string(id)); }

  /// Logs "out of range" and changes nothing outside the rows and header columns.
  bool SetProperty(int row, int col, std::string value);
  /// Logs "not id or property" when there is no such row id or column.
  bool SetProperty(int id, std::string_view property, std::string value);
  /// Appends a row whose id is one past the row count.
  void AddRowWithoutId(const std::vector<std::string>& cells);
  /// Inserts the row at `index`, -1 for the end, without keying its cells.
  void AddRowData(std::vector<std::string> row, int index);
  /// The rows that have a cell for every header column, joined by CR, with nothing after the last.
  std::string GetTotalString() const;

  const std::string& Error() const { return error; }

 protected:
  virtual bool LoadData();
  bool Refuse(std::string reason);

  std::unordered_map<std::string, std::string> DataTable;
  std::vector<std::vector<std::string>> levelArray;
  int DataRow = 0;
  std::string assetString;
  std::string error;
};

/// The list of downloadable bundles, with the version each one has: the server's, the local one in the
/// downloaded-data folder, or the shipped one.
class ResourcesInfoData final : public CsvDataBase {
 public:
  static constexpr const char* kFileName = "ResourceInfoData.csv";
  static constexpr const char* kShipped = "Data/ResourceInfoData.csv";

  /// The shipped list; an empty one when the game ships none.
  bool InitFromResource();
  bool InitFromString(std::string_view text);
  bool InitFromPath(const Path& path);

  std::string GetBundleName(int id) const { return GetProperty("bundleName", id); }
  /// -1 when the cell is not a number.
  int GetVersionCode(int id) const;
  std::string GetCRC(int id) const { return GetProperty("crc", id); }
  std::string GetHashCode(int id) const { return GetProperty("hashCode", id); }
  /// The id of the first row with exactly that bundle name, or -1.
  int GetIDByBundleName(std::string_view name) const;
  int GetVersionCodeByBundleName(std::string_view name) const;
  bool SetVersionCode(int id, int code) { return SetProperty(id, "versionCode", std::to_string(code)); }
  bool SetCRC(int id, std::string text) { return SetProperty(id, "crc", std::move(text)); }
  bool SetHashCode(int id, std::string text) { return SetProperty(id, "hashCode", std::move(text)); }

  /// Whether the text is a file name of the downloaded-data folder and nothing more.
  static bool IsPlainFileName(std::string_view name);

 private:
  bool LoadData() override;

  std::unordered_map<std::string, int> dicVersionCode;
};

}  // namespace zenth
