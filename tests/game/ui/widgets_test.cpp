/*
 * Tests the menu's building blocks one by one, without opening the menu: layouts, text wrapping,
 * buttons, bars, tweens, pooled effects and a few dialogs. Most tests build a small node tree by
 * hand, add the component, set its public fields and call it directly. Anything animated is moved
 * on by Frames, which steps the runtime by a fixed time, so the state halfway through a tween can
 * be checked exactly. The profile and the settings are shared objects that the dialogs read or
 * write.
 */
#include <gtest/gtest.h>

#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "engine/ui/widgets.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/ui/setting_panels.h"
#include "game/ui/tween_widgets.h"
#include "game/ui/ui_effects.h"
#include "game/ui/widgets.h"
#include "tests/game/shipped_content.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

class WidgetsTest : public testing::Test {
 protected:
  // The members are built before this body runs, so content.folder can already be used. The
  // profile is saved below it, apart from other tests.
  WidgetsTest() { testing_support::FreshProfile(content.folder / "save"); }
  Node* Parent(int children, std::string_view name = "List") {
    Node* parent = Node::Create(std::string(name));
    for (int i = 0; i < children; ++i) Node::Create("Child" + std::to_string(i), parent);
    return parent;
  }
  // At the default step, 15 frames are half a second and 30 a whole one. The durations in the
  // tests below are worked out from that.
  void Frames(int count, float seconds = 1 / 30.f) {
    for (int i = 0; i < count; ++i) runtime.Frame(seconds, false);
  }

  // Declared before runtime, so it is built first and destroyed last, and the content outlasts the
  // runtime that uses it.
  testing_support::ShippedContent content;
  Runtime runtime;
};

// Placement starts at the first child's own position, columns go right and rows go down. A page
// fills up as a small grid, and the next page starts one page width further right.
TEST_F(WidgetsTest, GridLaysOutRowsAndPagesFromTheFirstChild) {
  Node* parent = Parent(7);
  parent->Child(0)->SetLocalPosition(Vec3(10, 20, 0));
  auto* grid = parent->AddComponent<Grid>();
  grid->arrangement = Grid::Arrangement::Grid;
  grid->GridWidthNum = 3;
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  const std::optional<std::vector<Vec3>> placed = grid->ApplySortEffect();
  ASSERT_TRUE(placed);
  // With three columns, child 5 is column 2 of row 1: x is 10 + 2 * 100 = 210 and y is 20 - 50 =
  // -30. Child 6 opens row 2 at y 20 - 100 = -80.
  EXPECT_EQ((*placed)[0], Vec3(10, 20, 0));
  EXPECT_EQ((*placed)[5], Vec3(210, -30, 0));
  EXPECT_EQ((*placed)[6], Vec3(10, -80, 0));

  Node* pages = Parent(5, "Pages");
  auto* pager = pages->AddComponent<Grid>();
  pager->arrangement = Grid::Arrangement::Page;
  pager->EachPageItemNum = 4;
  pager->EachPageItemWidthNum = 2;
  pager->cellWidth = 100;
  pager->cellHeight = 50;
  const std::optional<std::vector<Vec3>> paged = pager->ApplySortEffect();
  ASSERT_TRUE(paged);
  // Four items in two columns make a page 200 wide. Child 3 is the last on page one, and child 4
  // starts page two at x 200. Five items therefore need two pages.
  EXPECT_EQ((*paged)[3], Vec3(100, -50, 0));
  EXPECT_EQ((*paged)[4], Vec3(200, 0, 0));
  EXPECT_EQ(pager->PageCount, 2);

  // A page of no items cannot be divided into, and a grid without children has no first position
  // to start from. Both give an empty optional instead of positions.
  pager->EachPageItemNum = 0;
  EXPECT_FALSE(pager->ApplySortEffect());
  EXPECT_FALSE(Parent(0, "Empty")->AddComponent<Grid>()->ApplySortEffect());
}

