/*
 * Guards a host call by name: an undefined method is caught before the call, and true means only
 * that the call returned, not what it achieved.
 */
#include "game/platform/platform_call.h"

#include <exception>

#include "engine/base/log.h"

namespace zenth {

bool CallPlatform(std::string_view method, const HostCalls::Arguments& arguments) {
  if (!HostCalls::IsDefined(method)) {
    Log::Error("the platform has no {}", method);
    return false;
  }
  try {
    HostCalls::Call(method, arguments);
  } catch (const std::exception& error) {
    Log::Error("the platform's {} failed: {}", method, error.what());
    return false;
  }
  return true;
}

}  // namespace zenth
