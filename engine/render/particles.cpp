/*
 * Releases, moves and draws particles as quads, and draws a fading ribbon behind a moving point.
 * After Play, Simulate ages what is alive, removes the dead and calls Emit for the bursts and the
 * steady rate that fell due. Draw changes nothing: it reads the particles and the emitter matrix
 * that the last Simulate stored. A trail splits its work between Update and Draw in the same way.
 */
#include "engine/render/particles.h"

#include <cstring>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"

namespace zenth {

namespace {

// Keys must be sorted by position. Outside them the nearest end value holds; between two the blend
// is linear: keys (0, 1) and (0.5, 0) at t = 0.25 give f = 0.5 and the value 0.5.
template <class T, class Keys>
T Blend(const Keys& keys, float t, T fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const float span = keys[i].first - keys[i - 1].first;
      const float f = span > 0 ? (t - keys[i - 1].first) / span : 1.f;
      return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * f;
    }
  }
  return keys.back().second;
}

void SetColor(gpu::FlatVertex& vertex, Color color) {
  const uint32_t packed = gpu::PackColor(color);
  std::memcpy(vertex.color, &packed, 4);
}

}  // namespace

Color Gradient::At(float t) const { return Blend(keys, t, kWhite); }
float Curve::At(float t) const { return Blend(keys, t, 1.f); }

ParticleEmitter::ParticleEmitter(ParticleSettings particleSettings, uint64_t seed)
    : settings(std::move(particleSettings)), random(seed) {}

void ParticleEmitter::Play() {
  isPlaying = true;
  isPaused = false;
  // A negative time counts the delay down; emission starts once it has passed zero.
  time = -settings.startDelay;
  owed = 0;
  // Simulate walks the bursts forward from nextBurst and stops at the first later one, so they
  // must be in time order.
  std::stable_sort(settings.bursts.begin(), settings.bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
  nextBurst = 0;
}

void ParticleEmitter::Pause() { isPaused = true; }
void ParticleEmitter::Resume() { isPaused = false; }

void ParticleEmitter::Stop(bool clear) {
  isPlaying = false;
  isPaused = false;
  if (clear) Clear();
}

void ParticleEmitter::Clear() { particles.clear(); }

void ParticleEmitter::Emit(int count, const Mat4& emitter) {
  const Vec3 origin(emitter[3]);
  const glm::mat3 turn(emitter);
  // Past maxParticles the rest of the count is dropped, not owed to a later step.
  for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
    Particle& p = particles.emplace_back();
    // A direction within the cone around +y, and a start within the radius.
    const float spread = settings.coneAngle * kDegToRad;
    // Drawing the cosine evenly, not the angle, keeps directions from crowding around the axis.
    // With a half angle of 90 and a draw of 0.5 the cosine is 0.5, so polar is 60 degrees.
    const float polar = std::acos(1 - random.Value() * (1 - std::cos(spread)));
    const float around = random.Value() * 2 * kPi;
    const Vec3 direction{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
    const Vec3 offset =
        Vec3(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)) * settings.radius;
    const Vec3 localVelocity = direction * random.Range(settings.speed.x, settings.speed.y);
    if (settings.worldSpace) {
      p.position = origin + turn * offset;
      p.velocity = turn * localVelocity;
    } else {
      p.position = offset;
      p.velocity = localVelocity;
    }
    // The floor keeps Draw's division by lifetime defined.
    p.lifetime = std::max(random.Range(settings.lifetime.x, settings.lifetime.y), 0.001f);
    p.size = random.Range(settings.size.x, settings.size.y);
    p.rotation = random.Range(0.f, 360.f);
    p.spin = random.Range(settings.rotationSpeed.x, settings.rotationSpeed.y);
  }
}

