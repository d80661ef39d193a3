#pragma once

#include <functional>
#include <span>

#include "engine/base/math.h"
#include "engine/render/components.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle/level/scene_effects.h"

namespace zenth {

/// A camera that looks along fixed axes, for `FrameMove`: its field at unit depth and the part of the screen to keep
/// what matters in, from -1 to 1 across and up.
struct FrameView {
  float tanHalfWidth = 1, tanHalfHeight = 1;
  Rect safe{-1, -1, 2, 2};
  float maxPullBack = 0;
};

/// How far a camera moves, in its own space (x right, y up, z forward), so that points in that space stand inside the
/// view's safe part: across and up by the least, and back only when they cannot stand there together. `must` are
/// always framed; of `wanted`, whole groups of `group` points (a target's feet and head) in order of weight, as many
/// as the longest pull-back allows.
Vec3 FrameMove(std::span<const Vec3> must, std::span<const Vec3> wanted, size_t group, const FrameView& view);

/// The battle camera rig: it follows the player's mecha from above and behind, zooms in (focus) and out (pull-up)
/// for skills with an optional slow-motion dip, swings to the boss when its intro runs, and plays the level intro
/// around the hero. The battle's physics step drives it; Minus, Equals and P are development keys.
class CameraFollow final : public Component {
 public:
  static inline Ref<CameraFollow> Instance;

  Ref<Node> target;
  Ref<Node> m_transform;
  float followSpeed = 4;
  float origFollowSpeed = 4;
  Vec3 origRotate{0};
  Vec3 distance{0.7f, 1.1f, -0.7f};
  Vec3 focusDistance{0.45f, 0.7f, -0.45f};
  Vec3 pullupDistance{1.0f, 1.6f, -1.0f};
  Vec3 bossDistance{1.1f, 1.7f, -1.1f};
  Vec3 curDistance{0.7f, 1.1f, -0.7f};
  Vec3 offset{0};
  float xOffset = 0.2f, zOffset = 0.1f;
  bool isOpenState = false, isTurnState = false, isOutState = false, isBackState = false;
  Callback turnCB, backCB;
  Vec3 center{0};
  float r = 1;
  float startAngle = 0, endAngle = 0;
  Ref<Node> roleTran;
  Vec3 startPos{0}, endPos{0};
  float backTime = 1.2f, curBackTime = 0;
  float outTime = 1, curOutTime = 0;
  bool isBossState = false;
  float bossTime = 0, bossCountTime = 0;
  /// Called once, when the boss state ends.
  Callback BossStateEndHandler;
  Ref<RadialBlurEffect> blurEffect;
  Ref<Camera> mCamera;
  bool isFocusState = false;
  float focusTime = 0.3f, focusCountTime = 0;
  float timeScaleEndValue = 0.2f, timeScaleTime = 0.25f;
  bool isPullupState = false;
  float pullupTime = 0.3f, pullupCountTime = 0;
  /// Design pixels of the HUD at the screen's left, right, bottom and top edges (the stick, the skill buttons, the
  /// bars): the player and the current target are kept out from under them.
  Vec4 hudMargins{400, 600, 120, 190};
  /// How near a monster is to be framed with the player (the enemy mecha from three times as far), and how far the
  /// camera may back off to frame them.
  float frameRange = 1.3f, maxPullBack = 0.9f;

  /// Heights over the feet that are framed with them, at a scale of 1: the player's mecha, a monster, and the enemy
  /// mecha (its model is drawn larger, with its crest and weapon above it).
  static constexpr float kPlayerHeight = 0.4f, kMonsterHeight = 0.3f, kEnemyMechaHeight = 0.65f;

  /// The layer that the focus and pull-up hide, and the boss state keeps hidden.
  static constexpr int kHiddenByFocusLayer = 23;

  void Init();
  void FrameUpdate();
  void SetCameraPos(Vec3 pos);
  void SetCameraOffset(Vec2 vec);
  void SetFollowSpeed(float speed);
  void ToFocusState(float focustime, bool slowTime);
  void ToPullUpState(float pulluptime, bool slowTime);
  void ToNormalState();
  /// `boss` is the enemy mecha's node.
  void ToBossState(Node* boss, float time, Callback a);
  void ResetBossState();
  void StartBlurState();
  void StopBlurState();
  void GamePause(bool isPause);
  /// `role` is the hero model, `look` its look-at point.
  void ToOpenState(Node* role, Node* look, Callback turnCB);
  void ToTurnState();
  void ToOutState(Callback backCB);
  void ToBackState();
  void EndBackState();
  Vec3 GetTargetPos() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  /// The end of a focus or pull-up: during the boss state it ends only them, so the boss timer goes on and its end
  /// still runs the handler.
  void EndZoomState();
  void ClearZoomLook();
  void DipTime(const char* id, bool slowTime);
  void PlaceOnCircle();
  /// In normal following: the move of the rig's goal that frames the player and the current target clear of the HUD;
  /// and the one that keeps the rig on the near side of a wall from what it follows (the boss in its intro).
  Vec3 FramingMove(Vec3 goal) const;
  Vec3 WallMove(Vec3 goal) const;
  /// The intro looks the hero in the face, where the scene's key light, set for the view from behind the mecha,
  /// leaves it dark: the key comes from over the camera's shoulder instead, and swings back to the scene's own as
  /// the camera returns (`back` from 0 to 1).
  void LightTheHero(float back);

  Ref<LightSettings> sceneLight;
  Vec3 sceneKey{0};

  REFLECT(CameraFollow, Component,
          FIELDS(followSpeed, distance, focusDistance, pullupDistance, bossDistance, blurEffect, mCamera, hudMargins,
                 frameRange, maxPullBack),
          METHODS(ToNormalState, StartBlurState, StopBlurState));
};

/// Shakes the camera for hits; the rig's child whose place shows the shake.
class CameraController final : public Component {
 public:
  static inline Ref<CameraController> Instance;
  Ref<Node> m_transform;
  float followSpeed = 30;
  float shakeMinValue = 0, shakeMaxValue = 0, shakeTime = 0;
  Vec3 shakeRandomValue{0};
  float testTime = 0.3f, testMinValue = -0.07f, testMaxValue = 0.1f;

  void ActiveShake(float time, float minvalue, float maxvalue);
  void StopShake();
  void FrameUpdate();
  Routine ShakeCamera();

  void Awake() override;

  REFLECT(CameraController, Component, FIELDS(followSpeed, testTime, testMinValue, testMaxValue),
          METHODS(ShakeCamera, StopShake));
};

/// Fits an orthographic camera to the screen, so that the visible width is the design width.
class CameraFit final : public Component {
 public:
  float width = 1920, height = 1080;
  void Awake() override;
  /// The factor of the orthographic size at a window of that many pixels.
  static float Factor(float designWidth, float designHeight, float pixelWidth, float pixelHeight);
  REFLECT(CameraFit, Component, FIELDS(width, height));
};

}  // namespace zenth
