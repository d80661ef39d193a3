#include "engine/base/random.h"

#include <algorithm>
#include <random>

namespace zenth {
namespace {

RandomStream stream(std::random_device{}());
std::function<float()> replacement;

}  // namespace

// SplitMix64: the standard distributions differ between libraries, and a seed must mean the same everywhere.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

int RandomStream::Range(int min, int max) {
  return max <= min ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{max} - min)));
}

void Random::Seed(std::uint64_t seed) {
  stream = RandomStream(seed);
  replacement = nullptr;
}

void Random::Replace(std::function<float()> source) { replacement = std::move(source); }

float Random::Value() { return replacement ? replacement() : stream.Value(); }

int Random::Range(int min, int max) {
  if (!replacement) return stream.Range(min, max);
  return max <= min ? min : std::min(min + static_cast<int>(replacement() * (max - min)), max - 1);
}

}  // namespace zenth
