#pragma once

#include <string>

namespace zenth {

/// What the game knows of the device: its id (the login and the save password are made from it), its name and its
/// graphics. The host fills it at start-up.
struct DeviceInfo {
  std::string deviceUniqueIdentifier;
  std::string deviceName;
  std::string graphicsDeviceID;

  static DeviceInfo& Get();
};

}  // namespace zenth
