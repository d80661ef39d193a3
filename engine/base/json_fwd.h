#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zenth {

using Json = nlohmann::ordered_json;

}  // namespace zenth