// Three children at the default spacing of 200 are centred on zero, at -200, 0 and 200. Only x is
// recomputed for the row's depth check: the z of 5 comes through unchanged.
TEST_F(WidgetsTest, RowsCentreAndKeepTheirDepth) {
  Node* parent = Parent(3);
  parent->Child(2)->SetLocalPosition(Vec3(0, 0, 5));
  auto* grid = parent->AddComponent<Grid>();
  grid->IsMiddleInOrder = true;
  const std::vector<Vec3> placed = grid->ApplySortEffect().value();
  EXPECT_EQ(placed[0].x, -200);
  EXPECT_EQ(placed[2], Vec3(200, 0, 5));

  Node* column = Parent(4, "Column");
  // An inactive child takes no place. The three that remain are centred with steps of 100, at
  // -100, 0 and 100, without a gap where child 1 was.
  column->Child(1)->SetActive(false);
  auto* layout = column->AddComponent<VerticalLayout>();
  layout->height = 100;
  layout->Layout();
  EXPECT_EQ(column->Child(0)->LocalPosition().y, -100);
  EXPECT_EQ(column->Child(2)->LocalPosition().y, 0);
  EXPECT_EQ(column->Child(3)->LocalPosition().y, 100);
}

TEST_F(WidgetsTest, WordsWrapByWidthWithChineseCountingTwo) {
  const struct {
    const char* text;
    // Counted in half widths: a Chinese character or full-width mark takes two, a Latin letter
    // one. At width 3, "ab" fits, but adding 机 would make 4, so the line breaks before it. Zero
    // turns wrapping off.
    int width;
    // Chooses the variant that copies tags without counting them, so the coloured 机甲 still takes 4
    // and the break falls after the closing tag.
    bool rich;
    const char* wrapped;
  } cases[] = {
      {"机甲出击", 4, false, "机甲\n出击"},
      {"ab机甲", 3, false, "ab\n机\n甲"},
      {"机甲，出击！", 4, false, "机甲\n，出\n击！"},
      {"<color=#FF5A5A>机甲</color>出击", 4, true, "<color=#FF5A5A>机甲</color>\n出击"},
      {"abc", 0, false, "abc"},
      {"机a甲", 1, false, "机\na\n甲"},
  };
  for (const auto& c : cases) {
    // A character wider than the line still gets a line of its own: at width 1, 机 is placed
    // without an empty line before it. Punctuation has no special treatment and may start a line.
    EXPECT_EQ(c.rich ? TextLayer::WarpRichWord(c.text, c.width) : TextLayer::WarpWord(c.text, c.width), c.wrapped)
        << c.text;
  }
}

// The state's number is the index of the child shown: 2 for HasFinish, 1 for CanGet. The touch box
// is on only while there is something to claim.
TEST_F(WidgetsTest, AClaimButtonShowsTheChildOfItsState) {
  Node* button = Parent(3, "Claim");
  auto* box = button->AddComponent<TouchBox>();
  auto* claim = button->AddComponent<GetButton>();
  claim->adBtn = Node::Create("Ad", button);
  claim->SetState(GetButton::StateType::HasFinish);
  EXPECT_TRUE(button->Child(2)->activeSelf());
  EXPECT_FALSE(button->Child(0)->activeSelf());
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(claim->SetState(1), GetButton::StateType::CanGet);
  EXPECT_TRUE(box->enabled());
  // The ad button takes the place of the CanGet child, so both must not be visible together.
  claim->SetAdEnable();
  EXPECT_TRUE(claim->adBtn->activeSelf());
  EXPECT_FALSE(button->Child(1)->activeSelf());
}

TEST_F(WidgetsTest, TheFingerShowsOneGesture) {
  Node* finger = Node::Create("Finger");
  for (const char* name : {"Normal", "ConfigWeapon", "ConfigItem", "ConfigAngle", "NormalLeftDown"}) {
    Node::Create(name, finger);
  }
  finger->SetActive(false);
  auto* animation = finger->AddComponent<FingerAnimation>();
  animation->SetAnimation(FingerAnimation::FingerType::None);
  // None leaves before the children are gathered: the list stays empty and the children keep the
  // active state they were created with.
  EXPECT_TRUE(animation->Fingers().empty());
  EXPECT_TRUE(finger->Child(1)->activeSelf());
  animation->SetAnimation(FingerAnimation::FingerType::ConfigItem);
  // Counts the visible children, since finding ConfigItem active would not show that the other
  // four are off.
  int shown = 0;
  for (int i = 0; i < finger->ChildCount(); ++i) shown += finger->Child(i)->activeSelf();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(finger->Find("ConfigItem")->activeSelf());
}

