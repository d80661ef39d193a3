#pragma once

#include "engine/host/options.h"

namespace zenth {

/// Starts the game on the desktop: the build list, the desktop's answers to the platform calls, then the logo scene.
/// The host and the runtime exist already.
void StartGame(const HostOptions& options);

}  // namespace zenth
