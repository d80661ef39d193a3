// The playtest's battle bot and the result of the last battle.

#include <cmath>
#include <optional>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

// Where the stick and the buttons are in the HUD's template.
constexpr Vec2 kStickCentre{-690, -300};
constexpr float kStickReach = 110;
constexpr int kStickFinger = 1;

/// The direction on the screen from the player to the nearest monster; the camera looks along +z from above.
std::optional<Vec2> TowardsNearestMonster() {
  MonsterManager& monsters = MonsterManager::Instance();
  Node* player = monsters.playerTran.get();
  if (!player) return std::nullopt;
  Node* target = monsters.GetNearestMonster();
  if (!target) return std::nullopt;
  const Vec3 delta = target->Position() - player->Position();
  const Vec2 flat{delta.x, delta.z};
  const float length = std::sqrt(flat.x * flat.x + flat.y * flat.y);
  if (length < 0.35f) return Vec2{0, 0};
  return Vec2{flat.x / length, flat.y / length};
}

void Fight(PlaytestDriver& driver, std::span<const std::string> arguments) {
  const float seconds = arguments.empty() ? 600.0f : std::stof(arguments[0]);
  bool pressed = false;
  float elapsed = 0;
  int beat = 0;
  const auto release = [&] {
    if (pressed) driver.Release(kStickFinger, kStickCentre);
    pressed = false;
  };
  while (!LastBattleResult()) {
    if (elapsed > seconds) {
      release();
      throw PlaytestFailure("fight: the battle is neither won nor lost after " + std::to_string(seconds) + " s");
    }
    BattlePanel* hud = BattlePanel::Instance.get();
    const bool playing =
        hud && hud->node()->ActiveInHierarchy() && !GameData::Instance().IsPause() && !GameData::Instance().IsGameEnd();
    if (playing) {
      const std::optional<Vec2> way = TowardsNearestMonster();
      if (way && (way->x != 0 || way->y != 0)) {
        const Vec2 point{kStickCentre.x + way->x * kStickReach, kStickCentre.y + way->y * kStickReach};
        if (!pressed) driver.Press(kStickFinger, kStickCentre);
        pressed = true;
        driver.Move(kStickFinger, point);
      } else {
        release();
        // Close enough, or nothing to walk to: strike, and use what is ready.
        if (beat % 3 == 0) {
          for (int slot = 0; slot < 5; ++slot) {
            Node* skill = driver.FindNode("BattlePanel/RightContent/Skill" + std::to_string(slot + 1));
            if (hud->SkillReady(slot) && skill && skill->ActiveInHierarchy()) {
              driver.Tap("BattlePanel/RightContent/Skill" + std::to_string(slot + 1));
              break;
            }
          }
        }
        Node* attack = driver.FindNode("BattlePanel/RightContent/Attack");
        if (attack && attack->ActiveInHierarchy()) driver.Tap("BattlePanel/RightContent/Attack");
      }
    } else {
      release();
    }
    ++beat;
    driver.Wait(0.2f);
    elapsed += 0.2f;
  }
  release();
}

const bool registered = [] {
  PlaytestRegistry::AddCommand("fight", "fight [SECONDS]", Fight);
  PlaytestRegistry::AddField("result", []() -> Json {
    const std::optional<bool> result = LastBattleResult();
    if (!result) return nullptr;
    return *result ? "win" : "lose";
  });
  return true;
}();

}  // namespace
}  // namespace zenth
