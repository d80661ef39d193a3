#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace zenth {

namespace gpu {
class RenderTarget;
}
class Material;

ENUM(ClearFlags, Skybox, SolidColor, Depth, Nothing);

/// A half line.
struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The light that a camera's lit materials see. Directions and colours only, so that a model lights the same at any
/// scale (menus show figures in UI units).
struct Lighting {
  Vec3 keyDirection = Normalized({0.7f, -0.6f, 0.45f});  // The way the key light travels.
  Color keyColor = Rgb(0xFFF1DC);
  float keyIntensity = 1.25f;
  Color skyColor = Rgb(0x6E8FC8);
  Color groundColor = Rgb(0x2A2230);
  float fillIntensity = 0.55f;
  Color rimColor = Rgb(0x8FE0FF);
  float rimPower = 4.f;
  float rimIntensity = 0.55f;
  float specular = 0.45f;
};

/// One view of the world: where it looks from, what it shows (layers), where it draws and in which order.
struct CameraView {
  Vec3 position;
  Quat rotation;

  bool orthographic = false;
  float fieldOfView = 60;      // Vertical, in degrees.
  float orthographicSize = 5;  // Half the height of the view, in world units.
  float nearClip = 0.1f, farClip = 200;

  /// The part of the target it draws into, from 0 to 1, from the bottom-left corner.
  Rect viewport{0, 0, 1, 1};
  /// One bit for each layer 0-31 that it shows.
  uint32_t cullingMask = ~0u;
  /// Lower depths draw first.
  float depth = 0;
  ClearFlags clearFlags = ClearFlags::Skybox;
  Color background = Rgb(0x0A1224);
  /// Items of a draw list that name a camera are drawn by that camera only.
  int id = 0;
  Lighting lighting;

  /// Null draws into the window.
  std::shared_ptr<gpu::RenderTarget> target;
  /// Full-screen passes after the view is drawn, in order; they may read "_CameraDepthTexture".
  std::vector<std::shared_ptr<Material>> postEffects;

  bool Shows(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }
  Vec3 Forward() const { return rotation * kForward; }

  Mat4 View() const;
  Mat4 Projection(float aspect) const;

  /// The viewport's pixel rectangle in a target of that size.
  Rect PixelRect(Vec2 targetSize) const;

  /// Pixels of the whole target from its bottom-left corner; z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world, Vec2 targetSize) const;
  /// The inverse of `WorldToScreen`.
  Vec3 ScreenToWorld(Vec3 screen, Vec2 targetSize) const;
  /// From the near plane through that pixel.
  Ray ScreenPointToRay(Vec2 screen, Vec2 targetSize) const;
};

/// Bits for a culling mask.
inline uint32_t LayerMask(std::initializer_list<int> layers) {
  uint32_t mask = 0;
  for (int layer : layers) mask |= 1u << layer;
  return mask;
}

/// How the 1920 x 1080 design space of the UI fits a window: the design fits whole and the window's other side sees
/// more of the UI plane, so a 21:9 window is wider and a 4:3 window taller than 1920 x 1080.
struct UiFit {
  float scale = 1;        // Window pixels for one design pixel.
  Vec2 size{1920, 1080};  // The UI space that the window shows, centred on the origin.

  static UiFit For(Vec2 windowSize);

  /// Window pixels from the bottom-left corner to UI space (origin at the centre, y up), and back.
  Vec2 FromScreen(Vec2 pixel, Vec2 windowSize) const;
  Vec2 ToScreen(Vec2 ui, Vec2 windowSize) const;

  /// An orthographic camera that shows UI space; smaller z is in front.
  CameraView Camera(uint32_t cullingMask, float depth) const;
};

inline constexpr Vec2 kUiDesignSize{1920, 1080};

}  // namespace zenth
