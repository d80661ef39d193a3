#pragma once

#include "engine/nav/nav_mesh.h"

namespace zenth {

/// Walks one body over a `NavMesh` to a destination, at a speed, and keeps it on the ground. Whoever else moves the
/// body (a push, a mover, a teleport) is followed: the walker snaps to the ground under the new place and plans again.
class NavWalker {
 public:
  float speed = 0.5f;
  /// It stops this far from the destination.
  float stoppingDistance = 0;
  /// Paused walkers keep their path.
  bool stopped = false;

  /// Plans from the current place; false, and no path, when the destination is off the ground.
  bool SetDestination(const NavMesh& mesh, Vec3 destination);
  void ResetPath();
  /// Puts the walker at the ground under `position`, keeping its destination.
  void Warp(const NavMesh& mesh, Vec3 position);

  /// Advances by `seconds` from `bodyPosition` and gives the body's new position. A body that is not where the
  /// walker left it was moved by someone else.
  Vec3 Step(const NavMesh& mesh, Vec3 bodyPosition, float seconds);

  Vec3 position() const { return place; }
  /// Of the last step; zero once it stands.
  Vec3 velocity() const { return motion; }
  /// Zeroes the velocity until the next step that walks.
  void Halt() { motion = kZero; }
  bool hasPath() const { return !path.corners.empty(); }
  const NavPath& currentPath() const { return path; }
  Vec3 destination() const { return goal; }
  /// Along the path still to walk; 0 without a path.
  float RemainingDistance() const;

 private:
  void Plan(const NavMesh& mesh);

  Vec3 place{0, 0, 0};
  Vec3 motion{0, 0, 0};
  Vec3 goal{0, 0, 0};
  bool placed = false;
  bool hasGoal = false;
  NavPath path;
  size_t nextCorner = 0;
};

}  // namespace zenth
