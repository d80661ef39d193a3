/*
 * Moves the battle camera through its opening, its follow of a target, and its focus, pull-up and
 * boss views. The To... methods set flags, timers and distances; FrameUpdate counts them down and
 * leaves each state through its end method. While the opening runs, nothing of the follow does. In
 * the follow, the goal is first shifted to frame the player and nearby enemies, then drawn in
 * front of walls, and only then eased towards. Shake is applied separately on a node below the
 * rig, and an orthographic camera's size is fitted to the window once, on waking.
 */
#include "game/battle/level/camera_follow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/battle/level/enemy/enemy_controller.h"
#include "game/battle/level/monster_item.h"
#include "game/battle/level/object_base.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/level/scene_effects.h"

namespace zenth {
namespace {
// The walls' layer, and how far in front of a wall the camera stays.
constexpr std::uint32_t kWallLayers = 1u << 0;
constexpr float kWallClearance = 0.06f;
constexpr int kPullBackSteps = 12;

// The move across and up that keeps every point inside the safe part with the camera backed off by `pull`.
std::optional<Vec2> MoveAt(std::span<const Vec3> points, const FrameView& view, float pull) {
  Vec2 low{-INFINITY}, high{INFINITY};
  const Vec2 tanHalf{view.tanHalfWidth, view.tanHalfHeight};
  const Vec2 safeLow{view.safe.x, view.safe.y}, safeHigh{view.safe.x + view.safe.width, view.safe.y + view.safe.height};
  for (const Vec3& point : points) {
    const float depth = point.z + pull;
    // A point at or behind the camera has no usable projection, so this pull is refused and a
    // longer one may still work.
    if (depth <= 0.01f) return std::nullopt;
    // A point shows at (p - move) / (depth * tanHalf); that is to lie between the safe part's edges.
    low = glm::max(low, Vec2(point) - safeHigh * depth * tanHalf);
    // Example across: x = 3, depth 5, tanHalf 0.5 and safe edges at ±0.8 give low = 3 - 2 = 1 and
    // high = 3 + 2 = 5. The move becomes 1, and the point shows at (3 - 1) / 2.5 = 0.8, right on
    // the edge.
    high = glm::min(high, Vec2(point) - safeLow * depth * tanHalf);
  }
  // The bounds cross when the points spread wider than the safe part at this depth. Backing off
  // makes the part cover more.
  if (low.x > high.x || low.y > high.y) return std::nullopt;
  // Takes the smallest move: none if zero lies within the bounds, otherwise just as far as the
  // nearer bound.
  return glm::clamp(Vec2(0), low, high);
}

// Tries pulls from 0 up to the view's limit in twelfths and stops at the first that works, so the
// camera backs off no more than it must, to within one step. The z is negative because camera
// space has +z forward.
std::optional<Vec3> PulledMove(std::span<const Vec3> points, const FrameView& view) {
  for (int step = 0; step <= kPullBackSteps; ++step) {
    const float pull = view.maxPullBack * static_cast<float>(step) / kPullBackSteps;
    if (const std::optional<Vec2> move = MoveAt(points, view, pull)) return Vec3(*move, -pull);
  }
  return std::nullopt;
}

}  // namespace

// Gives up wanted points from the back, a whole group at a time, until the rest fits; the order of
// `wanted` is therefore its priority. Six points in groups of 2 are tried as 6, 4, 2 and 0, and an
// incomplete last group is left out from the start. The `must` points are never dropped: if they
// alone do not fit, the result is no move.
Vec3 FrameMove(std::span<const Vec3> must, std::span<const Vec3> wanted, size_t group, const FrameView& view) {
  std::vector<Vec3> points(must.begin(), must.end());
  points.insert(points.end(), wanted.begin(), wanted.end());
  const size_t step = std::max<size_t>(group, 1);
  for (size_t extra = wanted.size() / step * step;; extra -= step) {
    if (const std::optional<Vec3> move = PulledMove(std::span(points).first(must.size() + extra), view)) return *move;
    // Leaves before the subtraction, since an unsigned count would wrap below zero.
    if (extra == 0) return Vec3(0);
  }
}

// ---- CameraFollow

void CameraFollow::Awake() { Instance = this; }

void CameraFollow::OnDestroy() {
  // Another camera may have taken over the instance by now, and it must not be cleared with this
  // one.
  if (Instance.get() == this) Instance = nullptr;
}

void CameraFollow::Init() {
  curDistance = distance;
  m_transform = node();
  target = PlayerTransform();
  // The rotation and speed kept here are what the normal state and the speed tween go back to, so
  // Init has to precede them.
  origRotate = node()->LocalEulerAngles();
  origFollowSpeed = followSpeed;
  if (!mCamera) mCamera = node()->GetComponentInChildren<Camera>(true);
  if (!blurEffect) blurEffect = node()->GetComponentInChildren<RadialBlurEffect>(true);
}

Vec3 CameraFollow::GetTargetPos() const {
  if (!target) return node()->Position();
  return target->Position() + curDistance + offset;
}

// Blends the key light's heading: 0 is the hero's portrait light, 1 the scene's own heading. The
// scene's pitch and roll are kept throughout.
void CameraFollow::LightTheHero(float back) {
  if (!sceneLight) return;
  // Behind the camera and a little to its left, so that the face is lit and its right side falls into the shade.
  constexpr float kShoulder = 30;
  const Vec3 forward = node()->Forward();
  const float facing = std::atan2(forward.x, forward.z) * 180 / static_cast<float>(M_PI) + kShoulder;
  // The remainder picks the short way round. From 20 to 350 degrees the plain difference is 330,
  // which becomes -30.
  const float turn = std::remainder(sceneKey.y - facing, 360.f);
  sceneLight->keyRotation = {sceneKey.x, facing + turn * std::clamp(back, 0.f, 1.f), sceneKey.z};
}

// An angle of 0 lies on the +z side of the centre and 90 on the +x side. The camera looks at
// `target`, which need not be the centre.
void CameraFollow::PlaceOnCircle() {
  const float radians = startAngle * static_cast<float>(M_PI) / 180;
  node()->SetPosition({center.x + r * std::sin(radians), center.y, center.z + r * std::cos(radians)});
  if (target) node()->LookAt(target->Position());
}

void CameraFollow::FrameUpdate() {
  // Every timer and speed below advances by one fixed step per call, whatever the frame took.
  const float step = Time::fixedDeltaTime();
  if (isOpenState) {
    if (isTurnState) {
      // At 20 degrees a second, the 30 degrees set in ToOpenState take 1.5 s.
      startAngle += step * 20;
      if (startAngle > endAngle) {
        startAngle = endAngle;
        isTurnState = false;
        if (turnCB) turnCB();
      }
      PlaceOnCircle();
    }
    if (!isBackState) LightTheHero(0);
    if (isOutState) {
      curOutTime += step;
      node()->Translate(Vec3(0, 0, -step * 0.2f));
      if (curOutTime > outTime) {
        isOutState = false;
        // Takes the camera's present position as the start of the way back, so it must follow the
        // last outward step. The block below then begins the way back in this same call.
        ToBackState();
      }
    }
    if (isBackState) {
      curBackTime += step;
      if (curBackTime > backTime) {
        // Clamped so that the last step lands on a fraction of exactly 1.
        curBackTime = backTime;
        isBackState = false;
      }
      // Interpolates the offsets from the centre, not the positions, so the camera swings round
      // the hero on an arc.
      node()->SetPosition(center + Slerp(startPos - center, endPos - center, curBackTime / backTime));
      if (target) node()->LookAt(target->Position());
      LightTheHero(curBackTime / backTime);
      // Last, because it sets the final rotation and the scene's light, which the LookAt and the
      // lighting above would overwrite.
      if (!isBackState) EndBackState();
    }
    return;
  }
  if (Input::GetKeyUp("-")) ToFocusState(0.3f, true);
  if (Input::GetKeyUp("=")) EndZoomState();
  // The follow eases from where the camera is, so one unusable target position would spoil the view for good.
  Vec3 goal = GetTargetPos();
  if (std::isfinite(goal.x + goal.y + goal.z)) {
    goal += FramingMove(goal);
    // Judged on the already framed goal, so that walls have the last word over framing.
    goal += WallMove(goal);
    // Covers a share of the remaining way: at speed 2 and a step of 0.02 s, 4% per call.
    node()->SetPosition(Lerp(node()->Position(), goal, followSpeed * step));
  }
  // Only one timer runs per call, so a focus or pull-up during the boss view holds the boss
  // countdown until it ends.
  if (isFocusState) {
    focusCountTime += step;
    if (focusCountTime > focusTime) EndZoomState();
  } else if (isPullupState) {
    pullupCountTime += step;
    if (pullupCountTime > pullupTime) EndZoomState();
  } else if (isBossState) {
    bossCountTime += step;
    if (target) node()->LookAt(target->Position());
    if (bossCountTime > bossTime) ResetBossState();
  }
}

// Works out the shift that keeps the player and as many enemies as possible clear of the HUD, as
// seen from the goal rather than from where the camera is now. The special views are left as they
// are.
Vec3 CameraFollow::FramingMove(Vec3 goal) const {
  if (!mCamera || mCamera->orthographic || !target || isFocusState || isPullupState || isBossState) return Vec3(0);
  const UiSpace& space = UiSystem::Instance().space();
  if (space.visible.x <= 0 || space.visible.y <= 0) return Vec3(0);
  const Node* eye = mCamera->node();
  const Quat facing = eye->Rotation();
  // The lens may sit off the rig, through shake for one, and that offset is carried over to the
  // goal.
  const Vec3 eyeAt = goal + (eye->Position() - node()->Position());
  const auto seen = [&](Vec3 world) { return glm::inverse(facing) * (world - eyeAt); };
  const Vec3 feet = target->Position();
  const std::array<Vec3, 2> player{seen(feet), seen(feet + kUp * kPlayerHeight)};

  // The enemies near the player, the enemy mecha first and then the nearest, each by its feet and its head.
  struct Near {
    float away;
    Vec3 feet, head;
  };
  std::vector<Near> near;
  for (const Ref<ObjectBase>& object : ObjectManager::Instance().objectList) {
    if (!object || !object->isActive || !object->node()->ActiveInHierarchy()) continue;
    const bool enemyMecha = dynamic_cast<const EnemyControllerBase*>(object.get()) != nullptr;
    if (!enemyMecha && !dynamic_cast<const MonsterItem*>(object.get())) continue;
    const Node* enemy = object->node();
    const float away = Distance(enemy->Position(), feet);
    if (away > frameRange * (enemyMecha ? 3 : 1)) continue;
    const float height = (enemyMecha ? kEnemyMechaHeight : kMonsterHeight) * enemy->LossyScale().y;
    // Distances are never negative, so -1 sorts enemy mechas ahead of every monster, and they are
    // the last to be dropped.
    near.push_back({enemyMecha ? -1 : away, seen(enemy->Position()), seen(enemy->Position() + kUp * height)});
  }
  std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.away < b.away; });
  std::vector<Vec3> wanted;
  for (const Near& enemy : near) wanted.insert(wanted.end(), {enemy.feet, enemy.head});

  FrameView view;
  view.tanHalfHeight = std::tan(glm::radians(mCamera->fieldOfView) / 2);
  view.tanHalfWidth = view.tanHalfHeight * mCamera->Aspect();
  // Turns margins into screen coordinates from -1 to 1: a left margin of 100 in a visible width of
  // 1000 gives -1 + 0.2 = -0.8.
  const float left = -1 + 2 * hudMargins.x / space.visible.x, right = 1 - 2 * hudMargins.y / space.visible.x;
  const float bottom = -1 + 2 * hudMargins.z / space.visible.y, top = 1 - 2 * hudMargins.w / space.visible.y;
  view.safe = {left, bottom, right - left, top - bottom};
  // It backs off no further than the wall behind it.
  view.maxPullBack = maxPullBack;
  const Vec3 back = facing * Vec3(0, 0, -1);
  // The ray runs past the limit by the clearance, so a wall 0.05 beyond it still counts and cuts
  // the pull to 0.01 below the limit.
  if (const std::optional<ColliderHit> wall =
          Physics::Get().Raycast(eyeAt, back, maxPullBack + kWallClearance, kWallLayers, false))
    view.maxPullBack = std::max(wall->distance - kWallClearance, 0.f);
  // Groups of 2 keep each enemy's feet and head together. The move is found in camera axes and
  // turned back into world axes here.
  return facing * FrameMove(player, wanted, 2, view);
}

