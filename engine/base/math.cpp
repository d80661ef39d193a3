#include "engine/base/math.h"

namespace zenth {
namespace {

constexpr float kShortest = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(std::abs(direction.y) < 0.99f ? kUp : kForward, direction));
}

float WrapDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  if (a == kZero || b == kZero) return Lerp(from, to, t);
  Vec3 axis = Normalized(glm::cross(a, b));
  if (axis == kZero) axis = AnyPerpendicular(a);
  return glm::angleAxis(Angle(a, b) * kDegToRad * Clamp01(t), axis) * a * Lerp(glm::length(from), glm::length(to), t);
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : kZero;
}

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float Angle(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
  const Vec3 forward = rotation * kForward, up = rotation * kUp, right = rotation * kRight;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are the same turn.
  if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-right.z, right.x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return {1, 0, 0, 0};
  Vec3 right = Normalized(glm::cross(up, forward));
  if (right == kZero) right = AnyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace zenth
