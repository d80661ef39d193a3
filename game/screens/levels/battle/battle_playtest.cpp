// The playtest's battle bot and the result of the last battle.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/json.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/node.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/joy_touch.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

// Where the stick stands in the HUD's template at 16:9; its anchor moves it on a wider screen.
constexpr Vec2 kTemplateStickCentre{-690, -300};
constexpr float kStickReach = 110;
constexpr int kStickFinger = 1;
/// Frames of walking beside a monster without reaching it.
constexpr int kLongestNearWalk = 60;
/// Frames of walking (a second) over which a walk has to make way, and the way it has to make in them.
constexpr int kProgressFrames = 30;
constexpr float kLeastProgress = 0.25f;
/// How far off a big body (a hovering monster, a boss) holds a mecha that walks into it.
constexpr float kBigBodyReach = 3.5f;
/// The story dialogue's tap, and the time a line is read for.
constexpr const char* kStoryLines = "DialogPanel/TapArea";
constexpr float kReadingTime = 0.5f;

/// The stick's direction from the player to the nearest monster, round the walls.
/// Where the bot's mecha goes next: the stick towards the nearest target (round the walls), and whether it is there.
struct Steer {
  Vec2 stick{0, 0};
  bool arrived = false;
  /// Arrived, but not yet facing the target: a touch of the stick turns it.
  bool turn = false;
  /// A monster within a body or two: a walk that is blocked there has reached it (big mechas stop further off).
  bool near = false;
  /// A monster within a big body's reach: a walk that makes no way there is held off by its body.
  bool withinBigBody = false;
};

std::optional<Steer> TowardsNearestMonster() {
  MonsterManager& monsters = MonsterManager::Instance();
  Node* player = monsters.playerTran.get();
  if (!player) return std::nullopt;
  Node* target = monsters.GetNearestMonster();
  if (!target) return std::nullopt;
  // Guide points and gates want to be stood on; monsters are struck from a step away, face to face.
  const bool walkInto = target->tag == "PointArrow" || target->tag == "Transfer";
  const float reach = walkInto ? 0.01f : 0.3f;
  // Round walls by the level's ground: towards the first corner of the way there that is not reached yet (a corner
  // at the mecha's feet would count as arriving, and the mecha would strike at a wall for good).
  Vec3 goal = target->Position();
  if (const NavMesh* ground = Navigation::Get().Mesh()) {
    const NavPath path = ground->FindPath(player->Position(), goal);
    for (const Vec3& corner : path.corners) {
      const Vec3 step = corner - player->Position();
      if (step.x * step.x + step.z * step.z > reach * reach || &corner == &path.corners.back()) {
        goal = corner;
        break;
      }
    }
  }
  const Vec3 delta = goal - player->Position();
  const Vec2 flat{delta.x, delta.z};
  const float length = std::sqrt(flat.x * flat.x + flat.y * flat.y);
  if (length < 1e-4f) return Steer{{0, 0}, true, false};
  const Vec2 world{flat.x / length, flat.y / length};
  // The stick steers as the screen shows it: its up is the camera's forward on the ground.
  Vec2 up{0, 1};
  if (CameraFollow::Instance) {
    const Vec3 forward = CameraFollow::Instance->node()->Forward();
    if (const float f = std::sqrt(forward.x * forward.x + forward.z * forward.z); f > 1e-4f) {
      up = {forward.x / f, forward.z / f};
    }
  }
  const Vec2 right{up.y, -up.x};
  Steer steer;
  steer.stick = {world.x * right.x + world.y * right.y, world.x * up.x + world.y * up.y};
  steer.arrived = length < reach;
  const Vec3 facing = player->Forward();
  steer.turn = steer.arrived && !walkInto && facing.x * world.x + facing.z * world.y < 0.85f;
  const Vec3 away = target->Position() - player->Position();
  steer.near = !walkInto && away.x * away.x + away.z * away.z < 1.5f * 1.5f;
  steer.withinBigBody = !walkInto && away.x * away.x + away.z * away.z < kBigBodyReach * kBigBodyReach;
  return steer;
}

/// The middle of the HUD's stick as it stands on this screen.
Vec2 StickCentre() {
  if (!JoyTouch::Instance) return kTemplateStickCentre;
  const Node* stick = JoyTouch::Instance->node();
  const TouchBox* box = stick->GetComponent<TouchBox>();
  return Vec2(stick->TransformPoint(Vec3(box ? box->center : Vec2(0), 0)));
}

