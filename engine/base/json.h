#pragma once

// Slow to compile: include this from .cpp files only, and json_fwd.h from headers.
#include <nlohmann/json.hpp>

#include "engine/base/json_fwd.h"
