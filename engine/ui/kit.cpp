/*
 * Places the parts of a window, and the children of a row or column, from the current sizes rather
 * than from earlier positions, so a layout can be repeated without drift.
 */
#include "engine/ui/kit.h"

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace zenth {

void WindowFrame::SetSize(Vec2 value) {
  size = value;
  Layout();
}

void WindowFrame::Layout() {
  if (Node* frame = node()->Find("Frame")) {
    if (auto* sprite = frame->GetComponent<Sprite>()) sprite->size = size;
  }
  if (Node* bar = node()->Find("TitleBar")) {
    bar->SetLocalPosition({0, size.y / 2 - 8, bar->LocalPosition().z});
    if (auto* sprite = bar->GetComponent<Sprite>()) {
      // The bar takes 55% of the window's width within limits: 1200 gives 660, while 600 gives
      // 420.
      sprite->size = {std::clamp(size.x * 0.55f, 420.f, 760.f), sprite->Dimensions().y};
    }
  }
  if (Node* close = node()->Find("Close")) {
    close->SetLocalPosition({size.x / 2 - 14, size.y / 2 - 14, close->LocalPosition().z});
  }
  if (Node* body = node()->Find("Body")) body->SetLocalPosition({0, -30, body->LocalPosition().z});
}

void RowLayout::Layout() {
  std::vector<Node*> shown;
  for (int i = 0; i < node()->ChildCount(); ++i) {
    if (node()->Child(i)->activeSelf()) shown.push_back(node()->Child(i));
  }
  // Three children 100 apart start at -100 and stand at -100, 0 and 100.
  const float first = -(float(shown.size()) - 1) * spacing / 2;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const float along = first + float(i) * spacing;
    const Vec3 at = shown[i]->LocalPosition();
    // Y points up, so a column negates the offset to run downwards.
    shown[i]->SetLocalPosition(vertical ? Vec3(at.x, -along, at.z) : Vec3(along, at.y, at.z));
  }
}

}  // namespace zenth
