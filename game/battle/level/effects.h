#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace zenth {

class Node;

/// Plays an effect under `parent` (at the local place and turn) for `recycleTime` seconds; a negative time keeps it
/// until `RecycleEffect`. In a battle it goes through the battle's `GamePSPool`, so it pauses with the battle, and is
/// placed and shown in that pool's next pass; without one it plays at once from the engine pool "GamePSPool". Null,
/// with a log line, when no pool has such an effect.
Node* PlayEffect(std::string_view name, float recycleTime, Node* parent, Vec3 localPosition = Vec3(0),
                 Vec3 localEuler = Vec3(0));
/// The same without a parent, at a world place.
Node* PlayEffectAt(std::string_view name, float recycleTime, Vec3 position);
/// Returns a playing effect and forgets it; an effect already gone is ignored.
void RecycleEffect(Ref<Node>& effect);

}  // namespace zenth
