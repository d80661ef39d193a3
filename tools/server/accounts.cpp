/*
 * Answers the account requests, such as registering, logging in and logging out, and makes and
 * checks password hashes. Registering and logging in run in two steps: the route checks the input
 * and the store, then defers the slow hash to a worker, and the closure which that work returns
 * finishes the call back on the network thread. Only that last step writes the new account or
 * fills the session, and the session is filled only after the password has matched.
 */
#include "tools/server/accounts.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "tools/server/mail_store.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

// Written into each new hash and read back from there when checking, so a change here leaves the
// stored hashes usable.
constexpr int kRounds = 20000;
// Raise it to shut out older clients.
constexpr int kMinVersionCode = 0;

std::string Hex(const unsigned char* data, size_t size) {
  std::string out;
  for (size_t i = 0; i < size; ++i) out += fmt::format("{:02x}", data[i]);
  return out;
}

// The salt goes in as its hexadecimal text, not as the bytes behind it. Making and checking a hash
// must both pass it that way, or no password would match.
std::vector<unsigned char> Derive(const std::string& password, const std::string& salt, int rounds) {
  std::vector<unsigned char> hash(32);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                        EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1) {
    throw std::runtime_error("cannot hash");
  }
  return hash;
}

const ServerSchema kAccountTable{
    "CREATE TABLE IF NOT EXISTS account (id TEXT PRIMARY KEY, short_id INTEGER UNIQUE NOT NULL, uid TEXT UNIQUE NOT"
    " NULL, password TEXT NOT NULL, nick_name TEXT, channel TEXT, device TEXT, created_at INTEGER NOT NULL)"};

bool AccountExists(ServerStore& store, const std::string& uid) {
  auto statement = store.Prepare("SELECT 1 FROM account WHERE uid = ?");
  statement.Bind(1, uid);
  return statement.Step();
}

// Takes 1 to 128 bytes and throws otherwise, which also bounds what is hashed and stored. The
// limit counts bytes, so a name in Chinese reaches it with fewer characters.
std::string Credential(const ServerCall& call, const char* key) {
  std::string value = call.Text(key);
  if (value.empty() || value.size() > 128) throw RouteError{400, fmt::format("{} is not usable", key)};
  return value;
}

// The network thread, once the password's hash is made.
void AddAccount(ServerCall& call, const std::string& uid, const std::string& hash) {
  // Another connection may have made it while the hash was being made.
  if (AccountExists(call.store, uid)) return call.Fail(201, "the account exists");
  // MAX over an empty table is NULL, so the first account gets 100001 and the next 100002. An
  // aggregate gives a row even then, which is why the step's result is not looked at.
  auto count = call.store.Prepare("SELECT COALESCE(MAX(short_id), 100000) + 1 FROM account");
  count.Step();
  const int64_t shortId = count.Integer(0);
  const std::string id = RandomHex(12);
  const int64_t now = call.nowMs / 1000;
  call.store.Prepare("INSERT INTO account (id, short_id, uid, password, created_at) VALUES (?, ?, ?, ?, ?)")
      .Bind(1, id)
      .Bind(2, shortId)
      .Bind(3, uid)
      .Bind(4, hash)
      .Bind(5, now)
      .Run();
  StoredMail welcome;
  welcome.title = "欢迎来到Zenth星球";
  welcome.content = "指挥官，欢迎加入！这是给你的见面礼，请收下。";
  welcome.configure = "1001*5000|1002*100";
  welcome.mesType = "info_reward";
  // Thirty days in seconds, added to `now`, which is in seconds as well.
  welcome.expiresAt = now + 30 * 24 * 3600;
  AddMail(call.store, id, welcome, now);
}

const ServerRoute kEntry{"connector.entryHandler.entry", RouteAccess::BeforeLogin, [](ServerCall&) {}};

const ServerRoute kMinVersion{"connector.userHandler.getMinVersionInfo", RouteAccess::BeforeLogin,
                              [](ServerCall& call) { call.reply["minVersionCode"] = kMinVersionCode; }};

const ServerRoute kIsExistUser{"connector.userHandler.getIsExistUser", RouteAccess::BeforeLogin, [](ServerCall& call) {
                                 call.reply["isExist"] = AccountExists(call.store, Credential(call, "uid"));
                               }};