/// Whether a finger could tap the HUD's button now: shown, and under a layer that takes input.
bool Reachable(Node* button) {
  if (!button || !button->ActiveInHierarchy()) return false;
  const TouchBox* box = button->GetComponent<TouchBox>();
  const std::vector<TouchBox*> boxes = UiSystem::Instance().TappableBoxes();
  return box && std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

void Fight(PlaytestDriver& driver, std::span<const std::string> arguments) {
  const float seconds = arguments.empty() ? 600.0f : std::stof(arguments[0]);
  // "fight 20 pause" fights for that long and leaves the battle running, for a shot in the middle of it; "fight 300
  // boss" stops as the enemy mecha's intro begins.
  const bool pauseAfter = arguments.size() > 1 && arguments[1] == "pause";
  const bool untilBoss = arguments.size() > 1 && arguments[1] == "boss";
  bool pressed = false;
  float elapsed = 0;
  int beat = 0;
  // A walk that makes no way (a body or a corner in the way) turns aside for a moment.
  Vec3 lastPosition{0};
  int stuckFrames = 0, asideFrames = 0;
  // A walk held off by a body never stands still (it slides along it) but makes no way either: over each second of
  // walking near its target it has to get somewhere, or it strikes from where it is.
  Vec3 windowStart{0};
  int windowFrames = 0;
  // A walk blocked at a monster's body strikes from there for a few beats before it walks again.
  int strikeBeats = 0, blockedNear = 0;
  // Pushes that did not turn the mecha to its target; past a few it strikes as it stands (a target under its feet,
  // or a mecha that turns slowly, would otherwise be pushed at for ever).
  int turnTries = 0;
  int nearFrames = 0;
  Vec2 heldPoint{0};
  Vec2 stickCentre = StickCentre();
  const auto release = [&] {
    if (pressed) driver.Release(kStickFinger, stickCentre);
    pressed = false;
  };
  while (!LastBattleResult()) {
    if (untilBoss && CameraFollow::Instance && CameraFollow::Instance->isBossState) break;
    if (elapsed > seconds) {
      release();
      if (pauseAfter) return;
      throw PlaytestFailure("fight: the battle is neither won nor lost after " + std::to_string(seconds) + " s");
    }
    // A level's story lines met while it is fought (its opening ones above all) are read a tap a line, as a player
    // goes through them; the closing lines come after the result, which ends the fight, and are the script's.
    if (Reachable(driver.FindNode(kStoryLines))) {
      release();
      driver.Tap(kStoryLines);
      driver.Wait(kReadingTime);
      elapsed += kReadingTime;
      continue;
    }
    BattlePanel* hud = BattlePanel::Instance.get();
    const bool playing =
        hud && hud->node()->ActiveInHierarchy() && !GameData::Instance().IsPause() && !GameData::Instance().IsGameEnd();
    if (playing) {
      if (!pressed) stickCentre = StickCentre();
      const std::optional<Steer> steer = TowardsNearestMonster();
      // The battle lets go of the stick by itself at times (a gate, a hidden HUD): the finger is lifted too.
      if (pressed && !(JoyTouch::Instance && JoyTouch::Instance->isBtnActive)) release();
      turnTries = steer && steer->turn ? turnTries + 1 : 0;
      if (steer && steer->turn) {
        // A short push turns the mecha to its target without walking it off.
        release();
        const Vec2 point{stickCentre.x + steer->stick.x * kStickReach, stickCentre.y + steer->stick.y * kStickReach};
        driver.Press(kStickFinger, stickCentre);
        driver.Frame();
        driver.Move(kStickFinger, point);
        driver.Frame();
        driver.Release(kStickFinger, point);
      } else if (steer && !steer->arrived && (strikeBeats == 0 || !steer->withinBigBody)) {
        const Vec2* way = &steer->stick;
        const Node* player = MonsterManager::Instance().playerTran.get();
        const Vec3 position = player ? player->Position() : Vec3(0);
        stuckFrames = pressed && glm::length(position - lastPosition) < 0.002f ? stuckFrames + 1 : 0;
        lastPosition = position;
        if (windowFrames == 0) windowStart = position;
        if (++windowFrames >= kProgressFrames) {
          windowFrames = 0;
          const Vec3 moved = position - windowStart;
          if (steer->withinBigBody && moved.x * moved.x + moved.z * moved.z < kLeastProgress * kLeastProgress)
            strikeBeats = 10;
        }
        // A walk that stays a body's length from its monster for long is held off by it (a mecha sliding along a
        // body never stands still): it strikes from there.
        nearFrames = steer->near ? nearFrames + 1 : 0;
        if (nearFrames > kLongestNearWalk) strikeBeats = 10, nearFrames = 0;
        if (stuckFrames > 20) {
          stuckFrames = 0;
          // Turning aside twice did not get round the body: the mecha is as close as it gets.
          if (steer->near && ++blockedNear > 2) {
            strikeBeats = 10, blockedNear = 0;
          } else {
            asideFrames = 12;
          }
        }
        Vec2 heading = *way;
        if (asideFrames > 0) --asideFrames, heading = Vec2{-way->y, way->x};
        const Vec2 point{stickCentre.x + heading.x * kStickReach, stickCentre.y + heading.y * kStickReach};
        heldPoint = point;
        if (!pressed) {
          // The press lands on a frame of its own, so that the move after it is a drag of the knob.
          driver.Press(kStickFinger, stickCentre);
          driver.Frame();
        }
        pressed = true;
        driver.Move(kStickFinger, point);
      } else {
        release();
        windowFrames = 0;
        if (strikeBeats > 0) --strikeBeats;
        if (steer && steer->arrived) blockedNear = 0;
        // Close enough, or nothing to walk to: strike, and use what is ready.
        {
          for (int slot = 0; slot < 5; ++slot) {
            Node* skill = driver.FindNode("BattlePanel/RightContent/Skill" + std::to_string(slot + 1));
            if (hud->SkillReady(slot) && Reachable(skill)) {
              driver.Tap("BattlePanel/RightContent/Skill" + std::to_string(slot + 1));
              break;
            }
          }
        }
        Node* attack = driver.FindNode("BattlePanel/RightContent/Attack");
        if (Reachable(attack)) driver.Tap("BattlePanel/RightContent/Attack");
      }
    } else {
      release();
    }
    ++beat;
    // A walking mecha covers a lot of ground in a beat: the stick is steered every frame.
    const float step = pressed ? 1 / 30.f : 0.2f;
    driver.Wait(step);
    elapsed += step;
  }
  release();
}

const bool registered = [] {
  PlaytestRegistry::AddCommand("fight", "fight [SECONDS [pause|boss]]", Fight);
  PlaytestRegistry::AddField("result", []() -> Json {
    const std::optional<bool> result = LastBattleResult();
    if (!result) return nullptr;
    return *result ? "win" : "lose";
  });
  return true;
}();

}  // namespace
}  // namespace zenth
