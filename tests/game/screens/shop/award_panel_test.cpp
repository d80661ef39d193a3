#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/data/tables.h"
#include "game/screens/shop/awards/level_award_panels.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The level awards as they ship, shown on their own over the menu for a level whose awards are set here.
class AwardPanelTest : public testing_support::MenuFixture {
 protected:
  ~AwardPanelTest() override { UILevelData::Forget(); }

  /// Level 1111 pays coins of `count` kinds, each certain, and no blueprint.
  void LevelPays(int kinds) {
    std::string ids, counts, chances;
    for (int i = 0; i < kinds; ++i) {
      ids += (i ? "|" : "") + std::to_string(1001);
      counts += std::string(i ? "|" : "") + "10-10";
      chances += std::string(i ? "|" : "") + "100";
    }
    UILevelData::Use(
        "Id,Name,Desc,LevelIcon,RewardPropID,RewardPropCount,RewardProbality,MechaPlanDailyCount,MechaPlanID,"
        "MechaPlanProbility,PlayerExp,AccountExp,CostStength,BaseChallengeTime,IsCanReborn,RebornGem,IsShowFit\n"
        "1111,a,b,c," +
        ids + "," + counts + "," + chances + ",3,4011,0,43,21,6,0,1,20,True\n");
  }
  /// Shows the panel, as the treasure box does, and says how many cells it shows.
  int ShowAndCount() {
    if (!panel) {
      Node* node = Templates::Instantiate("UI/Panel/AwardPanel", manager()->node());
      panel = node->GetComponent<AwardPanel>();
      panel->Init();
    }
    panel->node()->SetActive(true);
    panel->Show();
    Settle();
    int shown = 0;
    for (int i = 0; i < panel->awardContainer->ChildCount(); ++i)
      shown += panel->awardContainer->Child(i)->activeSelf() ? 1 : 0;
    return shown;
  }

  AwardPanel* panel = nullptr;
};

TEST_F(AwardPanelTest, EveryAwardIsGrantedAndAsManyAsFitAreShown) {
  EnterMenu();
  PlayerData& player = PlayerData::Instance();
  player.SetCurLevelType(1);
  player.SetCurDifficulty(1);
  player.SetCurChapterId(1);
  player.SetCurLevelId(1);
  LevelPays(2);
  int coins = player.Coin();
  EXPECT_EQ(ShowAndCount(), 2);
  EXPECT_EQ(player.Coin(), coins + 20);

  // More awards than the template has cells.
  const int cells = static_cast<int>(panel->node()->GetComponentsInChildren<AwardPanelItem>(true).size());
  const int many = cells + 4;
  LevelPays(many);
  coins = player.Coin();
  EXPECT_EQ(ShowAndCount(), cells);
  EXPECT_EQ(player.Coin(), coins + 10 * many);

  // None at all: every cell hidden, and the way on is there.
  LevelPays(0);
  EXPECT_EQ(ShowAndCount(), 0);
  EXPECT_TRUE(panel->screenContinue->activeSelf());
}

}  // namespace
}  // namespace zenth
