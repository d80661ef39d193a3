/*
 * Defines the mail table and adds messages to it, handing back the id that the database gave the
 * new row.
 */
#include "tools/server/mail_store.h"

#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

// AUTOINCREMENT never hands out the id of a deleted row again, so a repeated deletion cannot hit a
// newer message.
const ServerSchema kMailTable{
    "CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, title TEXT NOT NULL,"
    " content TEXT NOT NULL, configure TEXT NOT NULL, mes_type TEXT NOT NULL, sent_at INTEGER NOT NULL,"
    " expires_at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS mail_user ON mail (user_id)"};

}  // namespace

int64_t AddMail(ServerStore& store, const std::string& userId, const StoredMail& mail, int64_t nowSeconds) {
  store
      .Prepare(
          "INSERT INTO mail (user_id, title, content, configure, mes_type, sent_at, expires_at)"
          " VALUES (?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, userId)
      .Bind(2, mail.title)
      .Bind(3, mail.content)
      .Bind(4, mail.configure)
      .Bind(5, mail.mesType)
      .Bind(6, nowSeconds)
      .Bind(7, mail.expiresAt)
      .Run();
  // Has to be read before another insert on this store replaces it.
  return store.LastInsertId();
}

}  // namespace zenth::server
