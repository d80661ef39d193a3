#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"

namespace zenth {

class Camera;
class Pool;

/// The kind of a floating text, which decides its look and flight.
ENUM(PopTipType, PlayerAttack = 0, PlayerBeAttack = 1, Miss = 2, ActorBuff = 3, AddCoin = 4);

/// The flying text of the template "Tip". Damage numbers use the bold number face with a gradient (`numberText`),
/// the other kinds the body face in their colour (`tipText`).
class PopupTip final : public Component {
 public:
  Ref<Text> tipText;
  Ref<Text> numberText;
  Vec3 starpos{0}, endpos{0}, p1{0};
  /// Up or down from the flight, so that the text stands clear of the others.
  float lift = 0;
  float startTime = 0;
  float flyTime = 0.5f;
  PopTipType type = PopTipType::PlayerAttack;

  void ShowText(std::string_view txt, Color c, PopTipType type, Vec3 endpos, Vec3 p1);
  /// Damage dealt curves through `p1`; the rest go straight and rest at the end.
  void OnLateUpdate();
  /// The place at `t` of the flight, 0 to 1.
  static Vec3 FlightPoint(PopTipType type, Vec3 start, Vec3 control, Vec3 end, float t);

  REFLECT(PopupTip, Component, FIELDS(tipText, numberText, type));
};

/// The small hp bar of the template "PopupHP" over a monster.
class PopupHP final : public Component {
 public:
  /// The filled part of the bar.
  Ref<Sprite> progress;
  Ref<Node> followTrans;
  Ref<Node> m_Trans;
  Vec3 hpPosDelta{0, 0.35f, 0};

  void Init(Node* trans);
  void SetProgress(float percent);
  /// Drains the bar, then returns it to the pool.
  void DelayRecycle();
  void OnLateUpdate(const std::function<Vec3(Vec3)>& calWorldPosFunc);

  REFLECT(PopupHP, Component, FIELDS(progress, hpPosDelta));
};

/// Where floating texts stand so that none overlaps another or a rectangle kept clear. Each text keeps its flight and
/// gives way only up or down, by the least from where it stood the frame before; older texts stand, newer ones move.
/// `boxes` are the texts' rectangles on their flights, oldest first, and `lifts` their offsets, updated in place.
void SeparateTips(std::span<const Rect> boxes, std::span<const Rect> keepClear, std::span<float> lifts, float gap);

/// The box of the texts shown under `node`, in the space of `space`.
Rect ShownTextBox(Node& node, const Node& space);

/// Floating combat texts (damage, misses, buffs, coins) and the hp bars over monsters: pooled UI objects placed where
/// a point of the battle shows on screen, moved in the battle's after-frame step.
class PopupManager final : public MonoSingletonBase<PopupManager> {
 public:
  struct PopupTipParam {
    Ref<Node> m_transform;
    Ref<PopupTip> tip;
    float recycleTime = -1;
    float recycleCountTime = -1;
  };

  Ref<Camera> mainCamera;
  Ref<Pool> pool;
  /// Where texts and bars go: below the UI camera's node.
  Ref<Node> uiRoot;
  Ref<Node> playerTrans;
  std::vector<PopupTipParam> itemList;
  std::vector<Ref<PopupHP>> hpList;
  /// Parts of the HUD that the texts keep clear of while they are shown (the combo counter).
  std::vector<Ref<Node>> keepClearOf;

  void KeepClearOf(Node* part);

  void Init() override;
  void ShowTip(std::string_view text, Vec3 worldpos, Node* trans, Color c, PopTipType type, bool isCrit,
               float recycletime);
  PopupHP* ShowHP(Node* followTrans);
  void RecycleHP(PopupHP* hp);
  void Recycle(PopupTipParam& p);
  /// The UI point over a point of the battle.
  Vec3 WorldposToUIpos(Vec3 worldpos) const;
  /// Runs while the battle is not paused, also after its end, so texts finish their flight.
  void OnLateUpdate(float deltaTime);

 private:
  void SeparateLiveTips();

  REFLECT(PopupManager, Component);
};

}  // namespace zenth
