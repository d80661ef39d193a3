/*
 * `Install` registers one handler per platform method, looked up by name when the game calls the
 * platform. Handlers that owe an answer send it to a node and method by name: the login and the
 * advert have fixed targets, while a payment brings its own in its arguments.
 */
#include "game/platform/desktop_host.h"

#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/host/host_calls.h"
#include "game/platform/ad_interface.h"

namespace zenth {
namespace {

using Arguments = HostCalls::Arguments;

// A missing argument reads as an empty text, so a call with too few arguments does not index past
// the list.
std::string Argument(const Arguments& arguments, size_t index) {
  return index < arguments.size() ? arguments[index] : std::string();
}

}  // namespace

void DesktopHost::Install(std::string payAnswer) {
  for (const char* quiet : {"JustInit", "HideSplash", "PayEvent", "OnMoreGame", "OnAboutInfo", "MoreGameA"}) {
    HostCalls::Define(quiet, [name = std::string(quiet)](const Arguments&) { Log::Info("desktop: {}", name); });
  }
  HostCalls::Define("Login", [](const Arguments&) { HostCalls::Send(kLoginObject, kLoginMethod, Device::Id()); });
  HostCalls::Define("ADEvent", [](const Arguments& arguments) {
    // Only a rewarded video waits for an answer; the other kinds show nothing here.
    if (Argument(arguments, 0) == EnumName(ADType::RewardVideoAD)) {
      HostCalls::Send(ADInterface::kNodeName, "FinishAdvertisement");
    }
  });
  HostCalls::Define("Pay", [payAnswer = std::move(payAnswer)](const Arguments& arguments) {
    // Arguments 1 and 2 are the node name and the method that `PayBuildPayManage::Pay` passes
    // after the pay code. The code in argument 0 has no effect on the answer.
    HostCalls::Send(Argument(arguments, 1), Argument(arguments, 2), payAnswer);
  });
  HostCalls::Define("OnExitGame", [](const Arguments&) {
    if (Host::Instance) {
      Host::Instance->RequestQuit();
    } else {
      Log::Error("OnExitGame without a host");
    }
  });
}

}  // namespace zenth
