#include "game/platform/device_info.h"

namespace zenth {

DeviceInfo& DeviceInfo::Get() {
  // TODO(host): fill from engine/host's Device (its id, name and graphics) once it is on main; until then the desktop
  // host's options set the id.
  static DeviceInfo info{"desktop", "desktop", "0"};
  return info;
}

}  // namespace zenth
