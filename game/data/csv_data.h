#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/strings.h"

namespace zenth {

/// One configuration table: a comma-separated file whose first line names the columns and whose first column holds
/// the row ids. Cells stay text and are converted on every read. Every error names the table, row and column.
class CsvTable {
 public:
  static constexpr const char* path = "Data/CSV/";

  /// Reads "Data/CSV/<fileName>.csv" from the assets. Throws `ContentError`.
  void InitData(std::string_view fileName);
  /// Reads a table from its text, for tests and tools. Throws `ContentError`.
  void LoadText(std::string_view fileName, std::string_view text);

  int GetDataRow() const { return DataRow; }
  const std::vector<std::string>& GetIDList() const { return idList; }
  const std::vector<std::string>& Columns() const { return header; }
  const std::string& Name() const { return name; }
  /// The file line of a row, for messages.
  int LineOf(std::string_view id) const;

  /// The cell, or the empty text when there is no such row or column.
  const std::string& GetProperty(std::string_view column, std::string_view id) const;
  const std::string& GetProperty(std::string_view column, int id) const;
  std::string GetPropertyToString(std::string_view column, int id) const { return GetProperty(column, id); }

  /// 0 for an empty or missing cell; an error for anything but a number.
  int GetPropertyToInt(std::string_view column, std::string_view id) const;
  int GetPropertyToInt(std::string_view column, int id) const;
  float GetPropertyToFloat(std::string_view column, std::string_view id) const;
  float GetPropertyToFloat(std::string_view column, int id) const;

  /// Errors for an empty cell too.
  int GetStrictInt(std::string_view column, std::string_view id) const;
  int GetStrictInt(std::string_view column, int id) const { return GetStrictInt(column, std::to_string(id)); }
  float GetStrictFloat(std::string_view column, std::string_view id) const;
  float GetStrictFloat(std::string_view column, int id) const { return GetStrictFloat(column, std::to_string(id)); }
  /// "True" or "False" in any letter case.
  bool GetBool(std::string_view column, std::string_view id) const;
  bool GetBool(std::string_view column, int id) const { return GetBool(column, std::to_string(id)); }

  template <NamedEnum E>
  E GetEnum(std::string_view column, std::string_view id) const {
    const std::string text(Trim(GetProperty(column, id)));
    if (std::optional<E> value = ParseEnum<E>(text)) return *value;
    if (std::optional<int> number = ParseNumber<int>(text)) {
      if (EnumTable::Of<E>().NameOf(*number) != std::to_string(*number)) return static_cast<E>(*number);
    }
    Fail(column, id, fmt::format("\"{}\" is not a value of {}", text, TypeName(typeid(E))));
  }
  template <NamedEnum E>
  E GetEnum(std::string_view column, int id) const {
    return GetEnum<E>(column, std::to_string(id));
  }

  /// The cell split at `separator`, each piece an int; nothing for an empty cell; an error for an empty piece.
  std::optional<std::vector<int>> GetIntList(std::string_view column, std::string_view id, char separator = '|') const;
  std::optional<std::vector<int>> GetIntList(std::string_view column, int id, char separator = '|') const {
    return GetIntList(column, std::to_string(id), separator);
  }
  std::optional<std::vector<std::string>> GetTextList(std::string_view column, std::string_view id,
                                                      char separator = '|') const;
  std::optional<std::vector<std::string>> GetTextList(std::string_view column, int id, char separator = '|') const {
    return GetTextList(column, std::to_string(id), separator);
  }

  /// False for a text holding a Chinese ideograph: such a first cell marks a comment line.
  static bool IsId(std::string_view text);

  [[noreturn]] void Fail(std::string_view column, std::string_view id, std::string_view what) const;

 protected:
  std::string name;
  std::vector<std::string> header;
  std::unordered_map<std::string, std::string> DataTable;
  std::vector<std::vector<std::string>> levelArray;
  std::vector<std::string> idList;
  std::unordered_map<std::string, int> lines;
  int DataRow = 0;
};

/// The base of every table class `T`: one instance, made on first use by `T`'s constructor, which loads the file.
/// A load that fails leaves no instance, so every later use tries again and fails again.
template <class T>
class ICSVData : public CsvTable {
 public:
  static T& Instance() {
    if (!instance) instance = std::make_unique<T>();
    return *instance;
  }
  /// Reads the file again on next use; for tests and a hot update.
  static void Forget() { instance.reset(); }
  /// Uses a table made from a text instead of the file until `Forget`; for tests.
  static T& Use(std::string_view text) {
    auto table = std::unique_ptr<T>(new T(Unloaded{}));
    table->LoadText(T::kName, text);
    instance = std::move(table);
    return *instance;
  }

  void RefreshData() { InitData(T::kName); }

 protected:
  struct Unloaded {};
  ICSVData() { InitData(T::kName); }
  explicit ICSVData(Unloaded) {}

 private:
  static inline std::unique_ptr<T> instance;
};

/// Declares the two constructors of a table class; the file name is the class name.
#define CSV_TABLE(Class) CSV_TABLE_OF(Class, ICSVData)
#define CSV_TABLE_OF(Class, Base)              \
 public:                                       \
  static constexpr const char* kName = #Class; \
  Class() = default;                           \
                                               \
 private:                                      \
  friend class ICSVData<Class>;                \
  explicit Class(Unloaded u) : Base(u) {}      \
                                               \
 public:                                       \
  static_assert(true)

}  // namespace zenth
