#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: y up, +z forward. Angles are degrees; positive yaw turns +z towards +x, positive pitch looks
// down.
namespace zenth {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha from 0 to 1, as they look on the screen (sRGB).
using Color = glm::vec4;

inline const Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1}, kZero{0, 0, 0}, kOne{1, 1, 1};
inline const Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};
inline constexpr float kPi = 3.14159265358979f, kDegToRad = kPi / 180, kRadToDeg = 180 / kPi;

inline Color Rgb(unsigned hex, float alpha = 1) {
  return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

/// An upright rectangle from its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// The normalised blend along the shorter way; `t` is clamped.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Turns the direction and blends the length; `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// From 0 to 180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The inverse of `Euler`, each angle from 0 up to 360.
Vec3 EulerAngles(const Quat& rotation);

/// Turns +z onto `forward`; no rotation when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace zenth
