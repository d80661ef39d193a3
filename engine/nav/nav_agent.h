#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/nav/nav_walker.h"
#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

namespace zenth {

class NavAgent;

/// The walkable ground of the running level and the agents on it; a service of the runtime. Agents walk after
/// `Update` and the delayed calls, in game time.
class Navigation final : public Object {
 public:
  Navigation();
  static Navigation& Get();

  void SetMesh(NavMesh mesh);
  /// Reads the bytes of a baked mesh ("Levels/Level1111.nav"). Throws `ContentError` when missing or malformed.
  void Load(std::string_view asset);
  /// Null before a mesh is set.
  const NavMesh* Mesh() const { return mesh.get(); }

 private:
  friend class NavAgent;
  void Step(float seconds);

  std::unique_ptr<NavMesh> mesh;
  std::vector<Ref<NavAgent>> agents;

  REFLECT(Navigation, Object);
};

/// Walks its node over the ground to a destination and keeps it there. When other code moves the node, the agent
/// snaps to the ground under the new place and plans again from there. On enabling, it snaps to the ground.
class NavAgent final : public Component {
 public:
  float speed = 0.5f;
  float stoppingDistance = 0;
  /// Degrees a second that the node turns to face where it walks.
  float angularSpeed = 720;
  bool updateRotation = true;

  /// False, and no path, when there is no ground near the destination.
  bool SetDestination(Vec3 destination);
  void ResetPath();
  /// Puts the node on the ground under `position`, keeping its destination.
  void Warp(Vec3 position);
  /// A stopped agent keeps its path and goes on when started.
  bool isStopped() const { return walker.stopped; }
  void SetStopped(bool stopped) { walker.stopped = stopped; }
  /// Zeroes the velocity until the agent next walks.
  void Halt() { walker.Halt(); }

  Vec3 velocity() const { return walker.velocity(); }
  bool hasPath() const { return walker.hasPath(); }
  Vec3 destination() const { return walker.destination(); }
  float remainingDistance() const { return walker.RemainingDistance(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  void Step(const NavMesh& mesh, float seconds);

  NavWalker walker;

  REFLECT(NavAgent, Component, FIELDS(speed, stoppingDistance, angularSpeed, updateRotation),
          METHODS(ResetPath, Halt, SetStopped));
};

}  // namespace zenth
