#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "engine/ui/widgets.h"
#include "tests/engine/ui/offscreen.h"

namespace zenth {
namespace {

class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    Assets::Mount("tests/engine/ui/fixtures");
    screen = Templates::Instantiate("UI/Fixture/Dialog");
    runtime.Frame(1 / 60.0, false);
  }
  ~DialogTest() override {
    Assets::Unmount("tests/engine/ui/fixtures");
    EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
  }

  UiSystem& ui() { return UiSystem::Instance(); }
  Node* Find(std::string_view name) { return screen->FindDeep(name); }

  Runtime runtime;
  Node* screen = nullptr;
};

TEST_F(DialogTest, IsBuiltFromTheKitAndAnswersTaps) {
  const std::vector<std::string> texts = ui().VisibleTexts();
  EXPECT_NE(std::ranges::find(texts, "邮件"), texts.end());
  EXPECT_NE(std::ranges::find(texts, "一键领取"), texts.end());

  int claimed = 0;
  auto* claimAll = Find("ClaimAll")->GetComponent<Button>();
  claimAll->clicked.Add(screen, [&] { ++claimed; });
  ui().Tap(Vec2(Find("ClaimAll")->Position()));
  EXPECT_EQ(claimed, 1);

  // The dim mask keeps the top bar from taking touches while the dialog is up.
  EXPECT_NE(ui().BoxAt(Vec2(Find("Back")->Position())), Find("Back")->GetComponent<Button>());

  // The list scrolls to show its last row, whose button then takes the tap.
  auto* list = Find("List")->GetComponent<ScrollArea>();
  ASSERT_TRUE(list->Scrolls());
  Node* lastClaim = Find("Row6")->Find("Claim");
  EXPECT_NE(ui().BoxAt(Vec2(lastClaim->Position())), lastClaim->GetComponent<Button>());
  list->SetValue(1);
  EXPECT_EQ(ui().BoxAt(Vec2(lastClaim->Position())), lastClaim->GetComponent<Button>());
}

TEST_F(DialogTest, AnchorsFollowTheEdgesOfWideWindows) {
  Node* back = Find("Back");
  ui().SetWindowSize(1280, 720);
  const float designX = back->Position().x;
  ui().SetWindowSize(2520, 1080);
  EXPECT_NEAR(back->Position().x, designX - (2520 - 1920) / 2.f, 1e-3);
  ui().SetWindowSize(1440, 1080);
  EXPECT_NEAR(back->Position().x, designX, 1e-3);
  EXPECT_NEAR(back->Position().y, 490 + (1920 / (4 / 3.f) - 1080) / 2, 1e-3);
}

TEST_F(DialogTest, LooksRightAtEveryWindowShape) {
  Offscreen* offscreen = Offscreen::Open(1280, 720);
  if (!offscreen) GTEST_SKIP() << "no OpenGL ES 3 here";
  const struct {
    int width, height;
    const char* name;
  } shapes[] = {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {1680, 720, "21x9"}};
  auto* list = Find("List")->GetComponent<ScrollArea>();
  list->SetValue(0.3f);
  for (const auto& shape : shapes) {
    offscreen->Resize(shape.width, shape.height);
    ui().SetWindowSize(shape.width, shape.height);
    offscreen->Clear(kBlack);
    runtime.Frame(1 / 60.0, true);
    offscreen->Save(fmt::format("build/ui-shots/dialog-{}.png", shape.name));
    // Nothing of the ground is left black at any shape.
    for (Vec2 corner : {Vec2(2, 2), Vec2(shape.width - 3, shape.height - 3)}) {
      EXPECT_GT(offscreen->Pixel(int(corner.x), int(corner.y)).b, 0.03) << shape.name;
    }
  }
}

