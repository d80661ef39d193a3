/*
 * Passes a text on to the engine's log when UDebug::level is high enough; errors skip that test.
 */
#include "game/core/udebug.h"

#include "engine/base/log.h"

namespace zenth {
namespace {

// Strictly greater: at level Debug (2), Above(1) holds and Above(2) does not, so LogDebug writes
// and LogInfo stays silent.
bool Above(int threshold) { return ToInt(UDebug::level) > threshold; }

}  // namespace

void UDebug::LogInfo(std::string_view text) {
  if (Above(2)) Log::Info("{}", text);
}

void UDebug::LogDebug(std::string_view text) {
  if (Above(1)) Log::Info("{}", text);
}

void UDebug::LogWarning(std::string_view text) {
  if (Above(0)) Log::Info("{}", text);
}

void UDebug::LogError(std::string_view text) { Log::Error("{}", text); }

}  // namespace zenth
