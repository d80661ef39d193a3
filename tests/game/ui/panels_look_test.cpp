#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/render/display.h"
#include "engine/render/gpu.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/core/public_scene_obj.h"
#include "game/ui/setting_panels.h"
#include "game/ui/widgets.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using P = PanelType;
using S = PanelPopUpState;

/// The shipped panels over a plain home screen, drawn for a look at each. The menu's 3D stages make the frame the
/// renderer's, which draws the interface with them; each shape of window is a picture of that size.
class PanelsLookTest : public testing_support::MenuFixture {
 protected:
  static void SetUpTestSuite() {
    if (display) return;
    display = Display::Current();
    if (!display) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      auto opened = Display::Open({.width = 1280, .height = 720});
      if (std::holds_alternative<std::string>(opened)) return;
      display = std::get<std::unique_ptr<Display>>(opened).release();
    }
    renderer = new Renderer;
  }
  void SetUp() override {
    if (!display) GTEST_SKIP() << "no OpenGL ES 3 here";
    UseMenuPanels({{"InformationPanel", "BaseUI"},
                   {"HomePanel", "BaseUI"},
                   {"MechaPanel", "BaseUI"},
                   {"NickNamePanel", "Dialog1"},
                   {"SettingPanel", "PopPanel"},
                   {"SelectPlayerIconPanel", "PopPanel"},
                   {"DialogPanel", "PopPanel"},
                   {"TipPanel", "TipPanel"},
                   {"PropTipPanel", "TipPanel"},
                   {"ExitPanel", "TopsidePanel"}});
    // The home screen brings its own backdrop, as the shipped one does: the shared one stays out under it.
    content.Write("UI/Panel/HomePanel.xml", R"(<CountingPanel name="HomePanel">
  <Sprite name="Bg" sprite="BigBG_HomePanel" size="3414 1440" sortingOrder="-20"/>
</CountingPanel>)");
    Shape(1280, 720);
    EnterMenu();
  }
  void Shape(int width, int height) {
    std::unique_ptr<gpu::RenderTarget>& made = (*pictures)[{width, height}];
    if (!made) made = std::make_unique<gpu::RenderTarget>(width, height, false);
    picture = made.get();
    // The interface takes its window's size from the display every frame.
    display->SetSize(width, height);
    UiSystem::Instance().SetWindowSize(width, height);
  }
  /// `ground`: nothing of the ground is left black; a battle panel lies over the battle, which is not here.
  void Shot(const std::string& name, bool ground = true) {
    Settle();
    runtime.Frame(1 / 60.0, false);
    DrawList list;
    std::vector<CameraView> views;
    RenderSystem::Instance().Collect(list, views);
    for (CameraView& view : views) view.target = std::shared_ptr<gpu::RenderTarget>(picture, [](auto*) {});
    picture->Bind();
    gpu::Clear(&kBlack, true);
    renderer->Render(views, list, picture->width(), picture->height());
    const PixelImage frame = picture->ReadPixels();
    frame.SavePng("build/ui-shots/panel-" + name + ".png");
    if (!ground) return;
    for (auto [x, y] : {std::pair(2, 2), std::pair(frame.width - 3, frame.height - 3)}) {
      // Blue above 0.03.
      EXPECT_GT(frame.At(x, y) >> 8 & 0xFF, 7u) << name;
    }
  }
  void Open(P type, S state) { manager()->ShowPanel(type, state); }

  // Kept to the end of the process: GL objects outlive the suites that made them.
  static inline Display* display = nullptr;
  static inline Renderer* renderer = nullptr;
  static inline auto* pictures = new std::map<std::pair<int, int>, std::unique_ptr<gpu::RenderTarget>>;
  gpu::RenderTarget* picture = nullptr;
};

TEST_F(PanelsLookTest, TheHomeScreenWithItsTopBar) {
  Shot("topbar-home");
  Open(P::MechaPanel, S::UnPopUp);
  Shot("topbar-mecha");
  for (const auto& [width, height, name] : {std::tuple{1024, 768, "4x3"}, std::tuple{1680, 720, "21x9"}}) {
    Shape(width, height);
    backdrop().Init();
    Open(P::MechaPanel, S::UnPopUp);
    manager()->GoHomePanel();
    Shot(std::string("topbar-home-") + name);
  }
}

TEST_F(PanelsLookTest, TheCommonDialogs) {
  TipsPanelParam question;
  question.tipStr = "确定要花费 <color=#FFC23A>100 钻石</color> 购买 120 点体力吗？";
  question.isShowCancle = true;
  question.isShowClose = true;
  TipPanel::Instance->SetData(question);
  Open(P::TipPanel, S::Tip);
  Shot("tip");
  manager()->HidePanel();

  Open(P::SettingPanel, S::PopUp);
  Shot("setting");
  manager()->HidePanel();

  auto& icons = *SelectPlayerIconPanel::Instance;
  Open(P::SelectPlayerIconPanel, S::PopUp);
  icons.SelectIcon(icons.itemList[1].get());
  Shot("icon");
  manager()->HidePanel();

  Open(P::NickNamePanel, S::UnPopUp);
  Shot("nickname");
  manager()->HidePanel();

  Open(P::ExitPanel, S::TopSide);
  Shot("exit");
  manager()->HidePanel();

  PropTipPanel::Instance->Show(Vec3(300, 200, 0), "战术芯片：装备后提升机甲 8% 的暴击率，可在芯片研究所强化。");
  Shot("proptip");
  PropTipPanel::Instance->HideTip();

  DialogPanel::Instance->SetData({"character_marek&left&前方就是机械虫群的巢穴，所有驾驶员注意，准备融合！"}, {});
  Open(P::DialogPanel, S::PopUp);
  Shot("dialogue", false);
  manager()->HidePanel();
}

TEST_F(PanelsLookTest, BothLoadingFaces) {
  LoadingPanel& loading = *LoadingPanel::Instance;
  loading.PreShowUIProgress();
  loading.loadingProgress->SetProgress(0.62f, {}, false);
  loading.progressUIText->SetText("62%");
  EXPECT_TRUE(Loading());
  Shot("loading-menu");
  EXPECT_TRUE(Loading());
  PublicSceneObj::Instance->displayLoadGameSceneProgress = 37;
  loading.StartLoadGameSceneProgress();
  Shot("loading-battle");
  loading.EndLoadGameScene();
}

}  // namespace
}  // namespace zenth
