/*
 * Follows a planned path corner by corner, holding the body's last place to notice when something
 * else moved it. SetDestination and Warp go through Plan, which sets the path and the corner to
 * head for; Step then uses up the corners.
 */
#include "engine/nav/nav_walker.h"

namespace zenth {
namespace {

// Closer than this, a body is where the walker left it.
constexpr float kSamePlace = 1e-5f;
// A body this far from the ground is searched for below and above it.
const Vec3 kSnapReach{0.5f, 1, 0.5f};

}  // namespace

bool NavWalker::SetDestination(const NavMesh& mesh, Vec3 destination) {
  goal = destination;
  hasGoal = true;
  Plan(mesh);
  if (!path.corners.empty()) return true;
  // Later warps then do not plan for a goal that had no path.
  hasGoal = false;
  return false;
}

void NavWalker::ResetPath() {
  hasGoal = false;
  path = {};
  nextCorner = 0;
  motion = kZero;
}

void NavWalker::Warp(const NavMesh& mesh, Vec3 position) {
  place = mesh.NearestPoint(position, kSnapReach).value_or(position);
  placed = true;
  if (hasGoal) Plan(mesh);
}

void NavWalker::Plan(const NavMesh& mesh) {
  path = mesh.FindPath(place, goal);
  // Corner 0 is the start, so walking heads for corner 1 when there is one.
  nextCorner = path.corners.size() > 1 ? 1 : 0;
}

float NavWalker::RemainingDistance() const {
  if (path.corners.empty()) return 0;
  float remaining = 0;
  Vec3 from = place;
  for (size_t i = nextCorner; i < path.corners.size(); ++i) {
    remaining += Distance(from, path.corners[i]);
    from = path.corners[i];
  }
  return remaining;
}

Vec3 NavWalker::Step(const NavMesh& mesh, Vec3 bodyPosition, float seconds) {
  if (!placed || Distance(bodyPosition, place) > kSamePlace) Warp(mesh, bodyPosition);
  motion = kZero;
  if (stopped || seconds <= 0 || path.corners.empty()) return place;

  // At speed 0.5 for 0.1 s the body may go 0.05; with 0.32 left and a stopping distance of 0.3 it
  // goes 0.02. Within that distance the budget is negative and it stands.
  float budget = std::min(speed * seconds, RemainingDistance() - stoppingDistance);
  const Vec3 start = place;
  while (budget > 0 && nextCorner < path.corners.size()) {
    const Vec3 corner = path.corners[nextCorner];
    const float toCorner = Distance(place, corner);
    if (toCorner <= budget) {
      place = mesh.MoveAlongSurface(place, corner);
      budget -= toCorner;
      ++nextCorner;
    } else {
      place = mesh.MoveAlongSurface(place, place + (corner - place) * (budget / toCorner));
      budget = 0;
    }
  }
  // Taken from the ground really covered, so a body held at an edge shows no speed.
  motion = (place - start) / seconds;
  return place;
}

}  // namespace zenth
