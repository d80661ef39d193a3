#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace zenth {

/// How walkable ground is found among triangles; in world units, sized for a mecha 0.35 tall.
struct NavBuildSettings {
  float cellSize = 0.02f;
  float cellHeight = 0.01f;
  float agentRadius = 0.06f;
  float agentHeight = 0.35f;
  float agentClimb = 0.05f;
  float maxSlope = 45;
  /// Islands smaller than this many cells are dropped.
  int minRegionArea = 8;
};

/// A way over the ground: the corners to walk through, the start and the end included.
struct NavPath {
  std::vector<Vec3> corners;
  /// False when the goal cannot be reached and the path ends as near to it as the ground allows.
  bool complete = false;
  float Length() const;
};

/// Walkable ground and the ways over it. Built from triangles when content is baked (or at load), kept as bytes.
class NavMesh {
 public:
  /// `indices` holds three a triangle, wound either way. Throws `std::runtime_error` when no ground is found.
  static NavMesh Build(std::span<const Vec3> vertices, std::span<const int> indices,
                       const NavBuildSettings& settings = {});
  /// Reads what `Data` gave. Throws `std::runtime_error` for bytes that are no mesh.
  static NavMesh Load(std::span<const std::uint8_t> data);

  NavMesh(NavMesh&&) noexcept;
  NavMesh& operator=(NavMesh&&) noexcept;
  ~NavMesh();

  const std::vector<std::uint8_t>& Data() const;

  /// The nearest point of the ground within `reach` (half extents of a box around `point`).
  std::optional<Vec3> NearestPoint(Vec3 point, Vec3 reach = {0.5f, 0.5f, 0.5f}) const;
  /// Empty when either end is off the ground.
  NavPath FindPath(Vec3 from, Vec3 to) const;
  /// A point of the ground, every area as likely as another; none for an empty mesh.
  std::optional<Vec3> RandomPoint(RandomStream& random) const;
  /// Walks from `from` (on the ground) towards `to` over the ground only, stopping at its edges, and gives where it
  /// ends, at the height of the ground.
  Vec3 MoveAlongSurface(Vec3 from, Vec3 to) const;

 private:
  struct Detour;
  explicit NavMesh(std::unique_ptr<Detour> detour);
  std::unique_ptr<Detour> detour;
};

}  // namespace zenth
