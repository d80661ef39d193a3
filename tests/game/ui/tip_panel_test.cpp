/*
 * Checks the message dialog's buttons and callbacks inside a loaded menu, and the parsing of
 * dialogue lines without one. Filling the dialog with SetTipText or SetData and opening it with
 * ShowPanel are separate steps, so its texts and buttons can be checked while it is not open.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/ui/game_ui_manager.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using P = PanelType;
using S = PanelPopUpState;

class TipPanelTest : public testing_support::MenuFixture {
 protected:
  void SetUp() override { EnterMenu(); }
  TipPanel& tip() { return *TipPanel::Instance; }
  void OpenTip() { manager()->ShowPanel(P::TipPanel, S::Tip); }
};

// A lone confirm button stands at x = 0. With a cancel button the two share the row, at 173 and
// -173.
TEST_F(TipPanelTest, APlainMessageHasOneCentredConfirmButton) {
  tip().SetTipText("机库已满");
  EXPECT_EQ(tip().tipText->content(), "机库已满");
  EXPECT_EQ(tip().confirmTxt->content(), "确定");
  EXPECT_TRUE(tip().confirmGO->activeSelf());
  EXPECT_FALSE(tip().cancleGO->activeSelf());
  EXPECT_FALSE(tip().closeGO->activeSelf());
  EXPECT_EQ(tip().confirmGO->LocalPosition(), Vec3(0, -183, 0));

  TipsPanelParam question;
  question.tipStr = "确定要出售吗？";
  question.isShowCancle = true;
  question.isShowClose = true;
  tip().SetData(question);
  EXPECT_EQ(tip().confirmGO->LocalPosition(), Vec3(173, -183, 0));
  EXPECT_EQ(tip().cancleGO->LocalPosition(), Vec3(-173, -183, 0));
  EXPECT_TRUE(tip().closeGO->activeSelf());
  EXPECT_EQ(tip().cancleTxt->content(), "取消");
}

TEST_F(TipPanelTest, ACallbackRunsAfterTheDialogClosedAndMayOpenItAgain) {
  std::vector<std::string> seen;
  TipsPanelParam param;
  param.tipStr = "第一条";
  param.isShowCancle = true;
  // The dialog has to leave the stack before this runs, which is why HomePanel is on top here. If
  // the closing came afterwards, it would take away the second message opened below.
  param.confirmCallback = Action([&] {
    seen.push_back(fmt::format("confirm, top {}", EnumName(manager()->curUIPanelType)));
    tip().SetTipText("第二条");
    OpenTip();
  });
  param.cancleCallback = Action([&] { seen.push_back("cancel"); });
  tip().SetData(param);
  OpenTip();
  tip().OnConfirmButtonClick();
  EXPECT_EQ(seen, (std::vector<std::string>{"confirm, top HomePanel"}));
  EXPECT_EQ(manager()->curUIPanelType, P::TipPanel);
  EXPECT_EQ(tip().tipText->content(), "第二条");

  // The second message came without callbacks: those of the first are gone.
  tip().OnConfirmButtonClick();
  // The dialog is already closed by the confirm, so this tap must neither run the old cancel
  // callback nor close HomePanel.
  tip().OnCancleButtonClick();
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(manager()->curUIPanelType, P::HomePanel);
}

TEST_F(TipPanelTest, CloseOnlyCloses) {
  bool called = false;
  TipsPanelParam param;
  param.isShowClose = true;
  // Both callbacks set the same flag, so either of them running fails the test.
  param.confirmCallback = Action([&] { called = true; });
  param.cancleCallback = Action([&] { called = true; });
  tip().SetData(param);
  // A panel below the dialog shows whether closing takes exactly one panel off the stack.
  manager()->ShowPanel(P::ShopPanel, S::PopUp);
  OpenTip();
  tip().OnCloseButtonClick();
  EXPECT_FALSE(called);
  EXPECT_EQ(manager()->curUIPanelType, P::ShopPanel);
  // It has no hide tween: it is gone at once, so a second tap cannot close a second panel.
  EXPECT_FALSE(Shown(P::TipPanel));
}

TEST(DialogLineTest, SplitsIconSideAndText) {
  Runtime runtime;
  std::vector<std::string> log;
  Log::SetListener([&](Log::Level, std::string_view line) { log.emplace_back(line); });
  // A line is split at each ampersand. Only the exact lower-case "left" means left, and a fourth
  // field is dropped. With fewer than three fields the line keeps its defaults: left side, empty
  // icon and empty text.
  const struct {
    const char* line;
    bool isLeft;
    const char* icon;
    const char* text;
  } cases[] = {
      {"head_Marek&left&跟我来！", true, "head_Marek", "跟我来！"},
      {"head_Marek&LEFT&跟我来！", false, "head_Marek", "跟我来！"},
      {"head_Tolvi&right&收到。&多余", false, "head_Tolvi", "收到。"},
      {"head_Marek&left", true, "", ""},
      {"", true, "", ""},
  };
  for (const auto& c : cases) {
    const DialogPanel::DialogClass line(c.line);
    EXPECT_EQ(line.isLeft, c.isLeft) << c.line;
    EXPECT_EQ(line.iconName, c.icon) << c.line;
    EXPECT_EQ(line.text, c.text) << c.line;
  }
  // The message is the faulty line followed directly by the words, so an empty line logs the words
  // alone.
  EXPECT_NE(std::ranges::find(log, "head_Marek&leftis Wrong!"), log.end());
  EXPECT_NE(std::ranges::find(log, "is Wrong!"), log.end());
  EXPECT_EQ(DialogPanel::DialogClass("a&right&b").ToString(), "a&right&b");
  // The side is written back from isLeft, so the unknown "up" returns as "right".
  EXPECT_EQ(DialogPanel::DialogClass("a&up&b").ToString(), "a&right&b");
  // The listener holds a reference to the local log and must be removed before that goes away.
  Log::SetListener(nullptr);
}

}  // namespace
}  // namespace zenth
