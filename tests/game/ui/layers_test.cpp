/*
 * Drives the menu's input layers and its dimming backdrop directly, then reads back the camera
 * masks, sprite layers and sorting orders they leave. Each test enters the menu first and changes
 * shared state step by step, so the order of the calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using L = PanelLayerType;

class LayersTest : public testing_support::MenuFixture {
 protected:
  void SetUp() override { EnterMenu(); }
  int& mask() { return layers().uiCamera->inputMask; }
};

TEST_F(LayersTest, EachLayerGivesTheMainCameraItsOwnMask) {
  const struct {
    L layer;
    // Each mask has a single bit, at the number of the layer: BaseUI is layer 8, so 1 << 8 = 256,
    // and PopPanel is layer 15, so 1 << 15 = 32768.
    int mask;
  } cases[] = {{L::BaseUI, 256},   {L::Dialog1, 512},    {L::Dialog2, 1024},  {L::Dialog3, 2048},
               {L::Dialog4, 4096}, {L::PopPanel, 32768}, {L::TipPanel, 65536}};
  for (const auto& c : cases) {
    layers().SetEventLayer(c.layer);
    EXPECT_EQ(mask(), c.mask) << EnumName(c.layer);
  }
  // The topside layer leaves the mask alone; the layer form of None takes every panel's input away.
  layers().SetEventLayer(L::TopsidePanel);
  EXPECT_EQ(mask(), 65536);
  EXPECT_EQ(layers().preLayer, L::TipPanel);
  EXPECT_EQ(layers().curLayer, L::TopsidePanel);
  layers().SetEventLayer(L::None);
  EXPECT_EQ(mask(), 0);
}

// This form finds the layer from the panel. The fixture lists ShopPanel on PopPanel and SignPanel
// on TopsidePanel, while KnapsackPanel is not listed and ends as None. Unlike a direct call with
// None, that keeps the mask.
TEST_F(LayersTest, ThePanelFormLeavesTheMaskAloneForTopsideAndUnknownPanels) {
  layers().SetEventLayer(PanelType::ShopPanel);
  EXPECT_EQ(mask(), 32768);
  layers().SetEventLayer(PanelType::SignPanel);
  EXPECT_EQ(mask(), 32768);
  EXPECT_EQ(layers().curLayer, L::TopsidePanel);
  layers().SetEventLayer(PanelType::KnapsackPanel);
  EXPECT_EQ(mask(), 32768);
  EXPECT_EQ(layers().curLayer, L::None);
}

TEST_F(LayersTest, TheWaitingLayerRestoresTheMasksOfItsFirstCall) {
  layers().SetEventLayer(L::PopPanel);
  const int pop = layers().popPanelCamera->inputMask, tip = layers().tipPanelCamera->inputMask;
  layers().ShowWaittingLayer();
  layers().SetEventLayer(L::BaseUI);
  // The pop-up mask is already 0 at this second call. Saving the masks again would store that 0
  // and BaseUI's mask, and hiding could no longer bring back the values from before the wait.
  layers().ShowWaittingLayer();
  EXPECT_EQ(layers().popPanelCamera->inputMask, 0);
  layers().HideWaittingLayer();
  EXPECT_EQ(mask(), 32768);
  EXPECT_EQ(layers().popPanelCamera->inputMask, pop);
  EXPECT_EQ(layers().tipPanelCamera->inputMask, tip);
  // A second hide has nothing left to restore and must change nothing.
  layers().HideWaittingLayer();
  EXPECT_EQ(mask(), 32768);
}

TEST_F(LayersTest, TheBackdropDimsOnTheLayerOfTheDialog) {
  TranslucentUIMaskManager& mask = backdrop();
  mask.Show(PanelType::ShopPanel, L::TopsidePanel, PanelPopUpState::TopSide, 0.4f);
  EXPECT_EQ(mask.blackSprite->node()->layer, 18);
  EXPECT_EQ(mask.blackSprite->sortingOrder, 140);
  // Cleared so that the message found below must come from the call with no layer.
  log.clear();
  mask.Show(PanelType::ShopPanel, L::None, PanelPopUpState::Tip, 0.4f);
  EXPECT_EQ(mask.blackSprite->node()->layer, 18);
  EXPECT_EQ(mask.blackSprite->sortingOrder, 140);
  EXPECT_NE(std::ranges::find(log, "层级为空"), log.end());
  // The battle panels and the tooltip have no picture under them.
  mask.Show(PanelType::DialogPanel, L::PopPanel, PanelPopUpState::PopUp, 0.4f);
  EXPECT_FALSE(mask.blueSprite->node()->activeSelf());
  // The fade ends at 160 / 255.
  Settle();
  EXPECT_NEAR(mask.blackSprite->color.a, 160 / 255.f, 1e-4);
}

TEST_F(LayersTest, TheSharedBackdropStaysOutUnderTheHomeScreensOwn) {
  TranslucentUIMaskManager& mask = backdrop();
  // The blue sprite is the shared backdrop. The pop-up step below tells something only because
  // HomePanel has just hidden the sprite.
  const auto shown = [&] { return mask.blueSprite->node()->activeSelf(); };
  mask.Show(PanelType::MechaPanel, L::BaseUI, PanelPopUpState::UnPopUp, 0.4f);
  EXPECT_TRUE(shown());
  mask.Show(PanelType::HomePanel, L::BaseUI, PanelPopUpState::UnPopUp, 0.4f);
  EXPECT_FALSE(shown());
  mask.Show(PanelType::SignPanel, L::PopPanel, PanelPopUpState::PopUp, 0.4f);
  EXPECT_FALSE(shown()) << "a pop-up over the home screen keeps the home's backdrop";
  EXPECT_TRUE(mask.blackSprite->node()->activeSelf());
  mask.Show(PanelType::ChapterPanel, L::BaseUI, PanelPopUpState::UnPopUp, 0.4f);
  EXPECT_TRUE(shown()) << "the next screen without a backdrop of its own brings it back";
}

TEST_F(LayersTest, TheBackdropCoversEveryWindowShape) {
  const struct {
    int width, height;
    // The window's aspect and 16:9 are divided larger by smaller, so the scale does not fall below
    // 1: 4:3 gives 1.778 / 1.333 = 1.333, and 2520x1080 gives 2.333 / 1.778 = 1.3125.
    float scale;
  } cases[] = {{1920, 1080, 1},
               {1280, 720, 1},
               {1440, 1080, (16 / 9.f) / (4 / 3.f)},
               {2520, 1080, (2520 / 1080.f) / (16 / 9.f)}};
  for (const auto& c : cases) {
    UiSystem::Instance().SetWindowSize(c.width, c.height);
    backdrop().Init();
    EXPECT_NEAR(backdrop().diffScreenScale, c.scale, 1e-4) << c.width << "x" << c.height;
  }
  // The UI system is a singleton, so a size left here would carry over into later tests.
  UiSystem::Instance().SetWindowSize(1920, 1080);
}

}  // namespace
}  // namespace zenth
