#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zenth::hero_rules {

/// The exp a hero needs to leave a level; 0 or less where the level table has no row.
using NeedOf = std::function<int(int level)>;

/// The fill of the exp bar: empty when the level has no need (a hero not owned is at level 0).
float ExpBarFill(int exp, int need);

/// A stat with what the other owned heroes add: "120 (+35)", or "120" when they add nothing.

/// Owns an exp core and the level is below the cap of the star (star × 10).
bool IsHaveExpCore(int coresOwned, int star, int level);

/// What the next star costs.
struct StarStep {
  int materialId = 0;
  int materialNeed = 0;
  int materialHave = 0;
  int coinNeed = 0;
};

/// The paid breakthrough's refusals, in the order they are tested.
enum class StarRefusal { None, TopStar, Material, Level, Coin };

StarRefusal CheckStarStep(int star, int maxStar, int level, int coins, const StarStep& step);
/// The breakthrough hint: a paid step would be accepted.
inline bool CanImprovement(int star, int maxStar, int level, int coins, const StarStep& step) {
  return star >= 1 && CheckStarStep(star, maxStar, level, coins, step) == StarRefusal::None;
}

/// The levels that chosen exp would bring, counted as the profile counts them: a level is gained only when the total
/// is greater than its need, and the count ends at a level without a need.
struct ExpPreview {
  int levels = 0;
  /// The exp left over at the level reached.
  int remaining = 0;
  /// The fill of that level's bar, whole percent; 0 at a level without a need.
  int percent = 0;
};
ExpPreview PreviewExp(int storedExp, int chosenExp, int level, const NeedOf& need);

/// How many more cores of `expPerCore` fit below the cap of the star, at most `available`; never negative.
int MaxCoreCapacity(int expPerCore, int chosenExp, int storedExp, int level, int star, int available,
                    const NeedOf& need);

/// Why a level-up is refused, or nothing: no core chosen, or a level past the cap of the star or the hero's top.
std::optional<std::string> LevelUpRefusal(int chosenExp, int level, int levelsGained, int star, int maxGrade);

/// Slots 1 and 2 are always open, slot s of 3 to 5 from star s on; any other slot is locked.
bool SkillSlotLocked(int slot, int star);

}  // namespace zenth::hero_rules
