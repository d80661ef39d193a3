/*
 * Drives the menu's panel manager through a loaded menu and checks what each opening or closing
 * does to the panel stack, the top bar, the backdrop, the camera input masks and the back key.
 * Tests open panels by type and state, then read the manager's stack and current type, or a static
 * journal in which the panels log show, hide and resume. Frames are stepped by hand, so slides,
 * counters and key presses advance only when a test asks. PlayerData, PublicSceneObj and Prefs are
 * shared objects, which is why several tests put back the values they changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/input.h"
#include "engine/host/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "game/core/public_scene_obj.h"
#include "game/data/data_manager.h"
#include "game/data/tables.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using testing_support::CountingPanel;
using P = PanelType;
using S = PanelPopUpState;

// Each test starts with the home screen as the single stack entry and with an empty journal.
class UIManagerTest : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    EnterMenu();
    // Cleared after EnterMenu, so that calls logged while the menu loads do not show up in a
    // test's first reading.
    CountingPanel::journal.clear();
  }
  void Open(P type, S state) { manager()->ShowPanel(type, state); }
  // Reading also empties the journal, so an expectation sees only the calls since the last
  // reading. A bare Journal() call throws away the steps that led up to the part under test.
  std::vector<std::string> Journal() { return std::exchange(CountingPanel::journal, {}); }
  // Press and release each get their own input frame and game frame, so the menu sees one whole
  // key stroke. The reset leaves no key state behind for the next press.
  void PressBack() {
    Input::PressKey("Escape");
    Input::BeginFrame();
    Frame();
    Input::ReleaseKey("Escape");
    Input::BeginFrame();
    Frame();
    Input::Reset();
  }
};

// HomePanel stands in both lists with different layers, so getting BaseUI and not Dialog2 shows
// which list wins. BattlePanel shows that the game list is read as well.
TEST(UIPanelDataTest, TheMenuListWinsAndAnUnlistedTypeHasNoLayer) {
  testing_support::ShippedContent content;
  content.Write("Config/UIPanelData.xml", R"(<UIPanelData>
  <MainSceneUIList><UIPanelStruct panelType="HomePanel" layerType="BaseUI"/></MainSceneUIList>
  <GameSceneUIList><UIPanelStruct panelType="HomePanel" layerType="Dialog2"/>
    <UIPanelStruct panelType="BattlePanel" layerType="Dialog3"/></GameSceneUIList>
</UIPanelData>)");
  // Must come after the write, so that the lookups below use this file and not a table read
  // earlier.
  UIPanelData::RefreshData();
  const UIPanelData& data = UIPanelData::Instance();
  EXPECT_EQ(data.GetPanelLayerType(P::HomePanel), PanelLayerType::BaseUI);
  EXPECT_EQ(data.GetPanelLayerType(P::BattlePanel), PanelLayerType::Dialog3);
  EXPECT_EQ(data.GetPanelLayerType(P::ShopPanel), PanelLayerType::None);
  UIPanelData::RefreshData();
}

TEST_F(UIManagerTest, TheLoaderOpensTheHomeScreenUnderTheTopBar) {
  EXPECT_EQ(manager()->curUIPanelType, P::HomePanel);
  EXPECT_EQ(manager()->Stack().size(), 1u);
  EXPECT_TRUE(Shown(P::HomePanel));
  EXPECT_FALSE(Shown(P::MechaPanel));
  // The top bar stays up after loading; every other panel waits hidden.
  EXPECT_TRUE(InformationPanel::Instance->node()->activeSelf());
  // With a full screen on top, the UI camera takes input for that screen's layer alone.
  EXPECT_EQ(layers().uiCamera->inputMask, PanelLayerMask(PanelLayerType::BaseUI));
  EXPECT_EQ(backdrop().oriBgName, "BigBG_HomePanel");
}

// What decides is the popUpState stored in the panel being opened, read before this opening
// replaces it. The state of the panel below is not enough to predict the result.
TEST_F(UIManagerTest, APopUpHidesAPopUpTopOnlyWhenItsLastOpeningWasAPopUp) {
  Open(P::ShopPanel, S::PopUp);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"ShopPanel show"}));
  // Never opened: its stored state is PopUp, so the pop-up below goes.
  Open(P::VipPanel, S::PopUp);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"ShopPanel hide", "VipPanel show"}));
  manager()->HidePanel();
  Journal();
  // Last opened as Tip: opened as a pop-up over a pop-up, it leaves the one below alone.
  Open(P::VipPanel, S::Tip);
  // Closing VipPanel does not reset its stored state: it stays Tip, and the next opening goes by
  // that.
  manager()->HidePanel();
  Journal();
  Open(P::VipPanel, S::PopUp);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"VipPanel show"}));
  // A full screen always hides the top.
  Open(P::MechaPanel, S::UnPopUp);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"VipPanel hide", "MechaPanel show"}));
}

// The stack does not filter repeats. Home plus MechaPanel twice makes three entries, and two
// closes are needed to get back to the home screen.
TEST_F(UIManagerTest, ThePanelOnTopIsPushedAgainAndTheLastCloseKeepsTheCurrentType) {
  Open(P::MechaPanel, S::UnPopUp);
  Open(P::MechaPanel, S::UnPopUp);
  EXPECT_EQ(manager()->Stack().size(), 3u);
  Journal();
  manager()->HidePanel();
  // The entry below is the same panel, so it is hidden and then shown again, in that order. The
  // other way round would leave the screen invisible.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"MechaPanel hide", "MechaPanel show"}));
  EXPECT_EQ(manager()->curUIPanelType, P::MechaPanel);

  // With the stack emptied first, ShopPanel is its only entry, and closing it leaves nothing below
  // to become current.
  manager()->ClearStack();
  Open(P::ShopPanel, S::UnPopUp);
  manager()->HidePanel();
  EXPECT_TRUE(manager()->Stack().empty());
  // The type is only rewritten when another panel takes over, so it can name a closed panel. Ask
  // the stack, not the type, whether something is open.
  EXPECT_EQ(manager()->curUIPanelType, P::ShopPanel);
  // The top bar's back button then finds the stack empty and goes home.
  InformationPanel::Instance->OnBackButtonClick();
  EXPECT_EQ(manager()->curUIPanelType, P::HomePanel);
  EXPECT_EQ(manager()->Stack().size(), 1u);
}

// Three closings are compared: a pop-up over a full screen, a pop-up over a pop-up, and a tip over
// a full screen. Resume follows show, and only when the closed panel was a pop-up.
TEST_F(UIManagerTest, ClosingAPopUpResumesThePanelBelowAndTheTopBarFollowsFullScreens) {
  Open(P::MechaPanel, S::UnPopUp);
  EXPECT_EQ(InformationPanel::Instance->node()->layer, static_cast<int>(PanelLayerType::BaseUI));
  Open(P::ShopPanel, S::PopUp);
  Journal();
  manager()->HidePanel();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"ShopPanel hide", "MechaPanel show", "MechaPanel resume"}));

  // Back on a pop-up, the top bar stays where it is.
  Open(P::ShopPanel, S::PopUp);
  // Setting the stored state to Tip by hand keeps ShopPanel up when VipPanel opens over it as a
  // pop-up.
  manager()->GetPanel(P::VipPanel)->popUpState = S::Tip;
  Open(P::VipPanel, S::PopUp);
  // Moved by hand, so that reading 3 after the close shows that the close left the bar alone.
  InformationPanel::Instance->ChangeLayer(3);
  Journal();
  manager()->HidePanel();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"VipPanel hide", "ShopPanel show", "ShopPanel resume"}));
  EXPECT_EQ(InformationPanel::Instance->node()->layer, 3);

  // A closed tip is no pop-up: no resume, and the top bar goes to the full screen below.
  manager()->HidePanel();
  Open(P::ReChargePanel, S::Tip);
  Journal();
  manager()->HidePanel();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"ReChargePanel hide", "MechaPanel show"}));
  EXPECT_EQ(InformationPanel::Instance->node()->layer, static_cast<int>(PanelLayerType::BaseUI));
}

// Each panel is opened in a state that does not fit its layer, so the outcome tells which of the
// two counts on return. ShopPanel is opened as a full screen but lies on PopPanel: once VipPanel
// closes over it, the backdrop dims at layer 15, order 100. MechaPanel, opened as Tip on BaseUI,
// gets no dimming.
TEST_F(UIManagerTest, TheStateOfAResumedPanelComesFromItsLayer) {
  struct Case {
    P below;
    S opened;
    PanelLayerType layer;
    bool dims;
    // Compared only where dims is true, so the zeros in the last row stand for nothing.
    int dimLayer, dimOrder;
  };
  const Case cases[] = {
      {P::ShopPanel, S::UnPopUp, PanelLayerType::PopPanel, true, 15, 100},
      {P::ReChargePanel, S::PopUp, PanelLayerType::TipPanel, true, 16, 120},
      // The dialogs above everything dim one layer higher than their own.
      {P::SignPanel, S::UnPopUp, PanelLayerType::TopsidePanel, true, 18, 140},
      {P::MechaPanel, S::Tip, PanelLayerType::BaseUI, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.below));
    // Each case starts from the home screen, so the panel left open by the case before is not
    // underneath.
    manager()->GoHomePanel();
    Open(c.below, c.opened);
    // A full screen covers the panel under test, so the close that follows has to bring it back.
    Open(P::VipPanel, S::UnPopUp);
    manager()->HidePanel();
    DimMask& dim = *backdrop().blackSprite;
    EXPECT_EQ(dim.node()->activeSelf(), c.dims);
    if (c.dims) {
      EXPECT_EQ(dim.node()->layer, c.dimLayer);
      EXPECT_EQ(dim.sortingOrder, c.dimOrder);
    }
    // The panel keeps the state it was opened in.
    EXPECT_EQ(Panel(c.below)->popUpState, c.opened);
    EXPECT_EQ(layers().curLayer, c.layer);
  }
}

// Both switches are static and write to the shared profile, so the results are read from
// PlayerData and not from a panel.
TEST_F(UIManagerTest, TheDevelopmentSwitchesOpenEverything) {
  PlayerData& player = PlayerData::Instance();
  UIManager::UnLockEveryLevel();
  for (int chapter = 1; chapter <= 5; ++chapter) {
    // An assertion, because the next line dereferences the entry. The chapter number is printed to
    // tell which one was missing.
    ASSERT_TRUE(player.GetStoryLevelInfo(chapter)) << chapter;
    EXPECT_EQ(player.GetStoryLevelInfo(chapter)->unLockLevelID, 9);
  }
  EXPECT_EQ(player.levelJson().challengeLevelInfo.bossChallengeUnLockLevel, 10);
  UIManager::UnLockEveryMechaAndHero();
  for (const std::string& id : MechaData::Instance().GetIDList()) {
    // The tables list ids as text while the profile looks them up by number, so an id that is not
    // a number would make std::stoi throw here.
    const auto mecha = player.GetMechaGradeInfo(std::stoi(id));
    ASSERT_TRUE(mecha) << id;
    EXPECT_EQ(mecha->starGrade, 5);
  }
  for (const std::string& id : CharacterData::Instance().GetIDList()) {
    EXPECT_TRUE(player.GetCharacterGradeInfo(std::stoi(id))) << id;
  }
}

TEST_F(UIManagerTest, TheTopBarKnowsTheHomeScreen) {
  InformationPanel& bar = *InformationPanel::Instance;
  // The home screen and the other screens show opposite halves of the bar: back and home buttons
  // on one side, player information and settings on the other. The vipTrans position moves with
  // them, from -567 to -429 at home.
  auto check = [&](bool home) {
    EXPECT_EQ(bar.backButton->activeSelf(), !home);
    EXPECT_EQ(bar.homeBtn->activeSelf(), !home);
    EXPECT_EQ(bar.playerInformation->activeSelf(), home);
    EXPECT_EQ(bar.btnSetting->activeSelf(), home);
    EXPECT_EQ(bar.vipTrans->LocalPosition().x, home ? -429 : -567);
  };
  check(true);
  Open(P::MechaPanel, S::UnPopUp);
  check(false);
  // The bar slides in with the screen's own parts, in the shared slide of 0.2 s.
  for (int i = 0; i < 7; ++i) Frame();
  EXPECT_EQ(bar.InformationTrans->LocalPosition(), bar.InformationTransPos);
  // A profile without an icon shows the blank one.
  PlayerData::Instance().playerInfo().playerIconId = 0;
  bar.SetPlayerIcon();
  EXPECT_EQ(bar.playerIcon->spriteName(), "tishiyuan");
  PlayerData::Instance().playerInfo().playerIconId = 2;
  bar.SetPlayerIcon();
  EXPECT_EQ(bar.playerIcon->spriteName(), PlayerIconData::Instance().GetUIIconName(2));
  bar.OnHomeButtonClick();
  check(true);
  // MechaPanel lay over the home screen. Going home leaves one entry and does not push a second
  // home screen on top.
  EXPECT_EQ(manager()->Stack().size(), 1u);
}

TEST_F(UIManagerTest, TheTopBarSlidesInWithAScreenButNotWhenWhatSatOverItCloses) {
  InformationPanel& bar = *InformationPanel::Instance;
  // Steps one frame and then compares with the rest position, so it has to be called right after
  // the action it judges. A slide that has begun is still off its rest position at that point.
  auto sliding = [&] {
    Frame();
    return bar.InformationTrans->LocalPosition() != bar.InformationTransPos;
  };
  Open(P::MechaPanel, S::UnPopUp);
  EXPECT_TRUE(sliding());
  Settle();
  struct Case {
    P over;
    S state;
    bool slides;
  };
  const Case cases[] = {
      {P::ReChargePanel, S::Tip, false},
      {P::TipPanel, S::PopUp, false},
      {P::ShopPanel, S::PopUp, false},
      {P::SignPanel, S::TopSide, false},
      // A full screen hid the one below: that one arrives again, and the bar with it.
      {P::HomePanel, S::UnPopUp, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.over));
    Open(c.over, c.state);
    // Lets any slide caused by the opening run out, so that what is measured next comes from the
    // close alone.
    Settle();
    manager()->HidePanel();
    // The slide only means something if the close led back to MechaPanel, so a wrong panel ends
    // the test here.
    ASSERT_EQ(manager()->curUIPanelType, P::MechaPanel);
    EXPECT_EQ(sliding(), c.slides);
    EXPECT_TRUE(bar.node()->activeSelf());
    Settle();
  }
  // A bar that had hidden itself comes back with its slide.
  Open(P::TipPanel, S::PopUp);
  // The bar is switched off while TipPanel is open. The same close that gave no slide in the table
  // must now bring the bar back and slide it in.
  bar.node()->SetActive(false);
  manager()->HidePanel();
  EXPECT_TRUE(bar.node()->activeSelf());
  EXPECT_TRUE(sliding());
}

// The Exit preference is the visible sign that the back key asked to leave. On MechaPanel the key
// neither sets it nor closes the panel. It is zeroed before and after, because preferences are
// shared between tests.
TEST_F(UIManagerTest, TheBackKeyAsksToLeaveOnlyOnTheHomeScreen) {
  Prefs::SetInt("Exit", 0);
  Open(P::MechaPanel, S::UnPopUp);
  PressBack();
  EXPECT_EQ(Prefs::GetInt("Exit"), 0);
  EXPECT_EQ(manager()->curUIPanelType, P::MechaPanel);

  manager()->GoHomePanel();
  PressBack();
  EXPECT_EQ(Prefs::GetInt("Exit"), 1);
  Prefs::SetInt("Exit", 0);
}

// Loads the menu scene again and keeps pressing the back key while the new manager has no panel
// open yet.
TEST_F(UIManagerTest, TheBackKeyWaitsForTheFirstScreen) {
  Prefs::SetInt("Exit", 0);
  // Kept only to compare addresses. It is not dereferenced after the load, when the old manager
  // may be gone.
  const UIManager* before = manager();
  Scenes::Load("UIScene");
  for (int frame = 0; frame < 10 && manager() == before; ++frame) Frame();
  ASSERT_TRUE(manager() && manager() != before);
  // The test needs the gap between the new manager and its first panel; without it the loop below
  // would check nothing.
  ASSERT_TRUE(manager()->Stack().empty());
  int pressed = 0;
  // Ends as soon as a panel is on the stack. The limit of 200 rounds keeps a menu that fails to
  // open from hanging the test.
  for (int frame = 0; frame < 200 && manager()->Stack().empty(); ++frame) {
    Input::PressKey("Escape");
    Input::BeginFrame();
    Frame();
    Input::ReleaseKey("Escape");
    Input::BeginFrame();
    Frame();
    ++pressed;
    EXPECT_EQ(Prefs::GetInt("Exit"), 0) << "frame " << frame;
  }
  Input::Reset();
  // Shows that the key was really pressed several times during the wait.
  EXPECT_GT(pressed, 1);
  Settle();
  EXPECT_EQ(manager()->curUIPanelType, P::HomePanel);
  PressBack();
  EXPECT_EQ(Prefs::GetInt("Exit"), 1) << "the home screen is open now";
  Prefs::SetInt("Exit", 0);
}

// Kept apart from UIManagerTest, whose SetUp enters the menu. The child process runs SetUp too,
// and that would use up the one clearing per launch before the test has written its own value.
class ExitKeyTest : public testing_support::MenuFixture {};

TEST_F(ExitKeyTest, AnExitLeftFromTheLastRunIsClearedOncePerLaunch) {
  // A launch of its own: a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In the child, the first EnterMenu must turn the 1 into 0 and the second must leave the new 1
  // alone. Exit code 0 means both held, 4 that one did not. std::_Exit ends the child at once,
  // without teardown or exit handlers.
  EXPECT_EXIT(
      {
        Prefs::SetInt("Exit", 1);
        EnterMenu();
        const bool cleared = Prefs::GetInt("Exit") == 0;
        Prefs::SetInt("Exit", 1);
        EnterMenu();
        const bool kept = Prefs::GetInt("Exit") == 1;
        std::_Exit(cleared && kept ? 0 : 4);
      },
      testing::ExitedWithCode(0), "");
}

// The guide lies over whatever is open, so the home screen stays the current panel and the single
// stack entry. Only the input mask of popCamera changes while it is up.
TEST_F(UIManagerTest, TheGuideOverlayNeverTouchesTheStack) {
  Open(P::GuidePanel, S::PopUp);
  EXPECT_EQ(manager()->Stack().size(), 1u);
  EXPECT_EQ(manager()->curUIPanelType, P::HomePanel);
  EXPECT_EQ(manager()->popCamera->inputMask, 1);
  // HidePanel works on the stack, which does not hold the guide, so the overlay has a closing call
  // of its own.
  manager()->HideGuidePanel();
  EXPECT_EQ(manager()->popCamera->inputMask, PanelLayerMask(PanelLayerType::PopPanel));
}

// ShowPanel has to give up before it changes anything when the menu holds no panel of that type.
// Otherwise the stack or the current type would name a panel that cannot be shown.
TEST_F(UIManagerTest, AnUnloadedPanelOpensNothing) {
  Open(P::KnapsackPanel, S::UnPopUp);
  EXPECT_EQ(manager()->Stack().size(), 1u);
  EXPECT_EQ(manager()->curUIPanelType, P::HomePanel);
}

// Only a full screen brings its own background. The pop-up and the tip leave the sprite as the
// screen below set it.
TEST_F(UIManagerTest, ADialogKeepsTheBackgroundOfTheScreenBelow) {
  Open(P::ShopPanel, S::PopUp);
  EXPECT_EQ(backdrop().blueSprite->spriteName(), "BigBG_HomePanel");
  Open(P::MechaPanel, S::UnPopUp);
  EXPECT_EQ(backdrop().blueSprite->spriteName(), "bg_03");
  Open(P::VipPanel, S::Tip);
  EXPECT_EQ(backdrop().blueSprite->spriteName(), "bg_03");
}

TEST_F(UIManagerTest, TheReturnFromABattleOpensItsPanelAndForgetsTheLevel) {
  ASSERT_TRUE(PublicSceneObj::Instance);
  PublicSceneObj& scene = *PublicSceneObj::Instance;
  scene.ReturnShowPanel = P::HomePanel;
  scene.returnLevelID = 1119;
  // The home screen needs no extra opening, so the answer is false, yet the level id is still used
  // up.
  EXPECT_FALSE(manager()->ShowReturnShowPanel());
  EXPECT_EQ(scene.returnLevelID, 0);

  scene.ReturnShowPanel = P::ShopPanel;
  scene.returnLevelID = 2311;
  EXPECT_TRUE(manager()->ShowReturnShowPanel());
  EXPECT_EQ(scene.returnLevelID, 0);
  EXPECT_EQ(manager()->curUIPanelType, P::ShopPanel);
  // The panel opened by the loader was closed for it.
  EXPECT_EQ(manager()->Stack().size(), 1u);
  // The scene object is shared, so the pending return is taken back before the next test.
  scene.ReturnShowPanel = P::None;
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// Level 1119 closes chapter 1. With chapter 2 locked the selection stays at 1, and after unlocking
// the same return moves it to 2. The id is zeroed in both cases.
TEST_F(UIManagerTest, TheLastLevelOfAChapterSelectsTheNextOnlyWhenItIsOpen) {
  ASSERT_TRUE(PublicSceneObj::Instance);
  PublicSceneObj& scene = *PublicSceneObj::Instance;
  PlayerData& profile = PlayerData::Instance();
  // The first half proves nothing if the profile already has chapter 2 open, so this is checked up
  // front.
  ASSERT_FALSE(profile.GetStoryLevelIsUnLock(2));
  profile.SetCurChapterId(1);
  scene.ReturnShowPanel = P::StoryLevelPanel;
  scene.returnLevelID = 1119;
  manager()->ShowReturnShowPanel();
  EXPECT_EQ(profile.CurChapterId(), 1);
  EXPECT_EQ(scene.returnLevelID, 0);

  profile.UnLockStoryChapter(2);
  ASSERT_TRUE(profile.GetStoryLevelIsUnLock(2));
  // The first return zeroed the id, so it has to be set again.
  scene.returnLevelID = 1119;
  manager()->ShowReturnShowPanel();
  EXPECT_EQ(profile.CurChapterId(), 2);
  EXPECT_EQ(scene.returnLevelID, 0);
  scene.ReturnShowPanel = P::None;
}

TEST_F(UIManagerTest, TheTopBarCountsCurrencyChangesFromWhatItShows) {
  InformationPanel& bar = *InformationPanel::Instance;
  PlayerData& profile = PlayerData::Instance();
  EXPECT_EQ(bar.coinValueText->content(), std::to_string(profile.Coin()));
  profile.SetCoin(1000);
  Frame();
  Frame();
  const int shown = std::stoi(bar.coinValueText->content());
  // Two frames in, the counter is still on its way, so the text must not have jumped to the new
  // amount.
  EXPECT_NE(shown, 1000);
  // A new change starts from the number on the bar at that moment.
  profile.SetCoin(3000);
  Frame();
  const int next = std::stoi(bar.coinValueText->content());
  // Min and max let the count run in either direction. With 600 on the bar, the next reading may
  // be anything from 600 to 3000, but not 500.
  EXPECT_TRUE(next >= std::min(shown, 3000) && next <= std::max(shown, 3000)) << next;
  Settle();
  Settle();
  EXPECT_EQ(bar.coinValueText->content(), "3000");
}

TEST_F(UIManagerTest, TheTopBarShowsTheAccountLevelAndTheNextStaminaPoint) {
  InformationPanel& bar = *InformationPanel::Instance;
  PlayerData& profile = PlayerData::Instance();
  profile.playerInfo().playerLevel = 14;
  profile.playerInfo().playerExp = DataManager::GetPlayerExpByLevel(14) / 4;
  // Five points below the maximum, since the countdown is shown only while stamina is missing.
  profile.SetVitality(DataManager::Instance().GetMaxVitality() - 5);
  ASSERT_TRUE(PublicSceneObj::Instance);
  PublicSceneObj::Instance->stamina.vitalityRocoverTime = 125.4f;
  // No frame is stepped before the texts are read, so the bar must be up to date as soon as the
  // screen opens.
  Open(P::MechaPanel, S::UnPopUp);
  EXPECT_EQ(bar.playerLevelText->content(), "Lv.14");
  EXPECT_NEAR(bar.playerExpFill->fillAmount, 0.25f, 0.01f);
  EXPECT_TRUE(bar.vitalityTime->activeSelf());
  // Seconds are rounded up before they are split: 125.4 becomes 126, which is 2 minutes and 6
  // seconds.
  EXPECT_EQ(bar.vitalityTimeText->content(), "02:06");
  // The countdown follows the persistent object's clock, and is gone at the maximum.
  PublicSceneObj::Instance->stamina.vitalityRocoverTime = 59.2f;
  Frame();
  // 59.2 rounds up to 60, and that must carry into the minutes: 01:00, not 00:60.
  EXPECT_EQ(bar.vitalityTimeText->content(), "01:00");
  profile.SetVitality(DataManager::Instance().GetMaxVitality());
  Frame();
  EXPECT_FALSE(bar.vitalityTime->activeSelf());
}

}  // namespace
}  // namespace zenth