Vec3 CameraFollow::WallMove(Vec3 goal) const {
  if (!mCamera || !target) return Vec3(0);
  // From the chest of what the camera follows (the player's mecha, or the boss in its intro) to where the camera is
  // going: a wall on the way would hide it.
  const float height = isBossState ? kEnemyMechaHeight * target->LossyScale().y : kPlayerHeight;
  const Vec3 chest = target->Position() + kUp * (height / 2);
  const Vec3 eyeAt = goal + (mCamera->node()->Position() - node()->Position());
  const Vec3 way = eyeAt - chest;
  const float length = glm::length(way);
  // Written as a negation so that a NaN length also leaves here; it keeps the division below from
  // a zero length too.
  if (!(length > kWallClearance)) return Vec3(0);
  const std::optional<ColliderHit> hit = Physics::Get().Raycast(chest, way / length, length, kWallLayers, false);
  if (!hit) return Vec3(0);
  // With a wall 1.0 along a way of 1.5, the camera goes to 0.94 from the chest, a move of 0.56
  // back. The lower bound keeps it from passing behind the chest when the wall is very close.
  return chest + way / length * std::max(hit->distance - kWallClearance, kWallClearance) - eyeAt;
}

void CameraFollow::SetCameraPos(Vec3 pos) { node()->SetPosition(pos + distance + offset); }

