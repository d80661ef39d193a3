/*
 * Keeps one copy of the configuration asset's record, made on first use, so switches changed while
 * the game runs stay changed.
 */
#include "game/platform/build_setting.h"

#include <memory>

#include "engine/scene/templates.h"

namespace zenth {
namespace {

std::unique_ptr<BuildSetting> loaded;

}  // namespace

BuildSetting& BuildSetting::Instance() {
  if (!loaded) loaded = std::make_unique<BuildSetting>(ConfigAsset<BuildSetting>::Get(kAsset));
  return *loaded;
}

// The old copy is destroyed here: a reference taken from `Instance` earlier must not be used
// afterwards.
void BuildSetting::Reload() { loaded = std::make_unique<BuildSetting>(ConfigAsset<BuildSetting>::Reload(kAsset)); }

}  // namespace zenth