void ParticleEmitter::Simulate(float dt, const Mat4& emitter) {
  // Stored before the pause check, so that local particles still follow a moving emitter while
  // paused.
  lastEmitter = emitter;
  if (isPaused || dt <= 0) return;
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity += settings.gravity * dt;
    // Without the floor at 0 a long step would reverse the motion: drag 4 over 0.5 s gives 1 - 2 =
    // -1.
    p.velocity *= std::max(0.f, 1 - settings.drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Comes before emission, so that the dead free their room under maxParticles.
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!isPlaying) return;

  const float before = time;
  time += dt;
  if (time < 0) return;
  const float from = std::max(before, 0.f);
  // Bursts whose moment passed in this step, also across the end of a looping cycle.
  auto releaseBursts = [&](float start, float end) {
    while (nextBurst < settings.bursts.size() && settings.bursts[nextBurst].time < end) {
      if (settings.bursts[nextBurst].time >= start) Emit(settings.bursts[nextBurst].count, emitter);
      ++nextBurst;
    }
  };
  releaseBursts(from, std::min(time, settings.duration));
  // Fractions carry over: at rate 10 and steps of 0.016 each adds 0.16, so the seventh reaches
  // 1.12, releases one and keeps 0.12.
  owed += settings.rate * (std::min(time, settings.duration) - std::min(from, settings.duration));
  const int due = static_cast<int>(owed);
  owed -= static_cast<float>(due);
  Emit(due, emitter);
  if (time >= settings.duration) {
    if (!settings.looping) {
      isPlaying = false;
      return;
    }
    // In a cycle of 1, a step of 0.3 from 0.9 ends at 1.2: the old cycle got its 0.1 above and the
    // new one starts at 0.2, whose share of the rate waits in owed for the next step.
    const float over = settings.duration > 0 ? std::fmod(time, settings.duration) : 0;
    time = over;
    nextBurst = 0;
    releaseBursts(0, over);
    owed += settings.rate * over;
  }
}

void ParticleEmitter::Draw(DrawList& list, const Material& material, const Quat& facing, int layer, int sortingOrder,
                           int camera) const {
  if (particles.empty()) return;
  // Flat quads take the emitter's axes with their lengths, so that a node scaled to an area scales its marks too.
  const Vec3 right = settings.flat ? Vec3(lastEmitter[0]) : facing * kRight;
  const Vec3 up = settings.flat ? Vec3(lastEmitter[2]) : facing * kUp;
  // World-space positions took the emitter's matrix at their release; applying it again would move
  // them twice.
  const Mat4 place = settings.worldSpace ? Mat4(1) : lastEmitter;
  std::vector<gpu::FlatVertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(particles.size() * 4);
  indices.reserve(particles.size() * 6);
  for (const Particle& p : particles) {
    const float life = p.age / p.lifetime;
    const float half = p.size * settings.sizeOverLife.At(life) * 0.5f;
    const Color color = settings.colorOverLife.At(life) * p.tint;
    const float angle = p.rotation * kDegToRad;
    const Vec3 a = (right * std::cos(angle) + up * std::sin(angle)) * half;
    const Vec3 b = (up * std::cos(angle) - right * std::sin(angle)) * half;
    const Vec3 centre = Vec3(place * Vec4(p.position, 1));
    const auto base = static_cast<uint32_t>(vertices.size());
    const Vec3 corners[4] = {centre - a - b, centre + a - b, centre + a + b, centre - a + b};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int c = 0; c < 4; ++c) {
      gpu::FlatVertex& vertex = vertices.emplace_back();
      vertex.position = corners[c];
      vertex.uv = uvs[c];
      SetColor(vertex, color);
    }
    // Two triangles share the diagonal from corner 0 to 2: the third particle has base 8 and gives
    // 8, 9, 10 and 8, 10, 11.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  list.AddFlat(material, vertices, indices, layer, sortingOrder, camera);
}

void Trail::Update(float dt, Vec3 head) {
  for (Point& point : points) point.age += dt;
  std::erase_if(points, [this](const Point& point) { return point.age >= settings.time; });
  if (!emitting) return;
  if (points.empty() || Distance(points.back().position, head) >= settings.minDistance) {
    points.push_back({head, 0});
  } else {
    // The head follows the object even between points.
    points.back().position = head;
  }
}

void Trail::Draw(DrawList& list, const Material& material, Vec3 eye, int layer, int sortingOrder) const {
  if (points.size() < 2) return;
  std::vector<gpu::FlatVertex> vertices;
  std::vector<uint32_t> indices;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& point = points[i];
    // The direction runs from the previous point to the next; at either end the point itself
    // stands in for the neighbour it lacks.
    const Vec3 along =
        Normalized(points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position);
    Vec3 side = Normalized(glm::cross(along, eye - point.position));
    const float life = std::clamp(point.age / settings.time, 0.f, 1.f);
    side *= settings.width * settings.widthOverLife.At(life) * 0.5f;
    const Color color = settings.colorOverLife.At(life);
    for (int s : {-1, 1}) {
      gpu::FlatVertex& vertex = vertices.emplace_back();
      vertex.position = point.position + side * static_cast<float>(s);
      vertex.uv = {life, s < 0 ? 0.f : 1.f};
      SetColor(vertex, color);
    }
    if (i > 0) {
      // Each point adds two vertices, so the last four are the previous pair and this one: at i =
      // 2 base is 2, and the triangles are 2, 3, 5 and 2, 5, 4.
      const auto base = static_cast<uint32_t>(vertices.size() - 4);
      indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
  }
  list.AddFlat(material, vertices, indices, layer, sortingOrder);
}

}  // namespace zenth
