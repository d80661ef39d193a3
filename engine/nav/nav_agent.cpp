/*
 * Keeps the mesh of the level and steps the agents on it. The hook made in the constructor calls
 * Navigation::Step, which hands the mesh to each enabled agent; the agent lets its walker find the
 * new place, then moves and turns its node. Agents join the list on enabling and leave it on
 * disabling, and those that join before there is a mesh are snapped to the ground by SetMesh.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {

Navigation::Navigation() {
  Runtime::Current().Hook(Phase::Tweens, this, [this](float seconds) { Step(seconds); });
}

Navigation& Navigation::Get() { return Runtime::Current().Service<Navigation>(); }

void Navigation::SetMesh(NavMesh newMesh) {
  mesh = std::make_unique<NavMesh>(std::move(newMesh));
  for (const Ref<NavAgent>& agent : agents) {
    // The walkers hold paths over the old mesh; warping snaps them to the new one and plans again.
    if (agent) agent->Warp(agent->node()->Position());
  }
}

void Navigation::Load(std::string_view asset) {
  std::optional<std::string> bytes = Assets::Read(asset);
  if (!bytes) throw ContentError(fmt::format("no navigation mesh \"{}\"", asset));
  try {
    // A malformed mesh throws before SetMesh runs, so the mesh in use stays.
    SetMesh(NavMesh::Load(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
  } catch (const std::runtime_error& error) {
    throw ContentError(asset, error.what());
  }
}

void Navigation::Step(float seconds) {
  std::erase_if(agents, [](const Ref<NavAgent>& agent) { return !agent; });
  if (!mesh) return;
  // Goes through a copy, so agents may enable or disable while others step without breaking the
  // loop.
  for (const Ref<NavAgent>& agent : std::vector<Ref<NavAgent>>(agents)) {
    if (agent && agent->IsActiveAndEnabled()) agent->Step(*mesh, seconds);
  }
}

void NavAgent::OnEnable() {
  Navigation& navigation = Navigation::Get();
  navigation.agents.emplace_back(this);
  if (navigation.Mesh()) Warp(node()->Position());
}

void NavAgent::OnDisable() {
  if (Navigation* navigation = Runtime::Current().FindService<Navigation>()) {
    std::erase_if(navigation->agents, [this](const Ref<NavAgent>& agent) { return agent == this; });
  }
}

bool NavAgent::SetDestination(Vec3 destination) {
  const NavMesh* mesh = Navigation::Get().Mesh();
  if (!mesh) {
    Log::Warning("{}: no navigation mesh to walk on", node()->Path());
    return false;
  }
  // Plan from where the node is now, which may not be where the agent left it.
  if (Distance(node()->Position(), walker.position()) > 1e-5f) walker.Warp(*mesh, node()->Position());
  return walker.SetDestination(*mesh, destination);
}

void NavAgent::ResetPath() { walker.ResetPath(); }

void NavAgent::Warp(Vec3 position) {
  if (const NavMesh* mesh = Navigation::Get().Mesh()) {
    walker.Warp(*mesh, position);
    node()->SetPosition(walker.position());
  } else {
    node()->SetPosition(position);
  }
}

void NavAgent::Step(const NavMesh& mesh, float seconds) {
  walker.speed = speed;
  walker.stoppingDistance = stoppingDistance;
  const Vec3 before = node()->Position();
  const Vec3 after = walker.Step(mesh, before, seconds);
  if (after != before) node()->SetPosition(after);

  const Vec3 facing{walker.velocity().x, 0, walker.velocity().z};
  if (!updateRotation || glm::length(facing) < 1e-5f) return;
  const Quat from = node()->Rotation(), to = LookRotation(facing);
  const float angle = Angle(node()->Forward(), facing);
  const float turn = angularSpeed * seconds;
  // With 720 degrees a second and a step of 0.02 s, turn is 14.4: a node 90 degrees off goes 0.16
  // of the way, one 10 degrees off faces it at once.
  node()->SetRotation(angle <= turn ? to : glm::slerp(from, to, turn / angle));
}

}  // namespace zenth
