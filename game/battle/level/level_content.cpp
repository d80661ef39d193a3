/*
 * Turns a level's content text into the area, wave and slot records that LevelManager plays.
 * ParseLevelContent walks the text in three nested loops, each splitting one piece by its own
 * separator, and small readers turn the fields into typed values. A Where follows the loops, so a
 * reader can stop the parse through Fail and name the place. The result holds parsed values and no
 * views, so the text may go away after the call.
 */
#include "game/battle/level/level_content.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

/// Where in the content a piece sits, for the error.
struct Where {
  // Zero-based, with -1 where a level does not apply. Text counts from one: area 0, wave 1, slot
  // -1 reads "area 1, wave 2".
  int area = -1, wave = -1, slot = -1;
  std::string Text() const {
    std::string text = fmt::format("area {}", area + 1);
    if (wave >= 0) text += fmt::format(", wave {}", wave + 1);
    if (slot >= 0) text += fmt::format(", slot {}", slot + 1);
    return text;
  }
};

[[noreturn]] void Fail(const Where& where, std::string_view what) {
  throw ContentError(fmt::format("level content, {}", where.Text()), what);
}

// The pieces are views into `text` and live only as long as it does. `needed` is a minimum: a
// longer record passes and its tail is not read.
std::vector<std::string_view> Fields(std::string_view text, char separator, size_t needed, const Where& where,
                                     std::string_view what) {
  std::vector<std::string_view> fields = Split(text, separator);
  if (fields.size() < needed) {
    Fail(where, fmt::format("the {} \"{}\" has {} fields, not {}", what, text, fields.size(), needed));
  }
  return fields;
}

template <class T>
T Number(std::string_view text, const Where& where, std::string_view what) {
  const std::optional<T> value = ParseNumber<T>(text);
  if (!value) Fail(where, fmt::format("{} \"{}\" is not a number", what, text));
  return *value;
}

Vec3 Vector(std::string_view text, const Where& where, std::string_view what) {
  const std::vector<std::string_view> parts = Split(text, '*');
  if (parts.size() < 3) Fail(where, fmt::format("{} \"{}\" is not a vector x*y*z", what, text));
  return {Number<float>(parts[0], where, what), Number<float>(parts[1], where, what),
          Number<float>(parts[2], where, what)};
}

bool Boolean(std::string_view text, const Where& where) {
  std::string lower(Trim(text));
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  Fail(where, fmt::format("the gate flag \"{}\" is neither True nor False", text));
}

}  // namespace

// Leaves levelId for the caller to set. A wave "0:5:7^1*0*2^0*90*0" becomes WaitTime, start time 5
// and one slot: id 7 at (1, 0, 2), turned (0, 90, 0).
LevelPointStruct ParseLevelContent(std::string_view content) {
  LevelPointStruct level;
  const std::vector<std::string_view> areas = Split(content, '|');
  for (size_t a = 0; a < areas.size(); ++a) {
    Where where{static_cast<int>(a)};
    AreaPointStruct& area = level.areaPointList.emplace_back();
    const auto fields = Fields(areas[a], '%', 7, where, "area");
    area.areaPosition = Vector(fields[0], where, "the area point");
    area.playerPosition = Vector(fields[1], where, "the player point");
    area.playerRotation = Vector(fields[2], where, "the player turn");
    area.haveTransfer = Boolean(fields[3], where);
    // Parsed whatever the gate flag says, so an area without a gate still needs a valid vector
    // here.
    area.transferPosition = Vector(fields[4], where, "the gate point");
    const std::vector<std::string_view> waves = Split(fields[5], '#');
    for (size_t w = 0; w < waves.size(); ++w) {
      where.wave = static_cast<int>(w);
      where.slot = -1;
      WavePointStruct& wave = area.wavePointList.emplace_back();
      const auto waveFields = Fields(waves[w], ':', 3, where, "wave");
      const int startType = Number<int>(waveFields[0], where, "the start type");
      // Checked before the cast, which would turn any other integer into a StartType that matches
      // neither case.
      if (startType != 0 && startType != 1) Fail(where, fmt::format("the start type {} is neither 0 nor 1", startType));
      wave.startType = static_cast<StartType>(startType);
      wave.startTime = Number<float>(waveFields[1], where, "the start time");
      const std::vector<std::string_view> slots = Split(waveFields[2], '&');
      for (size_t s = 0; s < slots.size(); ++s) {
        where.slot = static_cast<int>(s);
        MonsterPointStruct& slot = wave.monsterPointList.emplace_back();
        const auto slotFields = Fields(slots[s], '^', 3, where, "monster slot");
        slot.monsterId = Number<int>(slotFields[0], where, "the monster id");
        slot.monsterPosition = Vector(slotFields[1], where, "the monster point");
        slot.monsterRotation = Vector(slotFields[2], where, "the monster turn");
      }
    }
    where.wave = where.slot = -1;
    // Wave and slot are back at -1 here, so an error in this area field does not blame the last
    // slot read.
    area.monsterCount = Number<int>(fields[6], where, "the kill target");
    // A target of 0 would be met while the area is still opening, before its first wave and its gate exist.
    if (area.monsterCount < 1) Fail(where, fmt::format("the kill target {} is below 1", area.monsterCount));
  }
  return level;
}

}  // namespace zenth
