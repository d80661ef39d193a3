/*
 * Drives loading, audio volume and node tree helpers against a live runtime and a writable content
 * folder. The fixture routes every error line into a vector, and tests compare that vector whole,
 * so an unexpected error fails them as surely as an absent one. The managers are process-wide
 * singletons, reached through Instance() after the fixture has built the runtime they work in.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/audio_manager.h"
#include "game/core/layers.h"
#include "game/core/public_scene_obj.h"
#include "game/core/resources_manager.h"
#include "game/core/util.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

// Members are built in declaration order, so the content folder exists before the runtime and
// outlives it. The listener captures this, so the destructor must clear it before the vector goes
// away.
class ResourcesTest : public testing::Test {
 protected:
  ResourcesTest() {
    Log::SetListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
  }
  ~ResourcesTest() override { Log::SetListener(nullptr); }

  testing_support::ShippedContent content;
  Runtime runtime;
  std::vector<std::string> errors;
};

TEST_F(ResourcesTest, TemplatesComeByFolderAndAMissingOneIsLogged) {
  ResourcesManager& resources = ResourcesManager::Instance();
  Node* made = resources.LoadGamePrefab("PublicSceneObj");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "PublicSceneObj");
  EXPECT_NE(made->GetComponent<PublicSceneObj>(), nullptr);

  EXPECT_EQ(resources.LoadMecha("Z9"), nullptr);
  // The exact comparison also shows that the successful load above logged no error.
  EXPECT_EQ(errors, (std::vector<std::string>{"Mecha/Z9 load fail"}));
}

TEST_F(ResourcesTest, TablesComeFromTheGameOrTheBundles) {
  content.Write("Data/CSV/TestData.csv", "Id,Name\n1,甲\n");
  ResourcesManager& resources = ResourcesManager::Instance();
  EXPECT_EQ(resources.LoadCsv("TestData"), "Id,Name\n1,甲\n");
  EXPECT_EQ(resources.LoadCsv("Missing"), std::nullopt);
  // Switching the source makes the same name, found a moment ago, come back as nullopt: there is
  // no fallback between the two sources.
  resources.curResType = ResType::Assets;
  EXPECT_EQ(resources.LoadCsv("TestData"), std::nullopt) << "a bundle table never comes from the game's own";
}

TEST_F(ResourcesTest, TheAudioContainerIsMadeOnceAndKept) {
  AudioManager& audio = AudioManager::Instance();
  EXPECT_EQ(&AudioManager::Instance(), &audio);
  EXPECT_EQ(audio.node()->name, "AudioContainer");
  EXPECT_EQ(audio.node()->Parent(), runtime.KeptRoot());
  EXPECT_EQ(EnumName(SoundName::Click), "Click");
  EXPECT_EQ(ToInt(SoundName::Lottery_10), 53);
  EXPECT_EQ(EnumName(MusicName::Music_Main), "Music_Main");

  EXPECT_FLOAT_EQ(AudioManager::VolumeOfSlider(0), AudioManager::kSilence) << "silence is never 0";
  EXPECT_FLOAT_EQ(AudioManager::VolumeOfSaved(0), AudioManager::kSilence);
  // Saved volumes run to 100, so 80 / 100 gives 0.8.
  EXPECT_FLOAT_EQ(AudioManager::VolumeOfSaved(80), 0.8f);

  audio.SetSoundVolume(AudioManager::VolumeOfSlider(0));
  EXPECT_FLOAT_EQ(audio.SoundVolume(), AudioManager::kSilence);
  audio.SetMusic(true);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 1) << "100 counts as the loudest";
  audio.SetSound(true);
}

TEST_F(ResourcesTest, TreeHelpersWalkBelowTheNode) {
  Node* root = Node::Create("Hull_A1");
  Node* arm = Node::Create("Arm", root);
  Node* mass = Node::Create("Mass", arm);
  Node* other = Node::Create("Mecha");
  Node* otherMass = Node::Create("Mass", other);

  std::vector<std::string> seen;
  Util::DoForAllChild(root, [&](Node* node) { seen.push_back(node->name); });
  // The walk goes down through grandchildren, parent before child, and leaves out the starting
  // node. GetTransform, by contrast, also matches the node it starts from.
  EXPECT_EQ(seen, (std::vector<std::string>{"Arm", "Mass"}));
  EXPECT_EQ(Util::GetTransform(root, "Mass"), mass);
  EXPECT_EQ(Util::GetTransform(root, "Hull_A1"), root);
  EXPECT_EQ(Util::GetTransform(root, "Leg"), nullptr);

  // Both trees get the same call; the name of the top node decides whether "Mass" nodes take layer
  // 5 or kMassLayer.
  Util::ChangeClashObjLayer(root, 5);
  Util::ChangeClashObjLayer(other, 5);
  EXPECT_EQ(mass->layer, 5) << "a hull keeps its masses on the given layer";
  EXPECT_EQ(otherMass->layer, kMassLayer);
  EXPECT_EQ(root->layer, 0) << "the node itself stays";
  Util::ChangeLayer(root, 7);
  EXPECT_EQ(mass->layer, 7);

  arm->SetLocalPosition({100, 0, 0});
  Util::MoveFromAnimation(arm, {-300, 0, 0});
  EXPECT_EQ(arm->LocalPosition(), Vec3(-300, 0, 0));
  // The move covers 400 units, from -300 to 100. After 0.1 s it stands at -300 + 200 = -100; the
  // next 0.15 s overshoots the end, and the position stops exactly on the target.
  runtime.Frame(0.1, false);
  EXPECT_NEAR(arm->LocalPosition().x, -100, 1) << "halfway, evenly";
  runtime.Frame(0.15, false);
  EXPECT_EQ(arm->LocalPosition(), Vec3(100, 0, 0));

  // A null parent is reported and the callback is not run on anything.
  Util::DoForAllChild(nullptr, [](Node*) {});
  EXPECT_EQ(errors, (std::vector<std::string>{"Parent Is null!"}));
}

}  // namespace
}  // namespace zenth
