/*
 * Turns a camera's place and lens into matrices and converts points between the world, the pixels
 * of a target and the UI's design space. The projections go through `PixelRect`, so a viewport
 * that covers part of the target gets its own aspect. Pixels count from the bottom-left corner of
 * the whole target.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zenth {

// The camera's own placement, without scale, inverted: it takes world points into the camera's
// space.
Mat4 CameraView::View() const { return glm::inverse(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation)); }

Mat4 CameraView::Projection(float aspect) const {
  if (orthographic) {
    // The size is half the height: 5 at an aspect of 2 shows 20 by 10 units.
    const float height = orthographicSize, width = orthographicSize * aspect;
    return glm::ortho(-width, width, -height, height, nearClip, farClip);
  }
  return glm::perspective(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Rect CameraView::PixelRect(Vec2 targetSize) const {
  return {viewport.x * targetSize.x, viewport.y * targetSize.y, viewport.width * targetSize.x,
          viewport.height * targetSize.y};
}

Vec3 CameraView::WorldToScreen(Vec3 world, Vec2 targetSize) const {
  const Rect pixels = PixelRect(targetSize);
  const Vec4 clip = Projection(pixels.width / pixels.height) * View() * Vec4(world, 1);
  const Vec3 ndc = Vec3(clip) / clip.w;
  // Measured along the view direction, not as a depth buffer value, so that `ScreenToWorld` can
  // take it back.
  const float distance = glm::dot(world - position, Forward());
  return {pixels.x + (ndc.x * 0.5f + 0.5f) * pixels.width, pixels.y + (ndc.y * 0.5f + 0.5f) * pixels.height, distance};
}

Vec3 CameraView::ScreenToWorld(Vec3 screen, Vec2 targetSize) const {
  const Rect pixels = PixelRect(targetSize);
  const Vec2 ndc{(screen.x - pixels.x) / pixels.width * 2 - 1, (screen.y - pixels.y) / pixels.height * 2 - 1};
  const Mat4 inverse = glm::inverse(Projection(pixels.width / pixels.height) * View());
  const auto unproject = [&](float z) {
    const Vec4 point = inverse * Vec4(ndc, z, 1);
    return Vec3(point) / point.w;
  };
  const Vec3 nearPoint = unproject(-1), farPoint = unproject(1);
  // Find the point at the asked distance along the line through that pixel.
  const Vec3 along = farPoint - nearPoint;
  const float nearDistance = glm::dot(nearPoint - position, Forward());
  const float step = glm::dot(along, Forward());
  // With the near plane at 1 and the far plane at 100, `step` is 99; a distance of 34 gives 33 /
  // 99, a third of the way.
  return nearPoint + along * ((screen.z - nearDistance) / step);
}

Ray CameraView::ScreenPointToRay(Vec2 screen, Vec2 targetSize) const {
  const Vec3 nearPoint = ScreenToWorld({screen, nearClip}, targetSize);
  const Vec3 farPoint = ScreenToWorld({screen, farClip}, targetSize);
  return {nearPoint, Normalized(farPoint - nearPoint)};
}

UiFit UiFit::For(Vec2 windowSize) {
  UiFit fit;
  // An empty window keeps the default scale of 1, so `FromScreen` has no zero to divide by.
  if (windowSize.x <= 0 || windowSize.y <= 0) return fit;
  // The tighter side decides: 1440 x 1080 gives min(0.75, 1) = 0.75 and a UI space of 1920 x 1440.
  fit.scale = std::min(windowSize.x / kUiDesignSize.x, windowSize.y / kUiDesignSize.y);
  fit.size = windowSize / fit.scale;
  return fit;
}

Vec2 UiFit::FromScreen(Vec2 pixel, Vec2 windowSize) const { return (pixel - windowSize * 0.5f) / scale; }

Vec2 UiFit::ToScreen(Vec2 ui, Vec2 windowSize) const { return ui * scale + windowSize * 0.5f; }

CameraView UiFit::Camera(uint32_t cullingMask, float cameraDepth) const {
  CameraView camera;
  camera.orthographic = true;
  camera.orthographicSize = size.y / 2;
  // The eye stands 5000 units off the UI plane, about the middle of the clip range of 1 to 10000,
  // which leaves depth on both sides of it.
  camera.position = {0, 0, -5000};
  camera.nearClip = 1;
  camera.farClip = 10000;
  camera.cullingMask = cullingMask;
  camera.depth = cameraDepth;
  camera.clearFlags = ClearFlags::Depth;
  camera.lighting.keyDirection = Normalized({-0.4f, -0.6f, 0.7f});
  return camera;
}

}  // namespace zenth
