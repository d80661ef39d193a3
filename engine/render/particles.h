#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace zenth {

class DrawList;
class Material;

/// Colours over a span from 0 to 1, blended between keys; white when it has none.
struct Gradient {
  std::vector<std::pair<float, Color>> keys;  // By position.

  Color At(float t) const;
};

/// Numbers over a span from 0 to 1, blended between keys; 1 when it has none.
struct Curve {
  std::vector<std::pair<float, float>> keys;  // By position.

  float At(float t) const;
};

/// A number of particles released at one moment of the emitter's cycle.
struct Burst {
  float time = 0;
  int count = 10;
};

/// What an emitter releases and how its particles live.
struct ParticleSettings {
  float duration = 1;  // One cycle, in seconds.
  bool looping = true;
  float startDelay = 0;
  float rate = 10;  // Particles a second.
  std::vector<Burst> bursts;
  int maxParticles = 500;

  Vec2 lifetime{1, 1};  // Each particle's, from and to.
  Vec2 speed{0.5f, 1};
  Vec2 size{0.05f, 0.1f};
  Vec2 rotationSpeed{0, 0};  // Degrees a second.
  /// Directions spread around the emitter's +y in a cone of this half angle; 180 sends them every way.
  float coneAngle = 25;
  /// Particles start anywhere within this distance of the emitter.
  float radius = 0;
  Vec3 gravity;
  float drag = 0;  // Share of speed lost a second.

  Gradient colorOverLife;
  Curve sizeOverLife;
  /// Particles stay where they were released when the emitter moves; otherwise they move with it.
  bool worldSpace = true;
  /// Quads lie in the emitter's own xz plane, scaled with it, instead of facing the camera: marks and shockwaves on
  /// the ground.
  bool flat = false;
};

/// A particle system: it releases, moves and draws camera-facing quads, in the world or among UI layers (where the
/// units are design pixels). Its randomness is its own, so that effects never change a battle.
class ParticleEmitter {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {}, uint64_t seed = 1);

  ParticleSettings settings;

  /// Starts a new cycle from the beginning; particles still alive stay.
  void Play();
  /// Freezes emission and movement, until `Resume`.
  void Pause();
  void Resume();
  /// Ends emission; what is alive lives out its life, unless `clear`.
  void Stop(bool clear = false);
  /// Removes every particle now.
  void Clear();

  bool playing() const { return isPlaying; }
  bool paused() const { return isPaused; }
  /// Nothing is emitted or alive. False right after `Play`, even before the first particle appears.
  bool AllStopped() const { return !isPlaying && particles.empty(); }
  int count() const { return static_cast<int>(particles.size()); }

  /// Advances by `dt` seconds with the emitter at `emitter` (its world matrix).
  void Simulate(float dt, const Mat4& emitter);

  /// Adds the live particles as quads facing `facing` (the camera's rotation; none for UI layers), for every camera
  /// that shows the layer or for the one with the id `camera`.
  void Draw(DrawList& list, const Material& material, const Quat& facing, int layer, int sortingOrder = 0,
            int camera = -1) const;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    Color tint{1, 1, 1, 1};
  };

  void Emit(int count, const Mat4& emitter);

  std::vector<Particle> particles;
  RandomStream random;
  Mat4 lastEmitter{1};
  float time = 0, owed = 0;
  size_t nextBurst = 0;
  bool isPlaying = false, isPaused = false;
};

/// A ribbon behind something that moves (a blade, a thruster): points fade over `time` seconds.
struct TrailSettings {
  float time = 0.3f;
  float width = 0.04f;
  Curve widthOverLife;
  Gradient colorOverLife;
  float minDistance = 0.005f;  // Closer moves add no point.
};

class Trail {
 public:
  explicit Trail(TrailSettings settings = {}) : settings(std::move(settings)) {}

  TrailSettings settings;
  /// New points are added only while it emits; old ones fade either way.
  bool emitting = true;

  /// Ages the points by `dt` and adds the head's new position.
  void Update(float dt, Vec3 head);
  void Clear() { points.clear(); }
  int count() const { return static_cast<int>(points.size()); }

  /// Adds the ribbon, turned towards `eye` (the camera's position).
  void Draw(DrawList& list, const Material& material, Vec3 eye, int layer, int sortingOrder = 0) const;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };
  std::vector<Point> points;  // Oldest first.
};

}  // namespace zenth
