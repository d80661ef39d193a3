#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"

// TODO(actors): `GamePSPool::PlayPS` and `Recycle` with their `GamePSParam` records. Until the effect pools land,
// the battle plays its effects straight from the engine pool "GamePSPool".

namespace zenth {

class Node;

/// Plays an effect of the pool "GamePSPool" under `parent` (at the local place and turn) for `recycleTime` seconds;
/// a negative time keeps it until `RecycleEffect`. Null, with a log line, when the pool has no such effect.
Node* PlayEffect(std::string_view name, float recycleTime, Node* parent, Vec3 localPosition = Vec3(0),
                 Vec3 localEuler = Vec3(0));
/// The same without a parent, at a world place.
Node* PlayEffectAt(std::string_view name, float recycleTime, Vec3 position);
/// Returns a playing effect and forgets it; an effect already gone is ignored.
void RecycleEffect(Ref<Node>& effect);

}  // namespace zenth
