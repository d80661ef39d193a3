/*
 * Checks the icon kit from its XML description to the finished SVG text. The fixture writes an
 * icons.xml into a temporary folder, DrawAtlas reads it and hands over each icon through a
 * callback, and the tests look at the collected names, sizes and error messages. The glyph test
 * skips the files and parses each glyph directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "tools/bake/steps/icons/kit/glyphs.h"
#include "tools/bake/steps/icons/kit/kit.h"

namespace zenth::bake::icons {
namespace {

/// An atlas folder in a fresh temporary place, with the files given.
class IconKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the tests of this fixture do not share a folder.
    folder = std::filesystem::temp_directory_path() /
             ("icon-kit-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that broke off before TearDown may have left behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "icons");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before DrawAtlas reads it. Writing the same name again replaces the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / "icons" / name) << text; }

  std::map<std::string, std::string> Draw() {
    std::map<std::string, std::string> drawn;
    DrawAtlas(folder / "icons", folder, [&](const std::string& name, std::string_view svg) {
      // A name drawn twice would just overwrite its entry in the map, so it has to be caught here.
      EXPECT_FALSE(drawn.contains(name)) << name;
      drawn[name] = std::string(svg);
    });
    return drawn;
  }

  Path folder;
};

// Nearly every family appears once, with attributes that differ between them, and each result must
// parse as XML.
TEST_F(IconKitTest, EveryFamilyDrawsAnSvgOfItsSize) {
  Write("icons.xml", R"(<icons>
  <colours name="A1" main="#C41F2A" second="#F4B73C" dark="#26222C" glow="#FFE88A"/>
  <coin name="coin"/> <jewel name="jewel"/> <medal name="medal" colour="#2FC8D8" glyph="star"/> <cell name="cell"/>
  <ticket name="ticket" quality="2" glyph="person" grade="3"/> <core name="core" quality="5"/>
  <alloy name="alloy1" colours="A1" quality="1"/> <alloy name="alloy5" colours="A1" quality="5"/>
  <crystal name="crystal" colour="#53D8FF"/> <box name="box" glyph="gear" quality="4"/> <drink name="drink" size="3"/>
  <tag name="tag"/> <chip name="chip" glyph="cross" quality="6"/>
  <part name="head" colours="A1" part="head" weapon="fist"/> <part name="gun" colours="A1" part="weapon" weapon="cannon"/>
  <plan name="plan" colours="A1" part="legs" weapon="staff"/> <plan name="plan_all" part="all"/>
  <skill name="skill" colours="A1" glyph="missiles" second="flame" shape="hex"/>
  <portrait name="face" of="A1" colours="A1" frame="round"/>
  <scene name="chapter" look="ice" width="512" height="256" emblem="orb" colour="#3E9BFF" tier="2"/>
</icons>)");
  // The file lists 20 icons, and the colours line draws nothing. The two parts, head and gun, add
  // one empty slot each, which makes 22.
  const std::map<std::string, std::string> drawn = Draw();
  // A part also gives its empty slot.
  EXPECT_EQ(drawn.size(), 22u);
  EXPECT_TRUE(drawn.contains("head_off"));
  for (const auto& [name, svg] : drawn) {
    const XmlElement root = XmlElement::Parse(svg, name);
    EXPECT_EQ(root.tag, "svg") << name;
    // Only the scene gives a width of its own; the others come out at 128.
    EXPECT_EQ(root.Get("width"), name == "chapter" ? "512" : "128") << name;
  }
  // The portrait does not draw the figure but links to a picture named after its "of" attribute.
  EXPECT_NE(drawn.at("face").find("href=\"A1.png\""), std::string::npos);
}

TEST_F(IconKitTest, AnArtistsFileReplacesTheIconOfItsName) {
  Write("icons.xml", "<icons>\n  <coin name=\"icon_coin\"/>\n  <jewel name=\"icon_jewel\"/>\n</icons>");
  // The content is no real image, so the file's name alone decides that the coin is not drawn.
  Write("icon_coin.png", "a picture");
  const std::map<std::string, std::string> drawn = Draw();
  EXPECT_FALSE(drawn.contains("icon_coin"));
  EXPECT_TRUE(drawn.contains("icon_jewel"));
}

TEST_F(IconKitTest, FaultsNameTheSetsFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<horn name=\"x\"/>", "no family <horn>"},
      {"<chip name=\"x\" glyph=\"teapot\"/>", "no glyph \"teapot\""},
      {"<part name=\"x\" colours=\"Z9\" part=\"head\"/>", "no <colours name=\"Z9\">"},
      {"<chip name=\"x\" glyph=\"cross\" quality=\"7\"/>", "quality is 1"},
      {"<medal name=\"x\" colour=\"red\" glyph=\"star\"/>", "#RRGGBB"},
      {"<scene name=\"x\" look=\"jungle\"/>", "a look is"},
  };
  for (const auto& [line, fault] : cases) {
    Write("icons.xml", "<icons>\n  <coin name=\"fine\"/>\n  " + line + "\n</icons>");
    try {
      Draw();
      // Reached only when nothing was thrown, which would mean the faulty line was accepted.
      ADD_FAILURE() << line << " was drawn";
    } catch (const ContentError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("icons.xml:3"), std::string::npos) << what;
      EXPECT_NE(what.find(fault), std::string::npos) << what;
    }
  }
}

TEST(GlyphTest, EveryGlyphIsWellFormed) {
  // Glyph takes an element as its place in the source, so this one merely stands in for a line of
  // an icon file.
  const XmlElement where = XmlElement::Parse("<here/>", "test");
  for (const std::string& name : GlyphNames()) {
    const XmlElement glyph = XmlElement::Parse(Glyph(name, "#FFFFFF", "#000000", 4, where), name);
    // A glyph can be valid XML and still draw nothing, so it must hold at least one shape.
    EXPECT_FALSE(glyph.children.empty()) << name;
  }
}

}  // namespace
}  // namespace zenth::bake::icons
