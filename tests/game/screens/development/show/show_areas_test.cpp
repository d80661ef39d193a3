#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/host/input.h"
#include "engine/render/components.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/controller_base.h"
#include "game/data/tables.h"
#include "game/screens/development/show/character_show_area.h"
#include "game/screens/development/show/mecha_show_area.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using P = PanelType;
using S = PanelPopUpState;

/// The menu scene's two stages, driven by the shipped top bar and the fixture's plain screens.
class ShowAreasTest : public testing_support::MenuFixture {
 protected:
  CharacterShowArea& heroes() const { return *CharacterShowArea::Instance; }
  MechaShowArea& mechas() const { return *MechaShowArea::Instance; }
  /// The names of the hero models shown now.
  std::vector<std::string> ShownHeroes() const {
    std::vector<std::string> shown;
    for (const Ref<Node>& model : heroes().characterList) {
      if (model && model->activeSelf()) shown.push_back(model->name);
    }
    return shown;
  }
};

TEST_F(ShowAreasTest, TheHomeScreenShowsTheCurrentHeroAloneAndTheMechaScreenItsMecha) {
  EnterMenu();
  ASSERT_TRUE(CharacterShowArea::Instance && MechaShowArea::Instance);
  ASSERT_EQ(manager()->mechaShowArea.get(), MechaShowArea::Instance.get());
  // Every hero of the table has a model; only the current one stands on the stage.
  EXPECT_EQ(heroes().characterList.size(), size_t(CharacterData::Instance().GetDataRow()));
  EXPECT_TRUE(heroes().node()->activeSelf());
  EXPECT_EQ(ShownHeroes(), (std::vector<std::string>{"Character_Marek"}));
  EXPECT_FALSE(mechas().node()->activeSelf());
  EXPECT_FALSE(heroes().isCanTouch);

  manager()->ShowPanel(P::MechaPanel, S::UnPopUp);
  EXPECT_FALSE(heroes().node()->activeSelf());
  EXPECT_TRUE(mechas().node()->activeSelf());
  EXPECT_EQ(mechas().curSelectTransform->name, "A1");
  EXPECT_TRUE(mechas().curSelectTransform->activeSelf());
  // The top bar shows itself after the screen it rides on: the screen's drag stays on.
  EXPECT_TRUE(mechas().isCanTouch);

  // A pop-up over it keeps the figure but ends the drag; back home the hero returns.
  manager()->ShowPanel(P::VipPanel, S::PopUp);
  EXPECT_TRUE(mechas().node()->activeSelf());
  EXPECT_FALSE(mechas().isCanTouch);
  manager()->GoHomePanel();
  EXPECT_TRUE(heroes().node()->activeSelf());
  EXPECT_FALSE(mechas().node()->activeSelf());
}

TEST_F(ShowAreasTest, TheHeroScreenTurnsTheHeroByADragOnHim) {
  EnterMenu();
  UiSystem::Instance().SetWindowSize(1920, 1080);
  heroes().Show(P::CharacterPanel);
  ASSERT_TRUE(heroes().isCanTouch);
  ASSERT_TRUE(heroes().touch->activeSelf());
  for (int frame = 0; frame < 60; ++frame) Frame();
  // Where the hero screen stands him, in window pixels from the lower left: a drag 100 pixels to the right.
  auto finger = [this](void (*touch)(int, Vec2), Vec2 ui) {
    touch(0, ui + Vec2(960, 540));
    Input::BeginFrame();
    Frame();
  };
  finger(&Input::PressTouch, {-500, -40});
  finger(&Input::MoveTouch, {-450, -40});
  finger(&Input::MoveTouch, {-400, -40});
  finger(&Input::ReleaseTouch, {-400, -40});
  Input::Reset();
  // One degree a pixel, to the right towards smaller angles.
  EXPECT_NEAR(std::remainder(heroes().curSelectTransform->LocalEulerAngles().y + 100, 360.f), 0, 0.5f);
  // The home screen shows him straight again and takes no drag.
  manager()->GoHomePanel();
  heroes().Show(P::HomePanel);
  EXPECT_FALSE(heroes().isCanTouch);
  EXPECT_NEAR(std::remainder(heroes().curSelectTransform->LocalEulerAngles().y, 360.f), 0, 0.01f);
}

TEST_F(ShowAreasTest, AStarGainedLightsTheStageForOneSecond) {
  EnterMenu();
  manager()->ShowPanel(P::MechaPanel, S::UnPopUp);
  ASSERT_TRUE(mechas().UpgradePS);
  EXPECT_FALSE(mechas().UpgradePS->activeSelf());
  PlayerData::Instance().SetMechaStarGrade(1, 1);
  EXPECT_TRUE(mechas().UpgradePS->activeSelf());
  EXPECT_FALSE(ParticleSystem::AllStopped(*mechas().UpgradePS));
  for (int frame = 0; frame < 20; ++frame) Frame();
  // A second star within the second starts the second again.
  PlayerData::Instance().SetMechaStarGrade(1, 1);
  for (int frame = 0; frame < 20; ++frame) Frame();
  EXPECT_TRUE(mechas().UpgradePS->activeSelf());
  for (int frame = 0; frame < 12; ++frame) Frame();
  EXPECT_FALSE(mechas().UpgradePS->activeSelf());
}

TEST_F(ShowAreasTest, AMechaGainedOrGivenBackTakesItsLookAtOnce) {
  EnterMenu();
  PlayerData& profile = PlayerData::Instance();
  ASSERT_FALSE(profile.MechaIsUnLock(2));
  auto look = [this](int mechaId) {
    const std::string name = MechaData::Instance().GetMechaPrefabName(mechaId);
    for (const Ref<ActorUpgradePartManager>& parts : mechas().mechaUpgradePartList) {
      if (parts && parts->node()->name == name) return parts->shownLevel();
    }
    return -1;
  };
  profile.UnLockMecha(2);
  EXPECT_EQ(look(2), 1);
  // Given back, it stands in the grey of a mecha not owned, which wears the top armour.
  profile.RecycleMecha(2);
  EXPECT_EQ(look(2), ActorUpgradePartManager::kTopStar);
  EXPECT_FALSE(profile.MechaIsUnLock(2));
}

TEST_F(ShowAreasTest, AHeroBrowsedToButNotOwnedIsNotCurrentAfterTheNextLoad) {
  // The shipped home screen, not the fixture's plain one.
  std::filesystem::remove(content.folder / "UI/Panel/HomePanel.xml");
  PlayerData& profile = PlayerData::Instance();
  ASSERT_FALSE(profile.CharacterIsUnLock(3));
  profile.SetCurrentCharacterId(3);
  EnterMenu();
  EXPECT_EQ(profile.CurrentCharacterId(), 1);
  EXPECT_EQ(ShownHeroes(), (std::vector<std::string>{"Character_Marek"}));

  // Browsing shows the unowned hero grey on the stage; leaving the screen brings the owned one back.
  BasePanel* home = Panel(P::HomePanel);
  home->node()->SendMessage("OnRightCharacterButtonClick");
  EXPECT_EQ(profile.CurrentCharacterId(), 2);
  EXPECT_EQ(ShownHeroes(), (std::vector<std::string>{"Character_Tolvi"}));
  manager()->ShowPanel(P::MechaPanel, S::UnPopUp);
  EXPECT_EQ(profile.CurrentCharacterId(), 1);
}

}  // namespace
}  // namespace zenth
