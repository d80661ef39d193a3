#include "game/battle/level/camera_follow.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/level/scene_effects.h"

namespace zenth {

// ---- CameraFollow

void CameraFollow::Awake() { Instance = this; }

void CameraFollow::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void CameraFollow::Init() {
  curDistance = distance;
  m_transform = node();
  target = PlayerTransform();
  origRotate = node()->LocalEulerAngles();
  origFollowSpeed = followSpeed;
  if (!mCamera) mCamera = node()->GetComponentInChildren<Camera>(true);
  if (!blurEffect) blurEffect = node()->GetComponentInChildren<RadialBlurEffect>(true);
}

Vec3 CameraFollow::GetTargetPos() const {
  if (!target) return node()->Position();
  return target->Position() + curDistance + offset;
}

void CameraFollow::LightTheHero(float back) {
  if (!sceneLight) return;
  // Behind the camera and a little to its left, so that the face is lit and its right side falls into the shade.
  constexpr float kShoulder = 30;
  const Vec3 forward = node()->Forward();
  const float facing = std::atan2(forward.x, forward.z) * 180 / static_cast<float>(M_PI) + kShoulder;
  const float turn = std::remainder(sceneKey.y - facing, 360.f);
  sceneLight->keyRotation = {sceneKey.x, facing + turn * std::clamp(back, 0.f, 1.f), sceneKey.z};
}

void CameraFollow::PlaceOnCircle() {
  const float radians = startAngle * static_cast<float>(M_PI) / 180;
  node()->SetPosition({center.x + r * std::sin(radians), center.y, center.z + r * std::cos(radians)});
  if (target) node()->LookAt(target->Position());
}

void CameraFollow::FrameUpdate() {
  const float step = Time::fixedDeltaTime();
  if (isOpenState) {
    if (isTurnState) {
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
        ToBackState();
      }
    }
    if (isBackState) {
      curBackTime += step;
      if (curBackTime > backTime) {
        curBackTime = backTime;
        isBackState = false;
      }
      node()->SetPosition(center + Slerp(startPos - center, endPos - center, curBackTime / backTime));
      if (target) node()->LookAt(target->Position());
      LightTheHero(curBackTime / backTime);
      if (!isBackState) EndBackState();
    }
    return;
  }
  if (Input::GetKeyUp("-")) ToFocusState(0.3f, true);
  if (Input::GetKeyUp("=")) EndZoomState();
  // The follow eases from where the camera is, so one unusable target position would spoil the view for good.
  if (const Vec3 goal = GetTargetPos(); std::isfinite(goal.x + goal.y + goal.z))
    node()->SetPosition(Lerp(node()->Position(), goal, followSpeed * step));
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

void CameraFollow::SetCameraPos(Vec3 pos) { node()->SetPosition(pos + distance + offset); }

void CameraFollow::SetCameraOffset(Vec2 vec) {
  if (vec == Vec2(0) || !target) {
    offset = Vec3(0);
    return;
  }
  offset = target->Forward() * (std::abs(vec.x) > std::abs(vec.y) ? xOffset : zOffset);
}

void CameraFollow::SetFollowSpeed(float speed) {
  followSpeed = speed;
  Tweens::Kill("SetFollowSpeed");
  Tween::To(
      this, [this] { return followSpeed; }, [this](float value) { followSpeed = value; }, origFollowSpeed, 0.5f)
      .SetId("SetFollowSpeed");
}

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
  if (isBossState || !boss) return;
  isBossState = true;
  SetCameraPos(boss->Position());
  target = boss;
  curDistance = bossDistance;
  bossCountTime = 0;
  BossStateEndHandler = std::move(a);
  bossTime = time;
  Tweens::Kill("ToBossStateDistance");
  const auto get = [this] { return curDistance; };
  const auto set = [this](Vec3 value) { curDistance = value; };
  Tween::To(this, get, set, curDistance + Vec3(0, 0, 0.5f), bossTime * 0.5f)
      .SetId("ToBossStateDistance")
      .OnComplete([this, get, set] {
        Tween::To(this, get, set, curDistance + Vec3(0, 0, -0.5f), bossTime * 0.5f).SetId("ToBossStateDistance");
      });
}

void CameraFollow::ResetBossState() {
  Tweens::Kill("ToBossStateDistance");
  ToNormalState();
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
  for (const char* id : {"ToPullUpStateTimeScale", "ToFocusStateTimeScale", "SetFollowSpeed"}) {
    if (isPause) {
      Tweens::Pause(id);
    } else {
      Tweens::Play(id);
    }
  }
}

void CameraFollow::ToOpenState(Node* role, Node* look, Callback callback) {
  if (isOpenState || !role) return;
  isOpenState = true;
  turnCB = std::move(callback);
  target = look ? look : role;
  roleTran = role;
  center = role->Position() + Vec3(0, 0.33f, 0);
  r = 0.6f;
  startAngle = role->EulerAngles().y + 330;
  endAngle = startAngle + 30;
  PlaceOnCircle();
  if (Node* light = Node::FindGlobal("SceneLight")) sceneLight = light->GetComponent<LightSettings>();
  if (sceneLight) sceneKey = sceneLight->keyRotation;
  LightTheHero(0);
}

void CameraFollow::ToTurnState() { isTurnState = true; }

void CameraFollow::ToOutState(Callback callback) {
  if (isOutState) return;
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
  StopRoutine("ShakeCamera");
  if (node()->ActiveInHierarchy()) StartRoutine(ShakeCamera(), "ShakeCamera");
}

Routine CameraController::ShakeCamera() {
  float count = 0;
  bool up = true;
  while (count < shakeTime) {
    count += Time::deltaTime();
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
  shakeRandomValue = Vec3(0);
}

void CameraController::FrameUpdate() {
  if (Input::GetKeyDown("P")) ActiveShake(testTime, testMinValue, testMaxValue);
  // The shake node sits below the rig; its local place is the shake.
  node()->SetLocalPosition(Lerp(node()->LocalPosition(), shakeRandomValue, followSpeed * Time::fixedDeltaTime()));
}

// ---- CameraFit

float CameraFit::Factor(float designWidth, float designHeight, float pixelWidth, float pixelHeight) {
  return (pixelHeight / pixelWidth) / (designHeight / designWidth);
}

void CameraFit::Awake() {
  Camera* camera = node()->GetComponent<Camera>();
  if (!camera) return;
  // Without a host (a test, a bake) the design size stands for the window.
  const Vec2 window = Host::Instance ? Host::Instance->WindowSize() : Vec2(width, height);
  if (window.x <= 0 || window.y <= 0) return;
  camera->orthographicSize *= Factor(width, height, window.x, window.y);
}

}  // namespace zenth
