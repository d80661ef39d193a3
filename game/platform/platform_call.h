#pragma once

#include <string_view>

#include "engine/host/host_calls.h"

namespace zenth {

/// Calls a method of the platform by name. False, with an error in the log, when this host has no such method or the
/// method throws: the caller takes that for a failed call, as a phone's bridge would take an exception.
bool CallPlatform(std::string_view method, const HostCalls::Arguments& arguments = {});

}  // namespace zenth
