/*
 * Works out hero growth from plain numbers, without touching the profile or the tables. The star
 * sets the level cap at star × 10, and the checks, the core limit and the refusal text share that
 * rule. Level needs come in through a lookup, where 0 or less means there is no such level and
 * ends the counting. PreviewExp gives the levels gained, the kind of figure LevelUpRefusal takes
 * to judge a choice.
 */
#include "game/screens/development/hero/hero_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zenth::hero_rules {

float ExpBarFill(int exp, int need) {
  if (need <= 0) return 0;
  return std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.f, 1.f);
}

namespace {}  // namespace

bool IsHaveExpCore(int coresOwned, int star, int level) { return coresOwned > 0 && star >= 1 && level / 10 < star; }

StarRefusal CheckStarStep(int star, int maxStar, int level, int coins, const StarStep& step) {
  // The tables hold no step beyond the top star: nothing is spent there.
  if (star >= maxStar || step.materialId == 0) return StarRefusal::TopStar;
  if (step.materialHave < step.materialNeed) return StarRefusal::Material;
  // Widened before the multiplication, so a large star cannot overflow int.
  if (std::int64_t{level} < std::int64_t{star} * 10) return StarRefusal::Level;
  if (coins < step.coinNeed) return StarRefusal::Coin;
  return StarRefusal::None;
}

// With needs 100, 150 and 200 from level 1, stored 50 and chosen 250 make 300. Levels 1 and 2 take
// 250, so the result is 2 levels, 50 remaining and 25 percent. A total equal to the need stays on
// the level at 100 percent.
ExpPreview PreviewExp(int storedExp, int chosenExp, int level, const NeedOf& need) {
  ExpPreview preview;
  std::int64_t total = std::int64_t{storedExp} + chosenExp;
  int n = need(level);
  while (n > 0 && total > n) {
    total -= n;
    ++preview.levels;
    ++level;
    n = need(level);
  }
  preview.remaining = static_cast<int>(total);
  preview.percent = n > 0 ? static_cast<int>(std::floor(static_cast<double>(total) / n * 100)) : 0;
  return preview;
}

// At star 1 and level 9, with needs 100 and 120, the room is 220. Stored 30 and chosen 50 leave
// 140, so cores of 40 fit 3 times. Above the cap the loop adds nothing and the result is 0.
int MaxCoreCapacity(int expPerCore, int chosenExp, int storedExp, int level, int star, int available,
                    const NeedOf& need) {
  if (expPerCore <= 0) return 0;
  const std::int64_t cap = std::int64_t{star} * 10;
  // The room runs to the full bar of the cap level, which the profile holds one short of its need.
  double room = 0;
  for (std::int64_t l = level; l <= cap; ++l) {
    const int n = need(static_cast<int>(l));
    if (n <= 0) break;
    room += n;
  }
  const std::int64_t k = (static_cast<std::int64_t>(room) - chosenExp - storedExp) / expPerCore;
  if (k < 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(k, std::max(available, 0)));
}

// The star cap alone decides the refusal, and maxGrade only picks the message. At star 2, level 19
// plus 2 makes 21: a maxGrade of 20 reports the hero's top, one of 50 asks for a higher star.
std::optional<std::string> LevelUpRefusal(int chosenExp, int level, int levelsGained, int star, int maxGrade) {
  if (chosenExp <= 0) return "您还未选择经验核心，请选择";
  const std::int64_t after = std::int64_t{level} + levelsGained;
  if (std::int64_t{star} * 10 >= after) return std::nullopt;
  if (maxGrade < after) return fmt::format("您升级的等级超过了目前角色的最大等级{}级", maxGrade);
  return fmt::format("您升级的等级超过了目前的最大等级{}级 请先提升角色星阶", star * 10);
}

bool SkillSlotLocked(int slot, int star) {
  if (slot == 1 || slot == 2) return false;
  if (slot >= 3 && slot <= 5) return star < slot;
  return true;
}

}  // namespace zenth::hero_rules
