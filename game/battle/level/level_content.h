#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace zenth {

/// When the wave after this one starts: a time after this one, or once every live monster of the level is dead.
ENUM(StartType, WaitTime = 0, KillAll = 1);

/// One monster slot of a wave; id 0 is the level's enemy mecha.
struct MonsterPointStruct {
  int monsterId = 0;
  Vec3 monsterPosition{0};
  Vec3 monsterRotation{0};
};

struct WavePointStruct {
  StartType startType = StartType::WaitTime;
  float startTime = 0;
  std::vector<MonsterPointStruct> monsterPointList;
};

/// One area: where the player stands in it, its waves, its gate, and how many kills clear it.
struct AreaPointStruct {
  Vec3 areaPosition{0};
  Vec3 playerPosition{0};
  Vec3 playerRotation{0};
  bool haveTransfer = false;
  /// Read only with `haveTransfer`.
  Vec3 transferPosition{0};
  std::vector<WavePointStruct> wavePointList;
  /// The area is cleared when its counted kills reach exactly this number; at least 1.
  int monsterCount = 0;
};

/// The layout of one level, as its content text gives it.
struct LevelPointStruct {
  int levelId = 0;
  std::string levelNote;
  std::string levelContent;
  std::vector<AreaPointStruct> areaPointList;
};

/// Reads a level content text: areas split at '|', an area's fields at '%', waves at '#', a wave's fields at ':',
/// monster slots at '&', a slot's fields at '^', vectors at '*'. Extra fields are ignored; an empty piece, a missing
/// field, a field that does not parse or a kill target below 1 throws `ContentError` naming the area, wave and slot.
LevelPointStruct ParseLevelContent(std::string_view content);

}  // namespace zenth
