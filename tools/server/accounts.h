#pragma once

#include <string>

namespace zenth::server {

/// A password kept as a salted, slow hash: "pbkdf2-sha256$ROUNDS$SALT$HASH" in hexadecimal.
std::string HashPassword(const std::string& password);
bool CheckPassword(const std::string& password, const std::string& stored);
/// Random bytes as lower-case hexadecimal.
std::string RandomHex(int bytes);

}  // namespace zenth::server
