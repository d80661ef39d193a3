/*
 * Turns linear progress into the shaped progress of an `Ease`. `Evaluate` picks the defaults, pins
 * both ends and then selects the formula; the two helpers hold the longer bounce and elastic
 * curves in their Out form. The In and InOut forms are mirrored from those.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace zenth {
namespace {

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d; the second
// dips to 0.75 at 1.5/d, the later ones to 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude, float period) {
  float shift = period / 4;
  if (amplitude < 1) {
    amplitude = 1;
  } else {
    // The shift makes the sine term -1 at t = 0, so the curve starts at 0 for any amplitude from 1
    // up.
    shift = period / (2 * kPi) * std::asin(1 / amplitude);
  }
  return amplitude * std::pow(2.f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, float parameter, float period) {
  const bool byDefault = std::isnan(parameter);
  // Handled before the end tests, since its last value depends on the count: 3 flashes end at
  // |sin(3π/2)| = 1, 2 flashes at 0.
  if (ease == Ease::Flash) {
    const float flashes = byDefault ? 3.f : std::max(1.f, std::round(parameter));
    return std::abs(std::sin(Clamp01(t) * flashes * kPi / 2));
  }
  // Some formulas miss their ends slightly: OutExpo at 1 would give 1 - 2^-10, about 0.999. These
  // returns make both ends exact.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float back = byDefault ? 1.70158f : parameter;
  const float amplitude = byDefault ? 1.f : parameter;
  if (std::isnan(period)) period = 0.3f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3.f);
    case Ease::InBack:
      return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack:
      return 1 + (back + 1) * std::pow(t - 1, 3.f) + back * (t - 1) * (t - 1);
    case Ease::InOutBack: {
      const float s = back * 1.525f;
      const float u = 2 * t;
      return u < 1 ? u * u * ((s + 1) * u - s) / 2 : ((u - 2) * (u - 2) * ((s + 1) * (u - 2) + s) + 2) / 2;
    }
    case Ease::InExpo:
      return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, 10 - 20 * t)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic:
      return 1 - OutElastic(1 - t, amplitude, period);
    case Ease::OutElastic:
      return OutElastic(t, amplitude, period);
    case Ease::InOutElastic:
      return t < 0.5f ? (1 - OutElastic(1 - 2 * t, amplitude, period)) / 2
                      : (1 + OutElastic(2 * t - 1, amplitude, period)) / 2;
    case Ease::Flash:
      break;
  }
  return t;
}

}  // namespace zenth
