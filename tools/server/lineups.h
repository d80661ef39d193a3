#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/base/json_fwd.h"

namespace zenth::server {

class ServerStore;

/// The account's fight value as it last reported it (its leaderboard value, else its backed-up profile), or a
/// beginner's when it has told none.
float PlayerStrength(ServerStore& store, const std::string& userId);
/// The account's nickname; empty when it has set none.
std::string NickNameOf(ServerStore& store, const std::string& userId);

/// A generated player of about `fight` for the opponent lists and the leaderboards: a name, a hero, a mecha the
/// game has and the stats that give that fight value.
Json GeneratedLineUp(std::mt19937& random, float fight, int index);
/// The line-up of an account from its backed-up profile: its nickname, its stats and its current hero and mecha;
/// nothing when it has no profile that reads. The caller adds the fight value and the standing.
std::optional<Json> StoredLineUp(ServerStore& store, const std::string& userId);
/// A generated name, one of a fixed list.
std::string GeneratedName(std::mt19937& random);

/// The week of a Unix time: weekly scores start again every Monday.
int64_t WeekOf(int64_t unixSeconds);

}  // namespace zenth::server
