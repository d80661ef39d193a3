#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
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
  ~DialogTest() override { EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>()); }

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
  std::unique_ptr<Offscreen> offscreen = Offscreen::Open(1280, 720);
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

}  // namespace
}  // namespace zenth
