#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_system.h"

namespace zenth {

/// Lays out the parts of the kit's window for its size: the frame ("Frame") fills it, the title bar ("TitleBar")
/// sits on its top edge, the close button ("Close") in its upper right corner, the body ("Body") inside.
class WindowFrame : public Component {
 public:
  Vec2 size{1200, 800};

  void SetSize(Vec2 value);
  void Awake() override { Layout(); }

 private:
  void Layout();

  REFLECT(WindowFrame, Component, FIELDS(size), METHODS(SetSize));
};

/// Lines up the active children in a row or a column, `spacing` apart from middle to middle, centred on the node.
class RowLayout : public Component {
 public:
  bool vertical = false;
  float spacing = 100;

  void Layout();
  void Start() override { Layout(); }

  REFLECT(RowLayout, Component, FIELDS(vertical, spacing), METHODS(Layout));
};

}  // namespace zenth