TEST_F(DialogTest, TheHudShowsCooldownDialsAtTheEdges) {
  Offscreen* offscreen = Offscreen::Open(1280, 720);
  if (!offscreen) GTEST_SKIP() << "no OpenGL ES 3 here";
  screen->SetActive(false);
  Node* hud = Templates::Instantiate("UI/Fixture/Hud");
  for (const auto& [width, height, name] : {std::tuple{1280, 720, "16x9"}, std::tuple{1680, 720, "21x9"}}) {
    offscreen->Resize(width, height);
    ui().SetWindowSize(width, height);
    offscreen->Clear(Rgb(0x1B2E4A));
    runtime.Frame(1 / 60.0, true);
    offscreen->Save(fmt::format("build/ui-shots/hud-{}.png", name));
  }
  // The dial of the first skill covers 65 % of the turn clockwise from the top: dark at three o'clock, clear at half
  // past ten.
  Node* dial = hud->FindDeep("Skill1")->Find("Dial");
  const Vec2 middle = Vec2(dial->Position());
  const Vec2 covered = ui().space().ToWindow(middle + Vec2(40, 0));
  const Vec2 clear = ui().space().ToWindow(middle + Vec2(-30, 30));
  EXPECT_LT(offscreen->Pixel(int(covered.x), int(covered.y)).b + 0.1f, offscreen->Pixel(int(clear.x), int(clear.y)).b);
}

TEST_F(DialogTest, TheWholeKitCanBeLookedAt) {
  Offscreen* offscreen = Offscreen::Open(1280, 720);
  if (!offscreen) GTEST_SKIP() << "no OpenGL ES 3 here";
  screen->SetActive(false);
  Node* kit = Templates::Instantiate("UI/Fixture/Kit");
  ui().SetWindowSize(1280, 720);
  offscreen->Clear(kBlack);
  runtime.Frame(1 / 60.0, true);
  offscreen->Save("build/ui-shots/kit.png");
  // A button that is not interactable shows grey.
  Node* disabled = kit->FindDeep("Disabled");
  EXPECT_TRUE(disabled->GetComponent<Sprite>()->grey);
}

TEST_F(DialogTest, DrawsThroughTheRenderer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto opened = Display::Open({"ui", 1280, 720});
  if (!std::holds_alternative<std::unique_ptr<Display>>(opened)) GTEST_SKIP() << std::get<std::string>(opened);
  // Kept to the end of the process, with the renderer: Mesa leaks when a context goes.
  Display* display = std::get<std::unique_ptr<Display>>(opened).release();
  Renderer& renderer = *new Renderer;
  ui().SetWindowSize(display->width(), display->height());
  DrawList list;
  std::vector<CameraView> views;
  ui().AddTo(list, views);
  ASSERT_EQ(views.size(), 1u);
  views[0].clearFlags = ClearFlags::SolidColor;
  renderer.Render(views, list, display->width(), display->height());
  const PixelImage shot = display->ReadPixels();
  shot.SavePng("build/ui-shots/dialog-renderer.png");
  // The main button's face is amber, drawn over the dialog and the dim.
  const Vec2 button = ui().space().ToWindow(Vec2(Find("ClaimAll")->Position()) + Vec2(0, -25));
  const std::uint32_t pixel = shot.At(int(button.x), int(button.y));
  EXPECT_GT(pixel >> 24, 200u);        // red
  EXPECT_LT(pixel >> 8 & 0xFF, 120u);  // blue
  // A run of one sheet, ink and order is one draw.
  EXPECT_LE(renderer.stats().drawCalls, 60);

  // The dim mask darkens what lies under it: the top bar's back button loses most of its light.
  const Vec2 back = ui().space().ToWindow(Vec2(Find("Back")->Position()));
  auto light = [](std::uint32_t rgba) { return (rgba >> 24) + (rgba >> 16 & 0xFF) + (rgba >> 8 & 0xFF); };
  const std::uint32_t dimmed = light(shot.At(int(back.x), int(back.y)));
  Find("Dim")->SetActive(false);
  DrawList bare;
  std::vector<CameraView> bareViews;
  ui().AddTo(bare, bareViews);
  bareViews[0].clearFlags = ClearFlags::SolidColor;
  renderer.Render(bareViews, bare, display->width(), display->height());
  const std::uint32_t lit = light(display->ReadPixels().At(int(back.x), int(back.y)));
  Find("Dim")->SetActive(true);
  EXPECT_GT(lit, 120u);
  EXPECT_LT(dimmed * 2, lit);
}

}  // namespace
}  // namespace zenth
