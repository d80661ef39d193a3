#include "game/platform/platform_call.h"

#include "engine/base/log.h"

namespace zenth {

bool CallPlatform(std::string_view method, const HostCalls::Arguments& arguments) {
  if (!HostCalls::IsDefined(method)) {
    Log::Error("the platform has no {}", method);
    return false;
  }
  HostCalls::Call(method, arguments);
  return true;
}

}  // namespace zenth
