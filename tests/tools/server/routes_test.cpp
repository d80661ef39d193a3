/*
 * Checks the account side of the server's routes: what is open before a login, registration and
 * passwords, profiles, and nicknames. Each client pairs its own session with a store it only
 * refers to, so two clients on one store act as two players on one server. Calls go straight to
 * ServerRoute::Dispatch, and the session carries the login from one call to the next. Where a
 * reply cannot prove what was kept, the test reads the table with SQL.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "tools/server/accounts.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

/// One client's session against a store of its own, or a shared one.
class Client {
 public:
  // Only a reference is kept, so the store must outlive the client.
  explicit Client(ServerStore& store) : store(store) {}

  Json Call(const std::string& route, Json body = Json::object()) {
    Json reply;
    // The clock stands still at a time with 999 odd milliseconds, so a timestamp cut to whole
    // seconds would be noticed.
    ServerCall call{body, reply, session, store, 1'700'000'000'999};
    ServerRoute::Dispatch(route, call);
    return reply;
  }
  // Returns the login's reply; the registration's is dropped, so signing in again with a known uid
  // works too.
  Json SignIn(const std::string& uid) {
    Call("connector.userHandler.registerUser", {{"uid", uid}, {"password", uid}});
    return Call("connector.userHandler.loginUser", {{"uid", uid}, {"password", uid}});
  }

  ServerStore& store;
  ServerSession session;
};

TEST(ServerRoutes, AnswersOnlyTheEntryAndTheAccountRoutesBeforeALogin) {
  ServerStore store(":memory:");
  Client client(store);
  // Walks the registered names, so a newly added route must answer 401 here or be listed as open.
  for (const std::string& route : ServerRoute::Names()) {
    // One body carries the fields of several routes, so that a refusal comes from the missing
    // login and not from a missing field.
    const Json reply = client.Call(route, {{"uid", "u"}, {"password", "u"}, {"nickName", "n"}, {"playerData", "{}"}});
    const bool open = route == "connector.entryHandler.entry" || route == "connector.userHandler.getMinVersionInfo" ||
                      route == "connector.userHandler.getIsExistUser" ||
                      route == "connector.userHandler.registerUser" || route == "connector.userHandler.loginUser";
    if (!open) {
      EXPECT_EQ(reply["code"], 401) << route;
    }
    // The login route may have signed this session in, which would let the routes after it
    // through.
    client.session = {};
  }
  // An unknown name is 404 even without a login, not 401.
  EXPECT_EQ(client.Call("no.such.route")["code"], 404);
  EXPECT_EQ(client.Call("connector.userHandler.getIsExistUser", {{"uid", 5}})["code"], 400);
}

TEST(ServerRoutes, RegistersOnceKeepsTheHashAndLogsInWithThePassword) {
  ServerStore store(":memory:");
  Client client(store);
  // Quotes and SQL in an id are only text.
  const std::string uid = "d'); DROP TABLE account; --";
  EXPECT_EQ(client.Call("connector.userHandler.getIsExistUser", {{"uid", uid}})["isExist"], false);
  EXPECT_EQ(client.Call("connector.userHandler.registerUser", {{"uid", uid}, {"password", uid}})["code"], 200);
  // Here 201 means that the uid is already taken, not that something was created.
  EXPECT_EQ(client.Call("connector.userHandler.registerUser", {{"uid", uid}, {"password", uid}})["code"], 201);
  EXPECT_EQ(client.Call("connector.userHandler.getIsExistUser", {{"uid", uid}})["isExist"], true);

  // The password equals the uid, so finding the uid in the stored text would mean that the
  // password was kept readable.
  auto stored = store.Prepare("SELECT password FROM account");
  ASSERT_TRUE(stored.Step());
  EXPECT_EQ(stored.Text(0).find(uid), std::string::npos);
  EXPECT_TRUE(CheckPassword(uid, stored.Text(0)));
  EXPECT_FALSE(CheckPassword(uid + "x", stored.Text(0)));
  // A stored value with unreadable parts counts as a wrong password and does not throw.
  EXPECT_FALSE(CheckPassword(uid, "pbkdf2-sha256$x$y$z"));

  EXPECT_EQ(client.Call("connector.userHandler.loginUser", {{"uid", uid}, {"password", "guess"}})["code"], 403);
  // A failed login must leave the session signed out.
  EXPECT_FALSE(client.session.LoggedIn());
  const Json login = client.Call("connector.userHandler.loginUser", {{"uid", uid}, {"password", uid}});
  EXPECT_EQ(login["code"], 200);
  EXPECT_EQ(login["_id"].get<std::string>().size(), 24u);
  // The first account of an empty store; the short id is sent as text.
  EXPECT_EQ(login["shortId"], "100001");
  EXPECT_EQ(client.Call("connector.timeHandler.getTimeStamp")["timeStamp"], 1'700'000'000'999);

  // A new account finds one welcome message in its mailbox.
  auto mail = store.Prepare("SELECT COUNT(*), MIN(user_id) FROM mail");
  ASSERT_TRUE(mail.Step());
  EXPECT_EQ(mail.Integer(0), 1);
  EXPECT_EQ(mail.Text(1), login["_id"]);
}

TEST(ServerRoutes, KeepsEachAccountsProfileApart) {
  ServerStore store(":memory:");
  Client first(store), second(store);
  first.SignIn("device-1");
  second.SignIn("device-2");
  // Without a saved profile the key is left out altogether.
  EXPECT_FALSE(first.Call("logic.playerDataHandler.getAllPlayerData").contains("playerData"));
  // Not JSON, JSON that is no object, and an object without the playerInfo that the accepted saves
  // have.
  for (const char* unusable : {"not json", "[1]", "{\"propInfo\":{}}"}) {
    EXPECT_EQ(first.Call("logic.playerDataHandler.saveAllPlayerData", {{"playerData", unusable}})["code"], 400);
  }
  EXPECT_EQ(
      first.Call("logic.playerDataHandler.saveAllPlayerData", {{"playerData", R"({"playerInfo":{"a":1}})"}})["code"],
      200);
  EXPECT_EQ(
      first.Call("logic.playerDataHandler.saveAllPlayerData", {{"playerData", R"({"playerInfo":{"a":2}})"}})["code"],
      200);
  // The later save replaces the earlier one, and the text comes back exactly as it was sent.
  EXPECT_EQ(first.Call("logic.playerDataHandler.getAllPlayerData")["playerData"], R"({"playerInfo":{"a":2}})");
  EXPECT_FALSE(second.Call("logic.playerDataHandler.getAllPlayerData").contains("playerData"));
}

TEST(ServerRoutes, NickNamesAreCheckedForWordsAndTakenOnce) {
  ServerStore store(":memory:");
  Client first(store), second(store);
  first.SignIn("device-1");
  second.SignIn("device-2");
  // A word is caught inside a longer name, and in capitals with a digit after it.
  EXPECT_EQ(first.Call("connector.userHandler.checkSensitiveWorld", {{"nickName", "我是管理员"}})["isSensitive"], true);
  EXPECT_EQ(first.Call("connector.userHandler.checkSensitiveWorld", {{"nickName", "ADMIN7"}})["isSensitive"], true);
  EXPECT_EQ(first.Call("connector.userHandler.checkSensitiveWorld", {{"nickName", "机甲王"}})["isSensitive"], false);
  EXPECT_EQ(first.Call("connector.userHandler.getIsExistNickName", {{"nickName", "机甲王"}})["exist"], false);
  EXPECT_EQ(first.Call("connector.userHandler.setUserNickName", {{"nickName", "机甲王"}})["code"], 200);
  // Its owner may set it again; nobody else may take it.
  EXPECT_EQ(first.Call("connector.userHandler.getIsExistNickName", {{"nickName", "机甲王"}})["exist"], false);
  EXPECT_EQ(second.Call("connector.userHandler.getIsExistNickName", {{"nickName", "机甲王"}})["exist"], true);
  // Setting the name checks for an owner itself, so a client that skips the question above still
  // cannot take it.
  EXPECT_EQ(second.Call("connector.userHandler.setUserNickName", {{"nickName", "机甲王"}})["code"], 409);
  EXPECT_EQ(second.Call("connector.userHandler.setUserNickName", {{"nickName", ""}})["code"], 400);
}

}  // namespace
}  // namespace zenth::server
