#include "game/platform/bundles/res_version_data.h"

#include <exception>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/reflect_json.h"

namespace zenth {

void ResVersionData::Load() {
  data = {};
  const std::optional<std::string> text = InitData(kFileName, true, false, false);
  if (!text || text->empty()) {
    Log::Error("{} cannot be read; the downloaded content counts as version 0", kFileName);
    return;
  }
  try {
    data = FromJson<ResVersionDataParam>(Json::parse(*text));
  } catch (const std::exception& error) {
    Log::Error("{} does not read ({}); the downloaded content counts as version 0", kFileName, error.what());
    data = {};
  }
}

std::string ResVersionData::ToText() const { return ToJson(data).dump(); }

}  // namespace zenth
