/*
 * Boots the desktop game, loading the logo scene last so that the build list and platform methods
 * are already in place.
 */
#include "game/platform/start_game.h"

#include "engine/scene/scenes.h"
#include "game/core/scene_list.h"
#include "game/platform/desktop_host.h"

namespace zenth {

void StartGame(const HostOptions& options) {
  UseBuildList();
  DesktopHost::Install(options.payAnswer);
  Scenes::Load(kLogoSceneIndex);
}

}  // namespace zenth