void CameraFollow::SetCameraOffset(Vec2 vec) {
  if (vec == Vec2(0) || !target) {
    offset = Vec3(0);
    return;
  }
  // The stick's stronger axis only chooses the amount; the shift itself is along the target's
  // facing. Equal axes take zOffset.
  offset = target->Forward() * (std::abs(vec.x) > std::abs(vec.y) ? xOffset : zOffset);
}

void CameraFollow::SetFollowSpeed(float speed) {
  followSpeed = speed;
  // An earlier ease still running would go on writing followSpeed against the new one.
  Tweens::Kill("SetFollowSpeed");
  Tween::To(
      this, [this] { return followSpeed; }, [this](float value) { followSpeed = value; }, origFollowSpeed, 0.5f)
      .SetId("SetFollowSpeed");
}

// Slows time through a tween and puts it back to 1 on completion. The black background and the
// hidden layer outlast the tween; ClearZoomLook undoes them when the view ends.
void CameraFollow::DipTime(const char* id, bool slowTime) {
  if (!slowTime) return;
  Tweens::Kill(id);
  Tween::To(
      this, [] { return Time::timeScale(); }, [](float value) { Time::SetTimeScale(value); }, timeScaleEndValue,
      timeScaleTime)
      .SetId(id)
      .OnStart([this] {
        if (!mCamera) return;
        mCamera->background = Color(0, 0, 0, 1);
        mCamera->cullingMask &= ~(1 << kHiddenByFocusLayer);
      })
      .OnComplete([] { Time::SetTimeScale(1); });
}

