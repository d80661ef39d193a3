#include "game/platform/android_manager.h"

#include "engine/base/log.h"
#include "game/platform/platform_call.h"

namespace zenth {

void AndroidManager::Init() {
  node()->name = "AndroidManager";
  Runtime::Current().Keep(node());
}

void AndroidManager::Login(std::string_view uid, const std::function<void(const std::string&)>& failCallback) {
  if (!CallPlatform("Login", {std::string(uid)}) && failCallback) failCallback("");
}

void AndroidManager::ShowGame() { CallPlatform("HideSplash"); }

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