const ServerRoute kRegister{"connector.userHandler.registerUser", RouteAccess::BeforeLogin, [](ServerCall& call) {
                              const std::string uid = Credential(call, "uid");
                              const std::string password = Credential(call, "password");
                              // Spares a worker the hash for a name already taken. It does not
                              // settle the matter, so AddAccount asks again before it inserts.
                              if (AccountExists(call.store, uid)) return call.Fail(201, "the account exists");
                              // The strings are captured by value because the work runs after this
                              // handler has returned. The hash is made in the inner closure's
                              // capture, so on the worker, and the closure's body runs later with
                              // the call it is handed.
                              call.Defer([uid, password]() -> ServerCall::Finish {
                                return [uid, hash = HashPassword(password)](ServerCall& call) {
                                  AddAccount(call, uid, hash);
                                };
                              });
                            }};

const ServerRoute kLogin{"connector.userHandler.loginUser", RouteAccess::BeforeLogin, [](ServerCall& call) {
                           const std::string uid = Credential(call, "uid");
                           const std::string password = Credential(call, "password");
                           auto statement =
                               call.store.Prepare("SELECT id, short_id, password FROM account WHERE uid = ?");
                           statement.Bind(1, uid);
                           if (!statement.Step()) return call.Fail(403, "账号或密码错误");
                           // The columns are copied out here, since the statement ends with this
                           // handler. The worker touches neither store nor session: it gets the
                           // stored hash and hands back only whether the password was right.
                           call.Defer([password, id = statement.Text(0), shortId = statement.Integer(1),
                                       stored = statement.Text(2)]() -> ServerCall::Finish {
                             return [id, shortId, right = CheckPassword(password, stored)](ServerCall& call) {
                               if (!right) return call.Fail(403, "账号或密码错误");
                               call.session.userId = id;
                               call.session.shortId = std::to_string(shortId);
                               call.reply["_id"] = call.session.userId;
                               call.reply["shortId"] = call.session.shortId;
                             };
                           });
                         }};

const ServerRoute kLoginOut{"connector.userHandler.loginOut", RouteAccess::AfterLogin,
                            [](ServerCall& call) { call.session = {}; }};

const ServerRoute kTime{"connector.timeHandler.getTimeStamp", RouteAccess::AfterLogin,
                        [](ServerCall& call) { call.reply["timeStamp"] = call.nowMs; }};

}  // namespace

std::string RandomHex(int bytes) {
  // The text is twice as long as the count: 12 bytes make an account id of 24 characters, 16 bytes
  // a salt of 32.
  std::vector<unsigned char> data(bytes);
  if (RAND_bytes(data.data(), bytes) != 1) throw std::runtime_error("no random bytes");
  return Hex(data.data(), data.size());
}

std::string HashPassword(const std::string& password) {
  const std::string salt = RandomHex(16);
  const std::vector<unsigned char> hash = Derive(password, salt, kRounds);
  return fmt::format("pbkdf2-sha256${}${}${}", kRounds, salt, Hex(hash.data(), hash.size()));
}

bool CheckPassword(const std::string& password, const std::string& stored) {
  const std::vector<std::string_view> parts = Split(stored, '$');
  // Neither the digits nor the hexadecimal parts hold a "$", so a hash made by HashPassword splits
  // into exactly four.
  if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
  int rounds = 0;
  try {
    // Text that is no number, or one too large for an int, makes std::stoi throw; such a stored
    // value counts as a mismatch and does not fail the call.
    rounds = std::stoi(std::string(parts[1]));
  } catch (const std::exception&) {
    return false;
  }
  if (rounds <= 0) return false;
  const std::vector<unsigned char> hash = Derive(password, std::string(parts[2]), rounds);
  const std::string mine = Hex(hash.data(), hash.size());
  // The loop below indexes both strings by one length, so they must be equally long.
  if (mine.size() != parts[3].size()) return false;
  // Gathers the differences of all characters without stopping at the first, so the time taken
  // does not tell how much of the hash agrees.
  unsigned char difference = 0;
  for (size_t i = 0; i < mine.size(); ++i) difference |= mine[i] ^ parts[3][i];
  return difference == 0;
}

}  // namespace zenth::server
