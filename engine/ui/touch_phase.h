#pragma once

#include "engine/base/enum.h"

namespace zenth {

/// Where a finger is in its touch; shared by the host, which reads touches, and the UI, which answers them.
ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

}  // namespace zenth
