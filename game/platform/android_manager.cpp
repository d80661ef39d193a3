#include "game/platform/android_manager.h"

#include "engine/base/log.h"
#include "game/platform/platform_host.h"

namespace zenth {

void AndroidManager::Init() {
  node()->name = "AndroidManager";
  Runtime::Current().Keep(node());
}

void AndroidManager::Login(std::string_view uid, const std::function<void(const std::string&)>& failCallback) {
  if (!PlatformHost::Call("Login", {std::string(uid)})) {
    Log::Error("the platform has no Login");
    if (failCallback) failCallback("");
  }
}

void AndroidManager::ShowGame() {
  if (!PlatformHost::Call("HideSplash")) Log::Error("the platform has no HideSplash");
}

void AndroidManager::SendEvent(std::string_view eventName, std::string_view eventParam) {
  Log::Info("analytics {} {}", eventName, eventParam);
}

void IOSManager::Init() {
  Log::Info("IOSManager Init");
  node()->name = "IOSManager";
  Runtime::Current().Keep(node());
}

void IOSManager::SendEvent(std::string_view eventName, std::string_view eventParam) {
  Log::Info("IOSManager SendEvent: {}{}", eventName, eventParam);
}

}  // namespace zenth
