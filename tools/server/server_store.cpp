#include "tools/server/server_store.h"

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace zenth::server {
namespace {

std::vector<const char*>& Schemas() {
  static std::vector<const char*> schemas;
  return schemas;
}

}  // namespace

ServerStore::Schema::Schema(const char* sql) { Schemas().push_back(sql); }

ServerStore::Statement::Statement(sqlite3* db, std::string_view sql) : db(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(fmt::format("sql: {}", sqlite3_errmsg(db)));
  }
}

ServerStore::Statement::~Statement() { sqlite3_finalize(statement); }

ServerStore::Statement& ServerStore::Statement::Bind(int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

ServerStore::Statement& ServerStore::Statement::Bind(int index, int64_t value) {
  sqlite3_bind_int64(statement, index, value);
  return *this;
}

ServerStore::Statement& ServerStore::Statement::Bind(int index, double value) {
  sqlite3_bind_double(statement, index, value);
  return *this;
}

bool ServerStore::Statement::Step() {
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw std::runtime_error(fmt::format("sql: {}", sqlite3_errmsg(db)));
}

void ServerStore::Statement::Run() {
  while (Step()) {
  }
}

int64_t ServerStore::Statement::Integer(int column) const { return sqlite3_column_int64(statement, column); }
double ServerStore::Statement::Real(int column) const { return sqlite3_column_double(statement, column); }
bool ServerStore::Statement::IsNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }

std::string ServerStore::Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

ServerStore::ServerStore(const std::string& file) {
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error(fmt::format("cannot open the store: {}", why));
  }
  sqlite3_busy_timeout(db, 2000);
  Execute("PRAGMA journal_mode=WAL");
  for (const char* sql : Schemas()) Execute(sql);
}

ServerStore::~ServerStore() { sqlite3_close(db); }

void ServerStore::Execute(std::string_view sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "unknown";
    sqlite3_free(error);
    throw std::runtime_error(fmt::format("sql: {}", why));
  }
}

int64_t ServerStore::LastInsertId() const { return sqlite3_last_insert_rowid(db); }
int ServerStore::Changes() const { return sqlite3_changes(db); }

}  // namespace zenth::server
