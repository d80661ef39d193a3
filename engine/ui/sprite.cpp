/*
 * Draws sheet pictures and the dimming mask as UI drawables, which register with UiSystem while
 * enabled. Sprite resolves its name to a frame and passes its look to DrawSprite; DimMask builds
 * its shade from plain white sprites around the hole it also uses for touch tests.
 */
#include "engine/ui/sprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"
#include "engine/ui/sprite_sheet.h"

namespace zenth {
namespace {

Placement PlaceOf(const Node& node, int order) { return {node.WorldMatrix(), order, node.Position().z}; }

}  // namespace

// Looking the frame up at once reports an unknown name here rather than at the next draw.
void Sprite::SetSprite(std::string_view name) {
  sprite = name;
  Frame();
}

const SpriteFrame* Sprite::Frame() const {
  // Catches names written straight into the field too. A failed lookup is remembered as null, so
  // it is not repeated until the name changes.
  if (frameName != sprite) {
    frameName = sprite;
    frame = SpriteSheet::Require(sprite, node() ? node()->Path() : "Sprite");
  }
  return frame;
}

Vec2 Sprite::Dimensions() const {
  // Both sides must be positive: {200, 0} falls back to the picture's own size.
  if (size.x > 0 && size.y > 0) return size;
  const SpriteFrame* picture = Frame();
  return picture ? picture->size() : Vec2(0);
}

void Sprite::OnEnable() { UiSystem::Instance().Add(*this, *this); }
void Sprite::OnDisable() { UiSystem::Instance().Remove(*this); }

void Sprite::Draw(UiCanvas& canvas) {
  SpriteLook look{Frame(), mode, Dimensions(), pivot, color, grey, fillMethod, fillAmount, fillReversed};
  DrawSprite(canvas, PlaceOf(*node(), sortingOrder), look);
}

bool DimMask::Contains(Vec2 point) const {
  const Rect hole = Hole();
  // The hole's edges belong to the hole, so a touch exactly on them passes through.
  return !(point.x >= hole.x && point.y >= hole.y && point.x <= hole.x + hole.width && point.y <= hole.y + hole.height);
}

Rect DimMask::Hole() const {
  const Vec2 middle = target ? Vec2(target->Position()) : holeCenter;
  return {middle.x - holeSize.x / 2, middle.y - holeSize.y / 2, holeSize.x, holeSize.y};
}

void DimMask::OnEnable() {
  TouchBox::OnEnable();
  UiSystem::Instance().Add(*this, *this);
}

void DimMask::OnDisable() {
  TouchBox::OnDisable();
  UiSystem::Instance().Remove(*this);
}

void DimMask::Draw(UiCanvas& canvas) {
  const SpriteFrame* white = SpriteSheet::Find("white");
  if (!white) return;
  // Four bands around the hole cover the visible screen and more, for windows of any shape.
  const UiSpace& space = UiSystem::Instance().space();
  const float left = space.Left() - 10, right = space.Right() + 10, bottom = space.Bottom() - 10,
              top = space.Top() + 10;
  Rect hole = Hole();
  // Without a hole, the upper and lower bands meet at y = 0 and the side bands have no height.
  if (hole.width <= 0 || hole.height <= 0) hole = {0, 0, 0, 0};
  const Rect bands[] = {{left, hole.y + hole.height, right - left, top - hole.y - hole.height},
                        {left, bottom, right - left, hole.y - bottom},
                        {left, hole.y, hole.x - left, hole.height},
                        {hole.x + hole.width, hole.y, right - hole.x - hole.width, hole.height}};
  Placement place{Mat4(1), sortingOrder, node()->Position().z};
  for (const Rect& band : bands) {
    // A hole reaching past the screen leaves a band with no or negative size.
    if (band.width <= 0 || band.height <= 0) continue;
    place.matrix = glm::translate(Mat4(1), Vec3(band.x, band.y, 0));
    DrawSprite(canvas, place, {white, SpriteMode::Sliced, {band.width, band.height}, {0, 0}, color});
  }
}

}  // namespace zenth
