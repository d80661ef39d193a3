/*
 * Packs several small numbers into one decimal id and takes them apart again by digit position,
 * with no table lookups and no state. Building and splitting must agree on the layout, so a change
 * to one side needs the same change on the other, and in the ids already stored in tables.
 */
#include "game/data/property_tool.h"

#include <cmath>

#include <fmt/format.h>

namespace zenth {
namespace {

// The middle part is padded to two digits, so 3, 5 and 2 give 3052, and 3, 12 and 2 give 3122. The
// last part is not padded and must be a single digit, or the Resolve methods split the id in the
// wrong places.
int Join(int type, int middle, int last) { return std::stoi(fmt::format("{}{:02}{}", type, middle, last)); }

}  // namespace

int PropertyTool::ConsitutePropID(PropType propType, ChipPropertyType chip, ChipQualityType quality) {
  return Join(ToInt(propType), ToInt(chip), ToInt(quality));
}
int PropertyTool::ConsitutePropID(PropType propType, MaterialType material, QualityType quality) {
  return Join(ToInt(propType), ToInt(material), ToInt(quality));
}
int PropertyTool::ConsitutePropID(PropType propType, MechaKindType kind, QualityType quality) {
  return Join(ToInt(propType), ToInt(kind), ToInt(quality));
}
int PropertyTool::ConsitutePropID(PropType propType, MechaType mecha, MechaPartsType part) {
  return Join(ToInt(propType), ToInt(mecha), ToInt(part));
}
int PropertyTool::ConsitutePropID(PropType propType, CharacterType character) {
  return Join(ToInt(propType), 0, ToInt(character));
}
// Type 7, ticket 2 and id 1 give 7021. PropData::GetPropIDListCount counts tickets by the same
// "702" prefix.
int PropertyTool::ConsitutePropID(PropType propType, TicketType ticket, int id) {
  return std::stoi(fmt::format("{}0{}{}", ToInt(propType), ToInt(ticket), id));
}
int PropertyTool::ConsitutePropID(PropType propType, QualityType quality) {
  return Join(ToInt(propType), 0, ToInt(quality));
}
int PropertyTool::ConsitutePropID(PropType propType, TreasureBoxType box) {
  return Join(ToInt(propType), 0, ToInt(box));
}

// 3122 gives {2, 12, 3}.
std::array<int, 3> PropertyTool::ResolvePropID(int id) { return {id % 10, id % 1000 / 10, id / 1000}; }
std::array<int, 4> PropertyTool::ResolveAllPropID(int id) {
  return {id % 10, id % 100 / 10, id % 1000 / 100, id / 1000};
}
// Highest digit first, the reverse of ResolveAllPropID: 1234 gives {1, 2, 3, 4}.
std::array<int, 4> PropertyTool::ResolveLevelID(int id) { return {id / 1000, id % 1000 / 100, id % 100 / 10, id % 10}; }

int PropertyTool::GetDayOffset(const DateTime& preDataTime, const DateTime& curDataTime) {
  return curDataTime.DayNumber() - preDataTime.DayNumber();
}
int PropertyTool::GetSecondOffset(const DateTime& preDateTime, const DateTime& curDateTime) {
  return static_cast<int>(curDateTime.ToUnix() - preDateTime.ToUnix());
}
// Rounds up to a whole second, then down to a whole minute: 59.2 becomes 60 and gives 1, while 119
// also gives 1.
int PropertyTool::SecondToMinute(float second) { return static_cast<int>(std::ceil(second)) / 60; }

// Difficulty, chapter and level must each be 0 to 9. A larger one carries into the next digit:
// chapter 10 of difficulty 2 would look like difficulty 3.
int IDTool::ConsituteLevelID(int levelType, int difficult, int chapterID, int levelID) {
  return levelType * 1000 + difficult * 100 + chapterID * 10 + levelID;
}
LevelType IDTool::GetLevelTypeById(int levelID) { return static_cast<LevelType>(levelID / 1000); }
std::string IDTool::GetLevelType(std::string_view levelID) { return std::string(levelID.substr(0, 1)); }
// The size check matters because substr throws when it starts past the end; a short id gives an
// empty text.
std::string IDTool::GetLevelDifficult(std::string_view levelID) {
  return levelID.size() > 1 ? std::string(levelID.substr(1, 1)) : std::string();
}
std::string IDTool::GetLevelChapter(std::string_view levelID) {
  return levelID.size() > 2 ? std::string(levelID.substr(2, 1)) : std::string();
}
std::string IDTool::GetActorMarkID(int actorid, int instanceid) { return fmt::format("{}#{}", actorid, instanceid); }
// Without a '#', find gives npos and the whole text is returned; "12#3" gives "12".
std::string IDTool::GetActorID(std::string_view actormarkid) {
  return std::string(actormarkid.substr(0, actormarkid.find('#')));
}

}  // namespace zenth
