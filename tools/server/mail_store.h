#pragma once

#include <cstdint>
#include <string>

namespace zenth::server {

class ServerStore;

/// One message in an account's mailbox, as the table "mail" keeps it.
struct StoredMail {
  std::string title;
  std::string content;
  /// The rewards: "PROPID*COUNT|PROPID*COUNT"; empty for a text-only message.
  std::string configure;
  /// "reward", "info" or "info_reward".
  std::string mesType = "info";
  /// Unix seconds after which it is dropped; 0 keeps it.
  int64_t expiresAt = 0;
};

/// Puts a message into the mailbox of `userId`; gives its id.
int64_t AddMail(ServerStore& store, const std::string& userId, const StoredMail& mail, int64_t nowSeconds);

}  // namespace zenth::server
