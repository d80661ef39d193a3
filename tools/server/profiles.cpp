// The account's own services: its profile backup, its nickname, its device and its purchases.
#include <array>
#include <string_view>

#include "engine/base/json.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

// A profile is far smaller; anything bigger is no profile.
constexpr size_t kMaxProfile = 2 << 20;
// Counted in bytes, not characters: a Chinese character takes three bytes in UTF-8, so 16 of them
// fill the limit.
constexpr size_t kMaxNickName = 48;

// Latin words must stand here in lower case, because the name is lowered before the search and the
// words are not.
constexpr std::array<std::string_view, 6> kForbiddenWords = {"管理员", "客服", "官方", "admin", "fuck", "傻逼"};

// One row for each account. The primary key on user_id is also what the ON CONFLICT clause of
// saveAllPlayerData relies on.
const ServerSchema kProfileTable{
    "CREATE TABLE IF NOT EXISTS profile (user_id TEXT PRIMARY KEY, document TEXT NOT NULL, saved_at INTEGER NOT NULL)"};
const ServerSchema kPayTable{
    "CREATE TABLE IF NOT EXISTS payment (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, pay_id TEXT NOT"
    " NULL, price REAL NOT NULL, pay_name TEXT NOT NULL, channel TEXT NOT NULL, paid_at INTEGER NOT NULL)"};

// The one gate for names: the two checking routes and setUserNickName all read the name through
// it, so an empty or overlong one ends with 400 in each of them.
std::string NickName(const ServerCall& call) {
  std::string name = call.Text("nickName");
  if (name.empty() || name.size() > kMaxNickName) throw RouteError{400, "昵称不可用"};
  return name;
}