// The size runs linearly from min to max. The value 1.5 is cut to 1 and gives 210, and 0.5 gives
// 10 + 0.5 * 200 = 110.
TEST_F(WidgetsTest, BarsClampAndAnEmptiedBarHidesItsFill) {
  Node* bar = Node::Create("Bar");
  auto* fill = Node::Create("Fill", bar)->AddComponent<Sprite>();
  fill->size = Vec2(50, 20);
  auto* progress = bar->AddComponent<ProgressBarNoMask>();
  progress->changeSprite = fill;
  progress->minX = 10, progress->maxX = 210, progress->minY = 4, progress->maxY = 104;
  progress->SetProgress(1.5f, {}, false);
  EXPECT_EQ(fill->Dimensions().x, 210);
  EXPECT_EQ(progress->Value(), 1);

  int ended = 0;
  progress->SetProgress(
      0.5f, [&] { ++ended; }, true);
  Frames(10);
  EXPECT_EQ(fill->Dimensions().x, 110);
  // The animation to one half is over by now and the callback has still not run. It reports an
  // emptied bar, not the end of each animation.
  EXPECT_EQ(ended, 0);

  progress->changeType = ChangeType::ChangeY;
  progress->SetProgress(
      0, [&] { ++ended; }, true);
  Frames(10);
  EXPECT_EQ(fill->Dimensions().y, 4);
  // At zero the fill keeps its minimum height of 4, so a strip would stay visible if the node were
  // not switched off.
  EXPECT_FALSE(fill->node()->activeSelf());
  EXPECT_EQ(ended, 1);
}

// The fill jumps straight to 0.25 * 200 = 50 while the trail is animated after it. The second call
// must replace the running trail tween, or two of them would pull at the same size.
TEST_F(WidgetsTest, TheTrailOfABarFollowsWithOneTween) {
  Node* bar = Node::Create("Hp");
  auto* fill = Node::Create("Fill", bar)->AddComponent<Sprite>();
  auto* trail = Node::Create("Trail", bar)->AddComponent<Sprite>();
  fill->size = trail->size = Vec2(200, 20);
  auto* progress = bar->AddComponent<ProgressBarWithAnim>();
  progress->changeSprite = fill;
  progress->animSprite = trail;
  progress->minX = 0, progress->maxX = 200;
  progress->SetProgress(0.5f);
  progress->SetProgress(0.25f);
  EXPECT_EQ(fill->Dimensions().x, 50);
  EXPECT_EQ(Tweens::Count(), 1);
  Frames(40);
  EXPECT_NEAR(trail->Dimensions().x, 50, 1e-3);
}

// A hide switches the node off when its tween ends. A show that comes three frames later has to
// stop that tween, or the area would vanish again shortly after it appeared.
TEST_F(WidgetsTest, AShowRightAfterAHideKeepsTheAreaUp) {
  Node* area = Node::Create("Area");
  auto* tween = area->AddComponent<AreaTweenControl>();
  tween->HidePos = Vec3(0, 800, 0);
  tween->Hide();
  Frames(3);
  tween->Show(0);
  Frames(30);
  EXPECT_TRUE(area->activeSelf());
  EXPECT_EQ(area->LocalPosition(), Vec3(0));
  tween->ShowTweenMode = AreaTweenControl::_ShowTweenMode::HorizontalEnlarge;
  tween->HideTweenMode = AreaTweenControl::_HideTweenMode::VerticalShrink;
  tween->Show(0);
  // The start scale is set inside Show, before any frame, so the area does not flash up at full
  // size.
  EXPECT_EQ(area->LocalScale(), Vec3(0, 1, 0));
  Frames(30);
  tween->Hide();
  // The node must stay active while it shrinks, as the tween would otherwise not be seen. It goes
  // off only at the end.
  EXPECT_TRUE(area->activeSelf());
  Frames(30);
  EXPECT_EQ(area->LocalScale(), Vec3(1, 0, 0));
  EXPECT_FALSE(area->activeSelf());
}

