#include "game/screens/shop/awards/award_panels.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/host/host_calls.h"
#include "engine/ui/touch.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The menu as it ships, with the reward panel among its panels.
class SummonAwardPanelTest : public testing_support::MenuFixture {
 protected:
  SummonAwardPanelTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
    HostCalls::Define("OnExitGame", [this](const HostCalls::Arguments&) { ++exits; });
  }
  ~SummonAwardPanelTest() override { HostCalls::Clear(); }

  SummonAwardPanel& panel() { return *SummonAwardPanel::Instance; }
  void ShowAwards(std::vector<PropItemParam> awards) {
    panel().SetData(std::move(awards));
    manager()->ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::TopSide);
    Settle();
  }
  int VisibleSlots() {
    int shown = 0;
    Node* container = panel().awardContainer.get();
    for (int i = 0; i < container->ChildCount(); ++i) shown += container->Child(i)->activeSelf() ? 1 : 0;
    return shown;
  }
  bool Shown(const Ref<Node>& node) { return node && node->activeSelf(); }

  int exits = 0;
};

TEST_F(SummonAwardPanelTest, AnEmptyListShowsNoSlotAndStillContinues) {
  EnterMenu();
  ASSERT_TRUE(SummonAwardPanel::Instance);
  ShowAwards({{1001, 500}, {1002, 20}});
  EXPECT_EQ(VisibleSlots(), 2);
  manager()->HidePanel();
  Settle();

  // A mail without goods: the two slots of the last showing are gone, and the way out is there.
  ShowAwards({});
  EXPECT_EQ(VisibleSlots(), 0);
  EXPECT_TRUE(Shown(panel().screenContinue));
  EXPECT_FALSE(Shown(panel().adPart));
  int continued = 0;
  panel().SetContinueCallBack([&continued] { ++continued; });
  panel().ContinueOnClick();
  Settle();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(panel().node()->activeSelf());
}

// Whatever the panel showed before, a row of awards comes out centred on the panel.
TEST_F(SummonAwardPanelTest, ARowIsCentredAfterAGridOfMany) {
  EnterMenu();
  ASSERT_TRUE(SummonAwardPanel::Instance);
  const std::vector<PropItemParam> many(7, PropItemParam{1001, 10});
  struct Case {
    size_t count;
    float firstX;
  } cases[] = {{1, 0}, {2, -155}, {2, -155}, {3, -310}, {1, 0}};
  for (const Case& c : cases) {
    ShowAwards(many);
    manager()->HidePanel();
    Settle();
    ShowAwards(std::vector<PropItemParam>(many.begin(), many.begin() + static_cast<long>(c.count)));
    Node* container = panel().awardContainer.get();
    ASSERT_GT(container->ChildCount(), 0);
    EXPECT_FLOAT_EQ(container->Child(0)->LocalPosition().x, c.firstX) << c.count;
    EXPECT_FLOAT_EQ(container->Child(0)->LocalPosition().y, 0) << c.count;
    manager()->HidePanel();
    Settle();
  }
}

TEST_F(SummonAwardPanelTest, MoreAwardsThanSlotsShowTheFirstSlotsWorth) {
  EnterMenu();
  std::vector<PropItemParam> awards(14, PropItemParam{1001, 1});
  ShowAwards(awards);
  EXPECT_EQ(VisibleSlots(), panel().awardContainer->ChildCount());
  EXPECT_GT(VisibleSlots(), 5);
}

TEST_F(SummonAwardPanelTest, TheOfferToDrawAgainCanBeDeclined) {
  EnterMenu();
  int draws = 0, continued = 0;
  panel().SetData({{1001, 100}});
  panel().SetContinueCallBack([&continued] { ++continued; });
  panel().SetAdCallBack([&draws] { ++draws; }, 3);
  manager()->ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::TopSide);
  Settle();
  ASSERT_TRUE(Shown(panel().adPart));
  EXPECT_FALSE(Shown(panel().screenContinue));
  EXPECT_EQ(panel().adTimesText->content(), "今日再抽一次还剩3次");
  // The offer's own way out is the plain continue.
  Node* decline = panel().adPart->Find("Decline");
  ASSERT_NE(decline, nullptr);
  ASSERT_NE(decline->GetComponent<TouchBox>(), nullptr);
  decline->GetComponent<TouchBox>()->Press();
  decline->GetComponent<TouchBox>()->Lift(true, true);
  Settle();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(draws, 0);
  EXPECT_FALSE(panel().node()->activeSelf());
}

TEST_F(SummonAwardPanelTest, OnlyTheExitDialogsOwnRewardEndsTheGame) {
  EnterMenu();
  // The launch cleared what an earlier run ended with.
  EXPECT_EQ(Prefs::GetInt("Exit"), 0);
  ShowAwards({{1001, 100}});
  panel().ContinueOnClick();
  EXPECT_EQ(exits, 0);

  // The back key on the home screen opened the exit dialog, and its reward is shown here.
  Prefs::SetInt("Exit", 1);
  ShowAwards({{1001, 100000}, {1002, 500}});
  panel().ContinueOnClick();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(Prefs::GetInt("Exit"), 0);
}

}  // namespace
}  // namespace zenth
