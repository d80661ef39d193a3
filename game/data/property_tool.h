#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "game/data/ids.h"

namespace zenth {

/// Builds and splits prop ids (a type digit and three digits whose meaning the type gives), and a few date sums.
class PropertyTool {
 public:
  static int ConsitutePropID(PropType propType, ChipPropertyType chipPropertyType, ChipQualityType chipQualityType);
  static int ConsitutePropID(PropType propType, MaterialType materialType, QualityType qualityType);
  static int ConsitutePropID(PropType propType, MechaKindType mechaKindType, QualityType qualityType);
  static int ConsitutePropID(PropType propType, MechaType mechaType, MechaPartsType mechaPartsType);
  static int ConsitutePropID(PropType propType, CharacterType characterType);
  static int ConsitutePropID(PropType propType, TicketType ticketType, int id);
  static int ConsitutePropID(PropType propType, QualityType quyaliType);
  static int ConsitutePropID(PropType propType, TreasureBoxType treasureBoxType);

  /// [last digit, middle two digits, type].
  static std::array<int, 3> ResolvePropID(int id);
  /// The four digits, lowest first.
  static std::array<int, 4> ResolveAllPropID(int id);
  /// [type, difficulty, chapter, level].
  static std::array<int, 4> ResolveLevelID(int id);

  /// Calendar days from the first date to the second; negative when the second is earlier.
  static int GetDayOffset(const DateTime& preDataTime, const DateTime& curDataTime);
  static int GetSecondOffset(const DateTime& preDateTime, const DateTime& curDateTime);
  static int SecondToMinute(float second);
};

/// Builds and splits level ids (type, difficulty, chapter and level digits) and actor mark ids.
class IDTool {
 public:
  static int ConsituteLevelID(int levelType, int difficult, int chapterID, int levelID);
  static LevelType GetLevelTypeById(int levelID);
  static std::string GetLevelType(std::string_view levelID);
  static std::string GetLevelDifficult(std::string_view levelID);
  static std::string GetLevelChapter(std::string_view levelID);
  static std::string GetActorMarkID(int actorid, int instanceid);
  static std::string GetActorID(std::string_view actormarkid);
};

}  // namespace zenth