TEST_F(WidgetsTest, APressSwapsTheButtonSpritesUnlessItCannotBeHeld) {
  for (const bool held : {true, false}) {
    Node* button = Node::Create("Button");
    // Put together while inactive, so that activation finds the two sprite children and the flag
    // already in place.
    button->SetActive(false);
    auto* touch = button->AddComponent<TouchBox>();
    Node* click = Node::Create("ClickSprite", button);
    Node* unClick = Node::Create("UnClickSprite", button);
    auto* item = button->AddComponent<UITweenItem>();
    item->canButtonBeHeldDown = held;
    button->SetActive(true);
    touch->down();
    EXPECT_TRUE(click->activeSelf());
    EXPECT_FALSE(unClick->activeSelf());
    touch->up();
    // With canButtonBeHeldDown true the release swaps the sprites back. With it false the clicked
    // sprite stays up after the release.
    EXPECT_EQ(click->activeSelf(), !held);
    EXPECT_EQ(unClick->activeSelf(), held);
  }
}

// Half of the one-second tween is played, then the node is switched off and on twice. Every
// activation must go back to begin and drop the tween before it, which leaves a single one
// running.
TEST_F(WidgetsTest, ADecorationTweenRestartsFromItsBeginEachTimeItIsShown) {
  Node* star = Node::Create("Star");
  star->SetActive(false);
  auto* tween = star->AddComponent<TweenAnimation>();
  tween->autoPlay = true;
  tween->tweenType = TweenAnimation::TweenType::Scale;
  tween->begin = Vec3(0);
  tween->end = Vec3(2);
  tween->useTime = 1;
  star->SetActive(true);
  Frames(15);
  const Vec3 halfway = star->LocalScale();
  EXPECT_GT(halfway.x, 0.5f);
  star->SetActive(false);
  star->SetActive(true);
  star->SetActive(false);
  star->SetActive(true);
  EXPECT_EQ(star->LocalScale(), Vec3(0));
  EXPECT_EQ(Tweens::Count(), 1);
  Frames(15);
  // Another 15 frames from the start reach the same scale as the first time, so no progress was
  // carried over.
  EXPECT_NEAR(star->LocalScale().x, halfway.x, 1e-4);
  // 45 frames make 1.5 seconds, past the full second, so the scale rests exactly at end and the
  // tween is gone.
  Frames(30);
  EXPECT_EQ(star->LocalScale(), Vec3(2));
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(WidgetsTest, AnEffectGoesBackToItsPoolOnceItHasStopped) {
  auto* controller = Node::Create("UIParticleController")->AddComponent<UIParticleController>();
  controller->Init();
  ASSERT_TRUE(controller->particlePool);
  Pool& pool = *controller->particlePool;
  Node* parent = Node::Create("Holder");
  // A parent scale other than 1 shows that the effect's local scale is left at 1 and not corrected
  // for its holder.
  parent->SetLocalScale(Vec3(2));

  // This effect, with false as last argument, goes back to the pool by itself. The one below gets
  // true and stays out until RecycleParticle is called.
  Node* once = controller->PlayEffect(UIParticleType::CompoundSuccess, parent, true, true, false);
  ASSERT_TRUE(once);
  EXPECT_EQ(once->Parent(), parent);
  EXPECT_EQ(once->LocalPosition(), Vec3(0));
  EXPECT_EQ(once->LocalScale(), Vec3(1));
  Node* kept = controller->PlayEffect(UIParticleType::GradeUpgradeText, parent, true, true, true);
  ASSERT_TRUE(kept);
  EXPECT_EQ(controller->PlayEffect(UIParticleType::ButtonClick, parent), nullptr);
  EXPECT_EQ(controller->PlayEffect(static_cast<UIParticleType>(18), parent), nullptr);

  // Stops as soon as the pool has the node back. 600 frames are 20 seconds, a limit for an effect
  // that does not end.
  for (int frame = 0; frame < 600 && pool.IsSpawned(once); ++frame) Frames(1);
  EXPECT_FALSE(pool.IsSpawned(once));
  EXPECT_TRUE(pool.IsSpawned(kept));
  controller->RecycleParticle(kept);
  EXPECT_FALSE(pool.IsSpawned(kept));
}

// Outer spaces are trimmed before the checks, so a name of spaces counts as empty while a space
// inside is a special character. Length is counted in characters, not bytes: 16 Chinese characters
// pass and 17 are too long.
TEST_F(WidgetsTest, ANicknameIsCheckedHereFirst) {
  Node* root = Node::Create("NickNamePanel");
  auto* panel = root->AddComponent<NickNamePanel>();
  panel->nickNameText = Node::Create("Input", root)->AddComponent<TextInput>();
  panel->tipsText = Node::Create("Tips", root)->AddComponent<Text>();
  const struct {
    const char* input;
    bool accepted;
    const char* tip;
  } cases[] = {
      {"  马雷克  ", true, ""},
      {"", false, "昵称不能为空"},
      {"   ", false, "昵称不能为空"},
      {"马 雷克", false, "不能有特殊字符"},
      {"Zenth#1", false, "不能有特殊字符"},
      {"一二三四五六七八九十一二三四五六", true, ""},
      {"一二三四五六七八九十一二三四五六七", false, "昵称超出长度了"},
  };
  for (const auto& c : cases) {
    panel->nickNameText->value = c.input;
    EXPECT_EQ(panel->NickNameChange(), c.accepted) << c.input;
    EXPECT_EQ(panel->tipsText->content(), c.tip) << c.input;
  }
  panel->nickNameText->value = "  马雷克  ";
  panel->NickNameChange();
  // The trimmed name is what gets stored, not the text as typed.
  EXPECT_EQ(panel->nickNameStr, "马雷克");
}

TEST_F(WidgetsTest, AnIconIdTheTableLacksIsNoChoice) {
  Node* root = ResourcesManager::Instance().LoadUIPanel("SelectPlayerIconPanel");
  ASSERT_TRUE(root);
  auto* dialog = root->GetComponent<SelectPlayerIconPanel>();
  ASSERT_TRUE(dialog);
  dialog->Init();
  // With at least two icons, the rows for 1 and for count test different ends of the range.
  ASSERT_GT(dialog->itemList.size(), 1u);
  const int count = static_cast<int>(dialog->itemList.size());
  // Valid ids run from 1 to count. Anything outside, on either side, becomes 0, which means no
  // choice and hides the selection mark.
  const struct { int stored, chosen; } cases[] = {{-1, 0}, {0, 0}, {count + 1, 0}, {99, 0}, {1, 1}, {count, count}};
  for (const auto& c : cases) {
    PlayerData::Instance().playerInfo().playerIconId = c.stored;
    // Show reads the stored id anew, so one dialog can serve all rows.
    dialog->Show();
    EXPECT_EQ(dialog->curPlayerIconID, c.chosen) << c.stored;
    EXPECT_EQ(dialog->selectIconTran->activeSelf(), c.chosen != 0) << c.stored;
  }
}

// The earlier volume is not remembered: from 0.3, the first click gives 0 and the second gives
// 0.8.
TEST_F(WidgetsTest, TheMusicIconMutesAndUnmutesToEightTenths) {
  Node* root = Node::Create("SettingPanel");
  auto* panel = root->AddComponent<SettingPanel>();
  panel->musicValueBar = Node::Create("Music", root)->AddComponent<SliderBar>();
  panel->musicPrecent = Node::Create("Percent", root)->AddComponent<Text>();
  panel->musicValueBar->SetValue(0.3f);
  panel->MusicOnClick();
  EXPECT_EQ(panel->musicValueBar->value, 0);
  EXPECT_EQ(SettingData::Instance().settingData.musicVol, 0);
  panel->MusicOnClick();
  EXPECT_FLOAT_EQ(panel->musicValueBar->value, 0.8f);
  EXPECT_EQ(panel->musicPrecent->content(), "80");
  // Whole percents, cut.
  panel->musicValueBar->SetValue(0.999f);
  panel->SetMusic();
  // The setting is a whole percentage without rounding, so 0.999 is stored as 99 and not as 100.
  EXPECT_EQ(SettingData::Instance().settingData.musicVol, 99);
}

}  // namespace
}  // namespace zenth
