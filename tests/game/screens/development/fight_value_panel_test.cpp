#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch.h"
#include "game/data/tables.h"
#include "game/screens/development/fight_value_panel.h"
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using fight_value_banner::ClearestPlace;

TEST(FightValueBanner, RisesAtTheFirstPlaceThatHidesNoButton) {
  const std::vector<Vec2> places{{0, 300}, {0, -400}, {0, 0}};
  const Vec2 size{400, 100};
  struct Case {
    const char* what;
    std::vector<Rect> buttons;
    size_t place;
  };
  const Case cases[] = {
      {"nothing to hide", {}, 0},
      {"a button under the first place", {{-50, 280, 100, 60}}, 1},
      {"buttons under the first two", {{-50, 280, 100, 60}, {150, -420, 80, 80}}, 2},
      // Edges that only meet do not hide anything.
      {"a button just beside", {{200, 250, 100, 100}}, 0},
      // A pad larger than the banner (a model's turning area, a backdrop) is no button.
      {"a pad over everything", {{-960, -540, 1920, 1080}}, 0},
      // Every place hides something: the one that hides least.
      {"all covered", {{-200, 250, 400, 100}, {-200, -450, 400, 20}, {-200, -50, 400, 50}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ClearestPlace(places, size, c.buttons), c.place);
  }
}

/// The menu as it ships, for a player who is done with the tutorial.
class FightValuePanelTest : public testing_support::MenuFixture {
 protected:
  FightValuePanelTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
    // No tutorial step: the banner keeps away while one is showing.
    PlayerData::Instance().SetGuideState(true);
  }

  /// The banner's plate in UI space.
  static Rect Plate(const FightValuePanel& banner) {
    const Vec2 half = banner.plate->Dimensions() / 2.f;
    const Vec2 low = Vec2(banner.plate->node()->TransformPoint(Vec3(-half, 0)));
    const Vec2 high = Vec2(banner.plate->node()->TransformPoint(Vec3(half, 0)));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  /// The buttons of the screen that the banner's plate lies over.
  static std::vector<std::string> Hidden(const FightValuePanel& banner) {
    const Rect plate = Plate(banner);
    std::vector<std::string> hidden;
    for (const TouchBox* box : UiSystem::Instance().TappableBoxes()) {
      const Vec2 middle = Vec2(box->node()->TransformPoint(Vec3(box->center, 0)));
      const Vec2 half = box->Extent() / 2.f;
      if (half.x * half.y * 4 > plate.width * plate.height) continue;
      if (middle.x + half.x > plate.x && middle.x - half.x < plate.x + plate.width && middle.y + half.y > plate.y &&
          middle.y - half.y < plate.y + plate.height) {
        hidden.push_back(box->node()->Path());
      }
    }
    return hidden;
  }
};

TEST_F(FightValuePanelTest, TheBannerHidesNoButtonOfTheScreensWhereTheFightValueRises) {
  EnterMenu();
  FightValuePanel& banner = *FightValuePanel::Instance;
  struct Case {
    PanelType screen;
    PanelPopUpState state;
    // The rise comes from a dialog that closes in the same tap.
    bool closes;
  };
  const Case cases[] = {
      {PanelType::EquipChipPanel, PanelPopUpState::UnPopUp, false},
      {PanelType::ChipUpgradePanel, PanelPopUpState::UnPopUp, false},
      {PanelType::MechaContentPanel, PanelPopUpState::UnPopUp, false},
      {PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp, false},
      {PanelType::CharacterPanel, PanelPopUpState::UnPopUp, false},
      {PanelType::CharacterUpgradePanel, PanelPopUpState::PopUp, false},
      {PanelType::CharacterUpgradePanel, PanelPopUpState::PopUp, true},
  };
  int total = banner.curFightValue;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}{}", EnumName(c.screen), c.closes ? ", closed" : ""));
    if (c.screen == PanelType::MechaPartsUpgradePanel) MechaPartsUpgradePanel::Instance->InitData(11);
    if (c.screen == PanelType::CharacterUpgradePanel) {
      manager()->ShowPanel(PanelType::CharacterPanel, PanelPopUpState::UnPopUp);
      CharacterUpgradePanel::Instance->InitData(PlayerData::Instance().CurrentCharacterId());
    }
    manager()->ShowPanel(c.screen, c.state);
    Settle();
    banner.FightValueChange(total += 100);
    if (c.closes) manager()->HidePanel();
    Settle();
    ASSERT_TRUE(banner.node()->activeSelf());
    EXPECT_EQ(Hidden(banner), std::vector<std::string>{});
    manager()->GoHomePanel();
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_FALSE(banner.node()->activeSelf());
  }
}

}  // namespace
}  // namespace zenth
