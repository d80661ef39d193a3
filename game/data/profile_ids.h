#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/profile.h"

namespace zenth::profile_ids {

// The ids that a profile names, held against the tables. A save from another version of the game, a hand-edited
// one or a server's backup may name a mecha, a hero, a chip or a chapter that these tables do not have; every screen
// that reads the table for it would stop there, on every start.

/// Which ids the tables have.
struct Known {
  std::function<bool(int)> mecha, hero, chip, storyChapter, instanceChapter, icon, achievement, guideMission,
      limitTimeGift;
  /// How many levels the tables have of a kind, difficulty and chapter.
  std::function<int(int type, int difficulty, int chapter)> levels;
  /// The game's own tables.
  static Known FromTables();
};

/// Records that stay in the file but out of play, each with its place in its list.
template <class T>
using Aside = std::vector<std::pair<size_t, std::shared_ptr<T>>>;
struct Withheld {
  Aside<MechaGradeInfo> mechas;
  Aside<MechaPartsGradeInfo> mechaParts;
  Aside<CharacterGradeInfo> heroes;
  Aside<ChipItemDataParam> chips;
  Aside<StoryLevelInfo> storyChapters;
  Aside<InstanceLevelInfo> instanceChapters;
  Aside<AchievementItemDataParam> achievements;
  Aside<GuideMissionItemDataParam> guideMissions;
  bool empty() const;
};

/// Takes the owned records of unknown ids out of the document, and points each current id that no table has at an
/// owned or a starting one. `log` gets a line for each.
Withheld Check(PlayerDataParam& document, const Known& known, std::vector<std::string>& log);

/// The document as it is to be written: a copy with the withheld records back in their places. The records of the
/// copy are those of `document`; only the lists that held withheld records are copied.
PlayerDataParam WithWithheld(const PlayerDataParam& document, const Withheld& withheld);

}  // namespace zenth::profile_ids
