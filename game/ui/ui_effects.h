#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/base/enum.h"
#include "engine/pool/pool.h"
#include "engine/tween/ease.h"
#include "game/core/singleton.h"

namespace zenth {

/// The particle effects of menus and result screens, by id.
ENUM(UIParticleType, ButtonClick = 0, CompoundSuccess = 1, GradeUpgradeText = 2, RebornText = 3, GameLoseText = 4,
     GameWinText = 5, AwardPropText = 6, SelectLevel = 7, MechaPartsStarUpgrade = 8, ChangeCharacter = 9,
     CharacterUpgrade = 10, MechaPartsUpgrade = 11, ChipUpgrade = 12, DailySignFx = 13, MonthSignBox = 14,
     MechaSkillUpgrade = 15, MechaDropSpark = 16, OpenTreasureBox = 17);

/// Plays the UI's effects from the pool "UIParticlePool" and returns them when they have finished.
class UIParticleController final : public MonoSingletonBase<UIParticleController> {
 public:
  Ref<Pool> particlePool;

  void Init() override;
  /// The effect template of a type; none for `ButtonClick` and unknown values.
  static std::optional<std::string_view> GetPsName(UIParticleType particleType);
  /// A looping effect stays until it is given back with `RecycleParticle`.
  Node* PlayEffect(UIParticleType particleType, Node* parent, bool resetPos = true, bool resetScale = true,
                   bool loop = false);
  Node* PlayEffect(UIParticleType particleType, Vec3 pos, Node* parent = nullptr);
  /// After `delay` seconds of battle time.
  void PlayEffectDelay(UIParticleType particleType, Node* parent, float delay);
  void RecycleParticle(Node* trans);

 private:
  Node* Spawn(UIParticleType particleType);
  void PlaceAmongPanels(Node* effect, Node* parent);
  Routine StopEffect(Ref<Node> effect);

  std::unordered_map<int, int> templateOrders;  // By particle system.

  REFLECT(UIParticleController, Component);
};

/// Moves, turns or scales its node from `begin` to `end` when it is enabled, with a random spread of duration and
/// delay. One tween at a time.
class TweenAnimation : public Component {
 public:
  NESTED_ENUM(TweenType, Move = 0, Rotate = 1, Scale = 2);

  bool autoPlay = false;
  TweenType tweenType = TweenType::Move;
  Vec3 begin{0}, end{0};
  float useTime = 1, useTimeRandomRange = 0;
  float delayTime = 0, dalayRandomRange = 0;
  LoopType looptype = LoopType::Restart;
  int loopTimes = 1;
  Ease easeType = Ease::Linear;

  void Play();
  void Stop();
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string Id() const;

  REFLECT(TweenAnimation, Component,
          FIELDS(autoPlay, tweenType, begin, end, useTime, useTimeRandomRange, delayTime, dalayRandomRange, looptype,
                 loopTimes, easeType),
          METHODS(Play, Stop));
};

}  // namespace zenth
