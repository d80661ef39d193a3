/*
 * Two platform bridges live here on nodes kept across scenes. One hands login and splash calls to
 * `CallPlatform`; the other holds a single advert handler between the request and its answer.
 * Analytics events end as log lines in both.
 */
#include "game/platform/android_manager.h"

#include "engine/base/log.h"
#include "game/core/audio_manager.h"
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

void IOSManager::ShowAds(ADType, std::function<void(bool)> handler) {
  AudioManager::Instance().PauseAll();
  adsHandler = std::move(handler);
}

void IOSManager::AdsCallBack(std::string result) {
  // Sound resumes before the result is looked at, so an advert that did not succeed brings it back
  // too.
  AudioManager::Instance().UnPauseAll();
  if (result != "Success") return;
  // The handler leaves the member before it runs, so a `ShowAds` made from inside it can store the
  // next handler.
  std::function<void(bool)> handler = std::move(adsHandler);
  adsHandler = nullptr;
  if (handler) handler(true);
}

}  // namespace zenth
