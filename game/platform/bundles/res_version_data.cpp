#include "game/platform/bundles/res_version_data.h"

#include <exception>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/reflect_json.h"

namespace zenth {

void ResVersionData::Load() {
  data = {};
  if (!ReadDocument(kFileName, false,
                    [this](const std::string& text) { data = FromJson<ResVersionDataParam>(Json::parse(text)); }))
    Log::Error("{} cannot be read; the downloaded content counts as version 0", kFileName);
}

std::string ResVersionData::ToText() const { return ToJson(data).dump(); }

}  // namespace zenth
