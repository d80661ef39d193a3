// The mailbox: an account's messages, each deleted at most once, so that its rewards are claimed once.
#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "tools/server/mail_store.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

// The date in the time zone of the server's machine, not in UTC, so the same second may read as
// two different days on two machines. `localtime_r` fills the caller's struct rather than a shared
// static one.
std::string DateText(int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool IsMesType(const std::string& type) { return type == "reward" || type == "info" || type == "info_reward"; }

// Lists the newest message first, with the higher id first among those of one second. Expired mail
// is left out even while its row still exists, so the list does not depend on deleteTimeoutMessage
// having run. The id goes out as text, the form in which deleteMessage takes it back.
const ServerRoute kGetMessage{
    "logic.messageHandler.getMessage", RouteAccess::AfterLogin, [](ServerCall& call) {
      auto statement = call.store.Prepare(
          "SELECT id, title, content, configure, mes_type, sent_at FROM mail"
          " WHERE user_id = ? AND (expires_at = 0 OR expires_at > ?) ORDER BY sent_at DESC, id DESC");
      statement.Bind(1, call.session.userId).Bind(2, call.nowMs / 1000);
      // Starts as an array so that an empty mailbox answers [] and not null.
      Json list = Json::array();
      while (statement.Step()) {
        list.push_back({{"id", std::to_string(statement.Integer(0))},
                        {"title", statement.Text(1)},
                        {"content", statement.Text(2)},
                        {"configure", statement.Text(3)},
                        {"mesType", statement.Text(4)},
                        {"time", DateText(statement.Integer(5))}});
      }
      call.reply["messageList"] = std::move(list);
    }};

const ServerRoute kDeleteMessage{"logic.messageHandler.deleteMessage", RouteAccess::AfterLogin, [](ServerCall& call) {
                                   const std::string text = call.Text("messageId");
                                   int64_t id = 0;
                                   // The number must fill the whole text: "12" passes, while "",
                                   // "12a" and a number too large for 64 bits are all refused with
                                   // 400 before the store is touched.
                                   const auto [end, error] =
                                       std::from_chars(text.data(), text.data() + text.size(), id);
                                   if (error != std::errc{} || end != text.data() + text.size()) {
                                     throw RouteError{400, "no such message"};
                                   }
                                   // The user is part of the condition, so the id of another
                                   // account's message deletes nothing and gets the same 404 as
                                   // one already deleted.
                                   call.store.Prepare("DELETE FROM mail WHERE id = ? AND user_id = ?")
                                       .Bind(1, id)
                                       .Bind(2, call.session.userId)
                                       .Run();
                                   // A second deletion finds nothing: its rewards are not given twice.
                                   if (call.store.Changes() == 0) call.Fail(404, "the message is gone");
                                 }};

// The exact complement of the filter in getMessage: mail that expires at second 100 is listed at
// 99, and at 100 it is hidden and can be deleted here. Mail with an expiry of 0 stays. Finding
// nothing to delete is no error.
const ServerRoute kDeleteTimeoutMessage{"logic.messageHandler.deleteTimeoutMessage", RouteAccess::AfterLogin,
                                        [](ServerCall& call) {
                                          call.store
                                              .Prepare(
                                                  "DELETE FROM mail WHERE user_id = ? AND expires_at > 0 AND"
                                                  " expires_at <= ?")
                                              .Bind(1, call.session.userId)
                                              .Bind(2, call.nowMs / 1000)
                                              .Run();
                                        }};

// Writes to the mailbox of the logged-in account itself; the request names no receiver. The expiry
// keeps its default of 0, so such a message stays until it is deleted by id.
const ServerRoute kAddPersonalMessage{"logic.messageHandler.addPersonalMessage", RouteAccess::AfterLogin,
                                      [](ServerCall& call) {
                                        StoredMail mail;
                                        mail.title = call.Text("title");
                                        mail.content = call.Text("content");
                                        mail.configure = call.Text("configure");
                                        mail.mesType = call.Text("mesType");
                                        // Checked before the insert, so a refused message leaves
                                        // no row.
                                        if (!IsMesType(mail.mesType)) throw RouteError{400, "no such kind of mail"};
                                        AddMail(call.store, call.session.userId, mail, call.nowMs / 1000);
                                      }};

}  // namespace
}  // namespace zenth::server
