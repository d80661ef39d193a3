#include "game/platform/desktop_host.h"

#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "game/platform/ad_interface.h"
#include "game/platform/device_info.h"
#include "game/platform/platform_host.h"

namespace zenth {
namespace {

using Arguments = PlatformHost::Arguments;

std::string Argument(const Arguments& arguments, size_t index) {
  return index < arguments.size() ? arguments[index] : std::string();
}

}  // namespace

void DesktopHost::Install(Options options) {
  if (!options.deviceId.empty()) DeviceInfo::Get().deviceUniqueIdentifier = options.deviceId;
  const std::string deviceId = DeviceInfo::Get().deviceUniqueIdentifier;

  for (const char* quiet : {"JustInit", "HideSplash", "PayEvent", "OnMoreGame", "OnAboutInfo", "MoreGameA"}) {
    PlatformHost::Define(quiet, [name = std::string(quiet)](const Arguments&) { Log::Info("desktop: {}", name); });
  }
  PlatformHost::Define("Login",
                       [deviceId](const Arguments&) { PlatformHost::Answer(kLoginObject, kLoginMethod, deviceId); });
  PlatformHost::Define("ADEvent", [](const Arguments& arguments) {
    // Only a rewarded video waits for an answer; the other kinds show nothing here.
    if (Argument(arguments, 0) == EnumName(ADType::RewardVideoAD)) {
      PlatformHost::Answer(ADInterface::kNodeName, "FinishAdvertisement");
    }
  });
  PlatformHost::Define("Pay", [payAnswer = options.payAnswer](const Arguments& arguments) {
    PlatformHost::Answer(Argument(arguments, 1), Argument(arguments, 2), payAnswer);
  });
  PlatformHost::Define("OnExitGame", [quit = options.quit](const Arguments&) {
    Log::Info("desktop: OnExitGame");
    if (quit) quit();
  });
}

}  // namespace zenth
