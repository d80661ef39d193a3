#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zenth::server {

/// The stand-in server's store: one SQLite file. Every value reaches SQL as a bound parameter.
class ServerStore {
 public:
  /// A prepared statement; parameters are numbered from 1, columns from 0.
  class Statement {
   public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, double value);
    /// Says whether a row came; throws on an error.
    bool Step();
    /// Runs a statement that gives no rows.
    void Run();
    int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

   private:
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
  };

  /// Opens or creates the file (":memory:" for tests) and makes every table that a route file declared.
  explicit ServerStore(const std::string& file);
  ~ServerStore();
  ServerStore(const ServerStore&) = delete;
  ServerStore& operator=(const ServerStore&) = delete;

  Statement Prepare(std::string_view sql) { return Statement(db, sql); }
  void Execute(std::string_view sql);
  int64_t LastInsertId() const;
  int Changes() const;

  /// Declares tables at static initialisation: `const ServerSchema kMailTable{"CREATE TABLE IF NOT EXISTS ..."}`.
  struct Schema {
    explicit Schema(const char* sql);
  };

 private:
  sqlite3* db = nullptr;
};

using ServerSchema = ServerStore::Schema;

}  // namespace zenth::server