void CameraFollow::ToFocusState(float focustime, bool slowTime) {
  // A repeated call neither extends nor restarts the running focus.
  if (isFocusState) return;
  curDistance = focusDistance;
  focusCountTime = 0;
  followSpeed = 10;
  isFocusState = true;
  focusTime = focustime;
  DipTime("ToFocusStateTimeScale", slowTime);
}

void CameraFollow::ToPullUpState(float pulluptime, bool slowTime) {
  if (isPullupState) return;
  curDistance = pullupDistance;
  pullupCountTime = 0;
  followSpeed = 10;
  isPullupState = true;
  pullupTime = pulluptime;
  DipTime("ToPullUpStateTimeScale", slowTime);
}

void CameraFollow::ClearZoomLook() {
  if (!mCamera) return;
  mCamera->cullingMask |= 1 << kHiddenByFocusLayer;
  if (FogMaterialManager::Instance) mCamera->background = FogMaterialManager::Instance->fog.fogColor;
}

// During the boss view only the zoom's flags and look are cleared. Going to the normal state would
// drop isBossState, and the countdown that leads to the boss callback would stop.
void CameraFollow::EndZoomState() {
  if (!isBossState) {
    ToNormalState();
    return;
  }
  isFocusState = isPullupState = false;
  ClearZoomLook();
}

