#pragma once

#include <cstdint>
#include <functional>

namespace zenth {

/// A small seeded generator. What is only seen (particles, baked wear) has its own, so it cannot change a battle.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

  std::uint64_t Next();
  /// From 0 to 1, both possible.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// `max` is excluded; `min` when the range is empty.
  int Range(int min, int max);

 private:
  std::uint64_t state;
};

/// The one source of the random numbers that decide anything in the game.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  /// Takes every draw from `source` (0 to 1) instead, until the next `Seed`.
  static void Replace(std::function<float()> source);

  /// From 0 to 1, both possible.
  static float Value();
  static float Range(float min, float max) { return min + (max - min) * Value(); }
  /// `max` is excluded; `min` when the range is empty.
  static int Range(int min, int max);
};

}  // namespace zenth
