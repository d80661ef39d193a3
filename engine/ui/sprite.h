#pragma once

#include "engine/scene/component.h"
#include "engine/ui/draw.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"

namespace zenth {

/// A picture of a sprite sheet drawn at the node, in any of the sprite modes.
class Sprite : public Component, public UiDrawable {
 public:
  std::string sprite;
  SpriteMode mode = SpriteMode::Simple;
  /// Design pixels; zero or less takes the picture's own size.
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  Color color = kWhite;
  bool grey = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillReversed = false;
  int sortingOrder = 0;

  /// Shows another picture of that name; an unknown name is a content fault and draws nothing.
  void SetSprite(std::string_view name);
  const std::string& spriteName() const { return sprite; }
  /// The size it is drawn at.
  Vec2 Dimensions() const;
  void SetDimensions(Vec2 value) { size = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  void OnEnable() override;
  void OnDisable() override;
  void Draw(UiCanvas& canvas) override;
  int SortingOrder() const override { return sortingOrder; }

 private:
  const SpriteFrame* Frame() const;
  mutable const SpriteFrame* frame = nullptr;
  mutable std::string frameName;

  REFLECT(Sprite, Component,
          FIELDS(sprite, mode, size, pivot, color, grey, fillMethod, fillAmount, fillReversed, sortingOrder),
          METHODS(SetSprite));
};

/// Dims the screen behind a dialog or a tutorial step, leaving a hole (in UI space, around `target` when it is set)
/// through which the thing pointed at shows and takes touches. Touches elsewhere stop at the mask.
class DimMask : public TouchBox, public UiDrawable {
 public:
  Color color = Rgb(0x000000, 0.63f);
  Ref<Node> target;
  /// The hole around the target's origin, or around `holeCenter` without a target; zero size for no hole.
  Vec2 holeSize{0, 0};
  Vec2 holeCenter{0, 0};
  int sortingOrder = 0;

  bool Contains(Vec2 point) const override;
  /// The hole in UI space.
  Rect Hole() const;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(UiCanvas& canvas) override;
  int SortingOrder() const override { return sortingOrder; }

  REFLECT(DimMask, TouchBox, FIELDS(color, target, holeSize, holeCenter, sortingOrder));
};

}  // namespace zenth