void CameraFollow::ToNormalState() {
  curDistance = distance;
  node()->SetLocalEulerAngles(origRotate);
  target = PlayerTransform();
  followSpeed = 2;
  isBossState = isFocusState = isPullupState = false;
  ClearZoomLook();
}

void CameraFollow::ToBossState(Node* boss, float time, Callback a) {
  // A call refused here also drops its callback without running it.
  if (isBossState || !boss) return;
  isBossState = true;
  // Jumps to the boss at the normal distance; the follow then eases from there towards the boss
  // distance.
  SetCameraPos(boss->Position());
  target = boss;
  curDistance = bossDistance;
  bossCountTime = 0;
  BossStateEndHandler = std::move(a);
  bossTime = time;
  Tweens::Kill("ToBossStateDistance");
  const auto get = [this] { return curDistance; };
  const auto set = [this](Vec3 value) { curDistance = value; };
  // Drifts z by 0.5 over the first half of the time and back over the second. Both halves share
  // one id, so a single Kill stops whichever is running.
  Tween::To(this, get, set, curDistance + Vec3(0, 0, 0.5f), bossTime * 0.5f)
      .SetId("ToBossStateDistance")
      .OnComplete([this, get, set] {
        Tween::To(this, get, set, curDistance + Vec3(0, 0, -0.5f), bossTime * 0.5f).SetId("ToBossStateDistance");
      });
}

void CameraFollow::ResetBossState() {
  Tweens::Kill("ToBossStateDistance");
  ToNormalState();
  // Taken out and cleared before the call, so a handler that starts another boss view does not
  // have its new callback wiped.
  Callback handler = std::move(BossStateEndHandler);
  BossStateEndHandler = nullptr;
  if (handler) handler();
}

void CameraFollow::StartBlurState() {
  if (blurEffect) blurEffect->StartEffect();
}

void CameraFollow::StopBlurState() {
  if (blurEffect) blurEffect->StopEffect();
}

void CameraFollow::GamePause(bool isPause) {
  // These ids must stay the same as those used by DipTime's callers and SetFollowSpeed, or the
  // tween would run on through a pause.
  for (const char* id : {"ToPullUpStateTimeScale", "ToFocusStateTimeScale", "SetFollowSpeed"}) {
    if (isPause) {
      Tweens::Pause(id);
    } else {
      Tweens::Play(id);
    }
  }
}

// Sets up the opening shot and holds it; ToTurnState starts the arc. A second call while the
// opening runs is ignored.
void CameraFollow::ToOpenState(Node* role, Node* look, Callback callback) {
  if (isOpenState || !role) return;
  isOpenState = true;
  turnCB = std::move(callback);
  target = look ? look : role;
  roleTran = role;
  center = role->Position() + Vec3(0, 0.33f, 0);
  r = 0.6f;
  // Starts 30 degrees short of the hero's facing and ends at yaw + 360, straight before the face.
  // A yaw of 90 goes from 420 to 450.
  startAngle = role->EulerAngles().y + 330;
  endAngle = startAngle + 30;
  PlaceOnCircle();
  if (Node* light = Node::FindGlobal("SceneLight")) sceneLight = light->GetComponent<LightSettings>();
  // Saved before the first portrait lighting overwrites it; the blend and the final restore both
  // need it.
  if (sceneLight) sceneKey = sceneLight->keyRotation;
  LightTheHero(0);
}

