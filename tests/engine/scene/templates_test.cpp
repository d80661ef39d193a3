/*
 * Turns XML written to a temporary folder into node trees, typed settings and scenes, and checks
 * what comes out. The fixture mounts the folder, writes a small kit of templates and reloads them;
 * each test then adds its own XML and asks for it by path, without the extension. The records and
 * components declared first supply the fields and methods that the XML attributes name, so a
 * renamed field has to be renamed in the XML strings too.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/reflect_json.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

// Counting starts at 1, so Rare is 2 and Epic is 3; the settings test relies on both numbers.
ENUM(Quality, Common = 1, Rare, Epic);

struct Entry {
  Quality quality = Quality::Common;
  int count = 0;
  RECORD(Entry, FIELDS(quality, count));
};

struct Settings {
  std::string title;
  std::vector<Entry> entries;
  std::vector<int> numbers;
  Vec3 offset{0};
  RECORD(Settings, FIELDS(title, entries, numbers, offset));
};

class Label : public Component {
 public:
  std::string text;
  Vec4 color{1};
  REFLECT(Label, Component, FIELDS(text, color));
};

// Awake copies the label's text into awakeSaw, so a test can still tell afterwards whether
// costText was set by then; "nothing" marks a reference that came too late.
class Panel : public Component {
 public:
  Ref<Label> costText;
  // Filled by every element whose id is "cells", one entry for each.
  std::vector<Ref<Node>> cells;
  Ref<Node> target;
  Handler onConfirm;
  std::string awakeSaw;
  int confirmed = 0;

  void Awake() override { awakeSaw = costText ? costText->text : "nothing"; }
  void OnConfirmClick() { ++confirmed; }

  REFLECT(Panel, Component, FIELDS(costText, cells, target, onConfirm), METHODS(OnConfirmClick));
};

// Has a handler but no methods, so a method name given to click must be found on a component
// further up the tree.
class Clicker : public Component {
 public:
  Handler click;
  REFLECT(Clicker, Component, FIELDS(click));
};

class TemplatesTest : public testing::Test {
 protected:
  TemplatesTest() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests in one process reuse the path, which is why the destructor deletes it.
    folder = std::filesystem::temp_directory_path() / fmt::format("templates-test-{}", getpid());
    Assets::Mount(folder);
    Write("Templates/Kit.xml", R"(<Templates>
      <Template name="Button" params="label=确定"><Node component="Clicker"><Label name="Caption" text="{label}"/></Node></Template>
      <Template name="Dialog" params="title"><Node component="Label" text="{title}" slot="Body"><Node name="Body"/></Node></Template>
      <Style name="gain" tag="Label" color="#5BE58A"/>
    </Templates>)");
    Templates::Reload();
  }
  ~TemplatesTest() override {
    // Unmounting comes before the reload, so that the reload no longer finds this kit, and the
    // files go last.
    Assets::Unmount(folder);
    Templates::Reload();
    std::filesystem::remove_all(folder);
  }

  void Write(const std::string& name, std::string_view text) { WriteFileSafely(folder / name, text); }

  std::filesystem::path folder;
  Runtime runtime;
};

TEST_F(TemplatesTest, BuildsPanelsFromSharedTemplatesWithReferencesBeforeAwake) {
  // The root ends up with two components: Label from the template's own node and Panel from the
  // component attribute. The Set line stands before the Button it changes, and target names a Cell
  // that is declared later, so neither may depend on the order of the elements.
  Write("UI/Panel/SpendPanel.xml",
        R"(<Dialog name="SpendPanel" component="Panel" title="确认" target="Body/Cell" onConfirm="OnConfirmClick">
      <Set path="Body/Button/Caption" text="买"/>
      <Label id="costText" style="gain" text="100" pos="0 40"/>
      <Button label="购买" click="OnConfirmClick"/>
      <Node name="Cell" id="cells"/>
      <Node id="cells"/>
    </Dialog>)");
  Node* node = Templates::Instantiate("UI/Panel/SpendPanel");
  auto* panel = node->GetComponent<Panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(node->name, "SpendPanel");
  EXPECT_EQ(node->GetComponent<Label>()->text, "确认") << "params fill the template";
  EXPECT_EQ(panel->awakeSaw, "100") << "references are set before Awake";
  EXPECT_EQ(panel->costText->color, Rgb(0x5BE58A)) << "styles apply";
  // Only two numbers are given in pos, and z stays 0.
  EXPECT_EQ(panel->costText->node()->LocalPosition(), Vec3(0, 40, 0));
  EXPECT_EQ(panel->cells.size(), 2u);
  EXPECT_EQ(node->Find("Body/Button/Caption")->GetComponent<Label>()->text, "买") << "Set overrides inside an instance";
  EXPECT_EQ(panel->target, node->Find("Body/Cell")) << "children go below the slot";
  // This click starts at the Clicker inside the Button and the next call at the Panel itself; both
  // must reach the same OnConfirmClick, which makes 2.
  node->Find("Body/Button")->GetComponent<Clicker>()->click();
  panel->onConfirm();
  EXPECT_EQ(panel->confirmed, 2) << "handlers find the method above them";
}

TEST_F(TemplatesTest, ReportsTheFileAndLineOfABadElement) {
  Write("UI/Item/Bad.xml", "<Node>\n  <Label text=\"a\"/>\n  <Label colour=\"#FFFFFF\"/>\n</Node>");
  Write("UI/Item/Missing.xml", "<Node>\n\n  <Nothing/>\n</Node>");
  Write("UI/Item/Broken.xml", "<Node>\n<Label>\n</Node>");
  Write("UI/Item/NoMethod.xml", "<Clicker click=\"Absent\"/>");
  // The expected text is looked for anywhere in the message. The Broken case therefore fixes only
  // file and line, and leaves the XML parser's wording open.
  for (const auto& [name, expected] : std::vector<std::pair<std::string, std::string>>{
           {"UI/Item/Bad", "UI/Item/Bad.xml:3: <Label> has no field \"colour\""},
           {"UI/Item/Missing", "UI/Item/Missing.xml:3: there is no template or component <Nothing>"},
           {"UI/Item/Broken", "UI/Item/Broken.xml:3"},
           {"UI/Item/NoMethod", "no component here or above has a method \"Absent\""},
           {"UI/Item/Absent", "there is no \"UI/Item/Absent.xml\""}}) {
    try {
      Templates::Instantiate(name);
      // A non-fatal failure, so the remaining names are still tried.
      ADD_FAILURE() << name << " was built";
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST_F(TemplatesTest, ConfigurationAssetsAndJsonShareTheFields) {
  // Simple values and number lists come from attributes, while the list of records comes from a
  // child element named after the field. An enum may be written as a name or as a number.
  Write("Config/Settings.xml", R"(<Settings title="标题" numbers="3 4 5" offset="1 2 3">
      <entries><Entry quality="Epic" count="2"/><Entry quality="2"/></entries>
    </Settings>)");
  const Settings& settings = ConfigAsset<Settings>::Get("Config/Settings");
  ASSERT_EQ(settings.entries.size(), 2u);
  EXPECT_EQ(settings.entries[0].quality, Quality::Epic);
  EXPECT_EQ(settings.entries[1].quality, Quality::Rare);
  EXPECT_EQ(settings.numbers, (std::vector<int>{3, 4, 5}));

  const Json json = ToJson(settings);
  EXPECT_EQ(json["entries"][0]["quality"], 3) << "enums are saved as numbers";
  const Settings copy = FromJson<Settings>(json);
  EXPECT_EQ(copy.title, "标题");
  EXPECT_EQ(copy.offset, Vec3(1, 2, 3));
  // Reading takes the name as well, although writing gives the number.
  EXPECT_EQ(FromJson<Entry>(Json::parse(R"({"quality":"Rare"})")).quality, Quality::Rare);
  EXPECT_THROW(FromJson<Entry>(Json::parse(R"({"count":"many"})")), ContentError);
}

TEST_F(TemplatesTest, ScenesLoadInStepsAndKeepKeptNodes) {
  Write("Scenes/Menu.xml", "<Scene><Label name=\"A\" text=\"a\"/><Node name=\"B\"/><Node name=\"C\"/></Scene>");
  Node* kept = Node::Create("kept");
  runtime.Keep(kept);
  Node* old = Node::Create("old");
  // A Ref turns false once its node is destroyed, which the raw pointer could not show.
  Ref<Node> oldRef = old;
  std::string loadedName;
  // The listener is tied to the kept node, which is still there when the new scene arrives.
  Scenes::Loaded().Add(kept, [&](const std::string& name) { loadedName = name; });
  std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("Menu");
  runtime.Frame(0.1);
  EXPECT_NEAR(load->progress, 0.3, 1e-5);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(Node::FindGlobal("A"), nullptr) << "what is being loaded is not active yet";
  // The load is spread over frames: unfinished after the first, finished by the third.
  runtime.Frame(0.1);
  runtime.Frame(0.1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(loadedName, "Menu");
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  EXPECT_FALSE(oldRef);
  EXPECT_NE(Node::FindGlobal("A"), nullptr);
  EXPECT_NE(Node::FindGlobal("kept"), nullptr);

  // A scene without a file logs one fault instead of throwing, and the scene that was active
  // stays.
  Scenes::Load("Nowhere");
  EXPECT_EQ(Log::TakeFaults().size(), 1u);
  runtime.Frame(0.1);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

}  // namespace
}  // namespace zenth
