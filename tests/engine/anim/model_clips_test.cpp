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
  ModelClip& walk = model->clips.emplace_back();
  walk.name = "walk";
  walk.length = 1;
  NodeTrack& leg = walk.tracks.emplace_back();
  leg.node = "leg";
  leg.rotation = {.times = {0, 1}, .values = {Euler(0, 0, 0), Euler(90, 0, 0)}};
  leg.scale = {.times = {0}, .values = {Vec3(2)}, .step = true};
  walk.events = {{0.25f, "OnStep", "left"}, {0.75f, "OnStep", "right"}};

  const AnimationClip clip = ToAnimationClip(walk);
  ASSERT_EQ(clip.tracks.size(), 2u);
  EXPECT_EQ(clip.tracks[0].path, TrackPath::Rotation);
  EXPECT_EQ(clip.tracks[1].interpolation, Interpolation::Step);
  EXPECT_EQ(clip.events.size(), 2u);

  Runtime runtime;
  Node* node = Node::Create("walker");
  node->AddComponent<Ears>();
  auto* animator = node->AddComponent<Animator>();
  animator->SetGraph(std::make_shared<AnimatorGraph>(AnimatorGraph::Parse(
      XmlElement::Parse(R"(<Animator><State name="walk" clip="walk" loop="true"/></Animator>)", "walker.xml"))));
  AddModelClips(*animator, *model);
  ModelPose pose(model);
  animator->SetPoseTarget([&](const Pose& next) { ApplyPose(next, pose); });
  for (int i = 0; i < 15; ++i) runtime.Frame(1 / 30., false);
  EXPECT_NEAR(EulerAngles(pose.rotations[1]).x, 45, 0.5f);
  EXPECT_EQ(pose.scales[1], Vec3(2));
  EXPECT_EQ(pose.translations[1], Vec3(0, 1, 0));
  EXPECT_THAT(heard, testing::ElementsAre("left"));
}

}  // namespace
}  // namespace zenth