// Finds a forbidden word anywhere in the name, so "MyAdmin1" is lowered to "myadmin1" and matches
// "admin". It also catches harmless names that merely contain such a word.
bool IsSensitive(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed because `tolower` is undefined for negative values, which
  // the bytes of Chinese text are where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view word : kForbiddenWords) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

// Leaves out the asking account's own row, so a player who enters the present nickname again is
// not told that it is taken.
bool NickNameTaken(ServerStore& store, const std::string& name, const std::string& byOtherThan) {
  auto statement = store.Prepare("SELECT 1 FROM account WHERE nick_name = ? AND id <> ?");
  statement.Bind(1, name).Bind(2, byOtherThan);
  return statement.Step();
}

// Checks the size first, so an oversized text is never parsed, and then that it is an object with
// "playerInfo", the part from which a player's strength and line-up are read. Nothing is stored
// unless both hold, so a bad upload leaves the earlier backup in place.
const ServerRoute kSave{"logic.playerDataHandler.saveAllPlayerData", RouteAccess::AfterLogin, [](ServerCall& call) {
                          const std::string document = call.Text("playerData");
                          if (document.size() > kMaxProfile) throw RouteError{413, "the profile is too large"};
                          // With exceptions off, broken JSON gives a discarded value, which is no
                          // object and so fails the next test.
                          const Json parsed = Json::parse(document, nullptr, false);
                          if (!parsed.is_object() || !parsed.contains("playerInfo")) {
                            throw RouteError{400, "the profile cannot be read"};
                          }
                          // Stores the text as it came, not the parsed form written out again, so
                          // getAllPlayerData returns just what was sent. A second save replaces
                          // the first; no older backup is kept.
                          call.store
                              .Prepare(
                                  "INSERT INTO profile (user_id, document, saved_at) VALUES (?, ?, ?)"
                                  " ON CONFLICT(user_id) DO UPDATE SET document = excluded.document,"
                                  " saved_at = excluded.saved_at")
                              .Bind(1, call.session.userId)
                              .Bind(2, document)
                              .Bind(3, call.nowMs / 1000)
                              .Run();
                        }};

const ServerRoute kGet{"logic.playerDataHandler.getAllPlayerData", RouteAccess::AfterLogin, [](ServerCall& call) {
                         auto statement = call.store.Prepare("SELECT document FROM profile WHERE user_id = ?");
                         statement.Bind(1, call.session.userId);
                         // No "playerData" at all says that the account has no backup.
                         if (statement.Step()) call.reply["playerData"] = statement.Text(0);
                       }};

// Only answers the question and reserves nothing: another account may take the name before
// setUserNickName is called.
const ServerRoute kExistNickName{
    "connector.userHandler.getIsExistNickName", RouteAccess::AfterLogin,
    [](ServerCall& call) { call.reply["exist"] = NickNameTaken(call.store, NickName(call), call.session.userId); }};

const ServerRoute kSensitive{"connector.userHandler.checkSensitiveWorld", RouteAccess::AfterLogin,
                             [](ServerCall& call) { call.reply["isSensitive"] = IsSensitive(NickName(call)); }};

// Repeats both checks of the routes above, since a client may call this one without them or long
// after them. The forbidden words come first, so a name that is both forbidden and taken is
// reported as forbidden.
const ServerRoute kSetNickName{"connector.userHandler.setUserNickName", RouteAccess::AfterLogin, [](ServerCall& call) {
                                 const std::string name = NickName(call);
                                 if (IsSensitive(name)) return call.Fail(400, "不能输入敏感字符串");
                                 if (NickNameTaken(call.store, name, call.session.userId)) {
                                   return call.Fail(409, "昵称已经存在");
                                 }
                                 call.store.Prepare("UPDATE account SET nick_name = ? WHERE id = ?")
                                     .Bind(1, name)
                                     .Bind(2, call.session.userId)
                                     .Run();
                               }};

const ServerRoute kChannel{"connector.userHandler.setChannelInfo", RouteAccess::AfterLogin, [](ServerCall& call) {
                             // A field that is missing or no string becomes an empty text, so a
                             // client that leaves out some of its details still gets the others
                             // recorded.
                             auto text = [&](const char* key) {
                               auto found = call.body.find(key);
                               return found != call.body.end() && found->is_string() ? found->get<std::string>()
                                                                                     : std::string();
                             };
                             // The four device details go into one column as a JSON text, so a
                             // further detail needs no change of the table.
                             const std::string device = Json{{"devicetype", text("devicetype")},
                                                             {"deviceName", text("deviceName")},
                                                             {"deviceMode", text("deviceMode")},
                                                             {"graphicsDeviceName", text("graphicsDeviceName")}}
                                                            .dump();
                             call.store.Prepare("UPDATE account SET channel = ?, device = ? WHERE id = ?")
                                 .Bind(1, text("channelId"))
                                 .Bind(2, device)
                                 .Bind(3, call.session.userId)
                                 .Run();
                           }};

// The shipped pay configuration is the newest there is.
const ServerRoute kPayConfig{"gamehttp.gameManagerHandler.getPayJsonConfig", RouteAccess::AfterLogin,
                             [](ServerCall& call) { call.reply["isUpdate"] = false; }};

// Adds a row for each call and never changes an earlier one, so the table is a running record. The
// price may be a whole number or a fraction and is kept as a double; without one nothing is
// written. The time is the server's, in seconds, whatever the client's clock says.
const ServerRoute kPayRecord{"logic.playerDataHandler.payRecord", RouteAccess::AfterLogin, [](ServerCall& call) {
                               auto price = call.body.find("price");
                               if (price == call.body.end() || !price->is_number()) throw RouteError{400, "no price"};
                               call.store
                                   .Prepare(
                                       "INSERT INTO payment (user_id, pay_id, price, pay_name, channel, paid_at)"
                                       " VALUES (?, ?, ?, ?, ?, ?)")
                                   .Bind(1, call.session.userId)
                                   .Bind(2, call.Text("payId"))
                                   .Bind(3, price->get<double>())
                                   .Bind(4, call.Text("payName"))
                                   .Bind(5, call.Text("channelId"))
                                   .Bind(6, call.nowMs / 1000)
                                   .Run();
                             }};

}  // namespace
}  // namespace zenth::server
