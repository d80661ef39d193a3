/*
 * Passes the fixed scene order to the engine, which then knows scenes by index.
 */
#include "game/core/scene_list.h"

#include "engine/scene/scenes.h"

namespace zenth {

void UseBuildList() { Scenes::SetBuildList(kBuildList); }

}  // namespace zenth
