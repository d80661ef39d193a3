/*
 * Turns plain numbers and flags into the answers the battle panels show or act on: coins, exp,
 * cooldown figures, clock text and the panel to open next. The rule functions read no game state,
 * so the caller looks up the inputs and stores the result itself. One value outlives a call: the
 * last battle's outcome, set and read through the pair of functions at the end.
 */
#include "game/screens/levels/battle/battle_rules.h"

#include <cmath>

#include <fmt/format.h>

namespace zenth {

bool CanAutoBattle(bool chapter2Reached, int vipLevel, bool firstRechargeAwardTaken) {
  return chapter2Reached || vipLevel > 1 || firstRechargeAwardTaken;
}

// curTime is the time already elapsed: 2.5 s into a 10 s cooldown gives 7.5 / 10 * 6.3 = 4.725.
// The early return keeps a duration of 0 out of the division.
float CooldownAngle(float duration, float curTime) {
  if (duration <= 0) return 0;
  return (duration - curTime) / duration * 6.3f;
}

// Rounds up, so 2.8 s left still reads 3.
int CooldownSeconds(float duration, float curTime) { return static_cast<int>(std::ceil(duration - curTime)); }

int SkillUnlockStar(int slot) { return slot >= 2 && slot <= 4 ? slot : 0; }

PanelType PauseReturnPanel(bool firstAccomplish12Level) {
  return firstAccomplish12Level ? PanelType::ChapterPanel : PanelType::HomePanel;
}

// The products are taken in float, as the rates are read: in double, 10 coins at 0.1f come to 1.0000000149 and
// round up to 2.
WinCoins WinCoinsOf(int collected, float bonusRate) {
  // 15 coins at a rate of 0.1 make 1.5, which rounds up to a bonus of 2 and a total of 17.
  const float bonus = static_cast<float>(collected) * bonusRate;
  return {collected, static_cast<int>(std::ceil(bonus))};
}

std::string FormatBattleTime(float seconds) {
  // A clock at or below 0 reads 00:00:00; 3725.9 s floors to 3725 and reads 01:02:05.
  const long total = seconds <= 0 ? 0 : static_cast<long>(std::floor(seconds));
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

int AccountLevelAfterWin(int level, int newExp, int threshold) { return newExp > threshold ? level + 1 : level; }

int HeroExpGain(int levelExp, float bonusRate) {
  // The base exp is part of the gain: 15 at a rate of 0.5 is 22.5, rounded up to 23.
  const float gain = static_cast<float>(levelExp) * (bonusRate + 1.0f);
  return static_cast<int>(std::ceil(gain));
}

bool IsUnlockRebornSkill(LevelType levelType, int difficulty) {
  return levelType == LevelType::Story && difficulty == 1;
}

PanelType LoseReplayPanel(LevelType levelType) {
  switch (levelType) {
    case LevelType::Story:
      return PanelType::StoryLevelPanel;
    case LevelType::Transcript:
      return PanelType::InstanceLevelPanel;
    case LevelType::Challenge:
      return PanelType::ChapterPanel;
    case LevelType::PVP:
      return PanelType::PvpPanel;
  }
  // Reached by a level type that no case above names.
  return PanelType::HomePanel;
}

std::string InterfaceJumpLabel(PanelType returnPanel) {
  switch (returnPanel) {
    case PanelType::HomePanel:
      return "取消";
    case PanelType::CharacterPanel:
      return "提升角色";
    case PanelType::MechaContentPanel:
      return "强化机甲";
    case PanelType::MechaPanel:
      return "召唤机甲";
    case PanelType::EquipChipPanel:
      return "获得芯片";
    case PanelType::ChapterPanel:
    case PanelType::StoryLevelPanel:
    case PanelType::InstanceLevelPanel:
    case PanelType::PvpPanel:
      return "再来一次";
    default:
      return "其他";
  }
}

}  // namespace zenth

namespace zenth {
namespace {
std::optional<bool> lastBattleResult;
}  // namespace

std::optional<bool> LastBattleResult() { return lastBattleResult; }
void SetLastBattleResult(std::optional<bool> won) { lastBattleResult = won; }

}  // namespace zenth
