/*
 * Keeps one loaded copy of the configuration asset; `RefreshData` replaces the object, so a
 * reference taken from `Instance` earlier must not be used afterwards.
 */
#include "game/online/net_work_config_data.h"

#include <memory>

#include "engine/scene/templates.h"

namespace zenth {
namespace {

std::unique_ptr<NetWorkConfigData> loaded;

}  // namespace

NetWorkConfigData& NetWorkConfigData::Instance() {
  if (!loaded) loaded = std::make_unique<NetWorkConfigData>(ConfigAsset<NetWorkConfigData>::Get(kAsset));
  return *loaded;
}

void NetWorkConfigData::RefreshData() {
  loaded = std::make_unique<NetWorkConfigData>(ConfigAsset<NetWorkConfigData>::Reload(kAsset));
}

}  // namespace zenth