void CameraFollow::ToTurnState() { isTurnState = true; }

void CameraFollow::ToOutState(Callback callback) {
  if (isOutState) return;
  // Kept until the way back is over, not called at the end of the outward move.
  backCB = std::move(callback);
  isOutState = true;
  curOutTime = 0;
}

void CameraFollow::ToBackState() {
  if (isBackState) return;
  isBackState = true;
  startPos = node()->Position();
  endPos = (roleTran ? roleTran->Position() : Vec3(0)) + distance;
  curBackTime = 0;
}

void CameraFollow::EndBackState() {
  target = PlayerTransform();
  node()->SetPosition(endPos);
  node()->SetEulerAngles({45, -45, 0});
  if (sceneLight) sceneLight->keyRotation = sceneKey;
  // Cleared before the callback, which thus finds the follow already in charge.
  isOpenState = false;
  if (backCB) backCB();
}

// ---- CameraController

void CameraController::Awake() {
  Instance = this;
  m_transform = node();
}

void CameraController::ActiveShake(float time, float minvalue, float maxvalue) {
  shakeTime = time;
  shakeMinValue = minvalue;
  shakeMaxValue = maxvalue;
  // A new shake replaces the running one. On an inactive node the values are stored but no shake
  // starts.
  StopRoutine("ShakeCamera");
  if (node()->ActiveInHierarchy()) StartRoutine(ShakeCamera(), "ShakeCamera");
}

Routine CameraController::ShakeCamera() {
  float count = 0;
  bool up = true;
  while (count < shakeTime) {
    count += Time::deltaTime();
    // Alternates between the two sides of zero, so the minimum is meant to be negative and the
    // maximum positive.
    const float r = up ? Random::Range(shakeMinValue, 0.f) : Random::Range(0.f, shakeMaxValue);
    up = !up;
    const Node* rig = node()->Parent();
    shakeRandomValue = (rig ? rig->LocalRotation() : Quat(1, 0, 0, 0)) * Vec3(0, r, 0);
    co_await EndOfFrame();
  }
  shakeRandomValue = Vec3(0);
}

void CameraController::StopShake() {
  StopRoutine("ShakeCamera");
  // The stopped routine no longer reaches its own reset; without this the camera would stay pushed
  // to the last offset.
  shakeRandomValue = Vec3(0);
}

void CameraController::FrameUpdate() {
  if (Input::GetKeyDown("P")) ActiveShake(testTime, testMinValue, testMaxValue);
  // The shake node sits below the rig; its local place is the shake.
  node()->SetLocalPosition(Lerp(node()->LocalPosition(), shakeRandomValue, followSpeed * Time::fixedDeltaTime()));
}

// ---- CameraFit

float CameraFit::Factor(float designWidth, float designHeight, float pixelWidth, float pixelHeight) {
  // A 1920 by 1080 design is 0.5625 high per width and a 1600 by 1200 window 0.75, giving 1.333.
  // The orthographic size is a half height, so this growth keeps the visible width as designed.
  return (pixelHeight / pixelWidth) / (designHeight / designWidth);
}

void CameraFit::Awake() {
  Camera* camera = node()->GetComponent<Camera>();
  if (!camera) return;
  // Without a host (a test, a bake) the design size stands for the window.
  const Vec2 window = Host::Instance ? Host::Instance->WindowSize() : Vec2(width, height);
  if (window.x <= 0 || window.y <= 0) return;
  // Scales the size already set on the camera, so a second run would scale it twice.
  camera->orthographicSize *= Factor(width, height, window.x, window.y);
}

}  // namespace zenth
