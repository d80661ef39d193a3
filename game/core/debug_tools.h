#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zenth {

class Node;

/// Where the skill objects would draw their hit areas while they are tuned; in a shipped build it draws nothing.
class DebugDrawTool {
 public:
  static void DrawSector(Node* node, Vec3 centre, float angle, float radius) {
    (void)node, (void)centre, (void)angle, (void)radius;
  }
  static void DrawCircle(Node* node, Vec3 centre, float radius) { (void)node, (void)centre, (void)radius; }
  /// `nearEdge` is the middle of the near edge.
  static void DrawRectangle(Node* node, Vec3 nearEdge, float length, float width) {
    (void)node, (void)nearEdge, (void)length, (void)width;
  }
};

/// Frames a second, on the node's text with two decimals. It switches itself off when the scene starts; enable it
/// by hand to see the rate.
class ShowFPS final : public Component {
 public:
  float f_UpdateInterval = 0.5f;
  float fps = 0;

  void Start() override { SetEnabled(false); }
  void Update() override;

 private:
  float elapsed = 0;
  int frames = 0;

  REFLECT(ShowFPS, Component, FIELDS(f_UpdateInterval));
};

/// Loads the scene of a build index; for controls placed in scenes.
class Navigator final : public Component {
 public:
  void NavigateTo(int level);

  REFLECT(Navigator, Component, METHODS(NavigateTo));
};

}  // namespace zenth
