/*
 * Checks that clips stored in a model asset drive that model's joints through an animator, and
 * that their events reach a component of the node. The animator gets a graph, then the model's
 * clips, and hands its poses to a callback, as the joints here are entries of a ModelPose and not
 * scene nodes.
 */
#include "engine/anim/model_clips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/assets/xml.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {
namespace {

std::vector<std::string> heard;

class Ears : public Component {
 public:
  void OnStep(std::string foot) { heard.push_back(foot); }
  REFLECT(Ears, Component, METHODS(OnStep));
};

TEST(ModelClips, DriveAModelsOwnJointsAndRaiseItsEvents) {
  std::shared_ptr<ModelAsset> model =
      ModelAsset::Build("walker", {{.name = "root"}, {.name = "leg", .parent = 0, .translation = {0, 1, 0}}}, {});
  AnimationClip& walk = model->clips.emplace_back();
  walk.name = "walk";
  // Two keys, from no turn to 90 degrees about x; a quaternion holds half the angle, hence the 45.
  walk.tracks.push_back({.node = "leg", .path = TrackPath::Rotation, .times = {0, 1},
                         .values = {Vec4(0, 0, 0, 1), Vec4(glm::sin(glm::radians(45.f)), 0, 0, glm::cos(glm::radians(45.f)))}});
  walk.tracks.push_back({.node = "leg", .path = TrackPath::Scale, .interpolation = Interpolation::Step, .times = {0},
                         .values = {Vec4(2, 2, 2, 0)}});
  walk.events = {{0.25f, "OnStep", "left"}, {0.75f, "OnStep", "right"}};
  walk.Finish();

  Runtime runtime;
  Node* node = Node::Create("walker");
  node->AddComponent<Ears>();
  auto* animator = node->AddComponent<Animator>();
  animator->SetGraph(std::make_shared<AnimatorGraph>(AnimatorGraph::Parse(
      XmlElement::Parse(R"(<Animator><State name="walk" clip="walk" loop="true"/></Animator>)", "walker.xml"))));
  AddModelClips(*animator, *model);
  ModelPose pose(model);
  animator->SetPoseTarget([&](const Pose& next) { pose.Apply(next); });
  for (int i = 0; i < 15; ++i) runtime.Frame(1 / 30., false);
  // Index 1 is leg. After 0.5 s it is halfway, at 45 degrees; its translation has no track and
  // keeps the model's own value, and the event at 0.75 is still to come.
  EXPECT_NEAR(EulerAngles(pose.rotations[1]).x, 45, 0.5f);
  EXPECT_EQ(pose.scales[1], Vec3(2));
  EXPECT_EQ(pose.translations[1], Vec3(0, 1, 0));
  EXPECT_THAT(heard, testing::ElementsAre("left"));
}

}  // namespace
}  // namespace zenth
