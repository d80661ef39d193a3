/*
 * Sets up the arena's opponent from a stored record given as JSON and checks how its stars, skill
 * grades, health, attack and roll chance follow from that text. Each test passes its own record to
 * Opponent(), which stores it in the shared PvpRecords, creates the prefab and initialises its
 * controller.
 */
#include "game/battle/level/enemy/pvp_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/battle/level/player_seam.h"
#include "game/data/profile_json.h"
#include "game/online/pvp_records.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;

/// The arena's opponent, a stored A1 with its record, beside the player's A1.
class PvpControllerTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player().SetCurLevelType(4);
    player().SetCurChapterId(0);
    player().SetCurLevelId(0);
    player().SetCurDifficulty(0);
    mecha = MakePlayer();
    SetPlayerTransform(mecha->node());
  }
  void TearDown() override {
    SetPlayerTransform(nullptr);
    // The records are shared by the whole process, so they are reset to keep one test's opponent
    // out of the next.
    PvpRecords::Instance().Reset();
    BattleFixture::TearDown();
  }
  PVPController* Opponent(const char* record) {
    // The record must be in place before Init, which is given only the actor's id and role and
    // takes the opponent's figures from here.
    PvpRecords::Instance().pvpFightData.opData =
        std::make_shared<OpponentMatchItemParam>(ProfileFromText<OpponentMatchItemParam>(record));
    Node* node = Templates::Instantiate("Boss/PVP");
    node->SetPosition(Vec3(0, 0, 2));
    auto* opponent = node->GetComponent<PVPController>();
    EXPECT_TRUE(opponent && opponent->Init(1, RoleType::PVP, true));
    return opponent;
  }

  PlayerController* mecha = nullptr;
};

TEST_F(PvpControllerTest, TheOpponentFightsWithTheStoredRecord) {
  PVPController* op = Opponent(
      R"({"fight":44999,"selCharacter":{"id":1},"selMecha":{"id":1,"starGrade":0,"skillGradeArr":[3,0,2]},
          "totalProperty":{"Hp":150,"Atk":70,"MoveSpeed":1}})");
  // A stored star grade of 0 counts as 1, whereas the 3 in the last test stays 3.
  EXPECT_EQ(op->starGrade, 1);
  EXPECT_EQ(op->skillGradeState, (std::vector<int>{3, 0, 2}));
  // Skills are numbered from one, so skill 1 reads the first entry of the array. Skill 4 lies past
  // the three stored entries and gives 0 instead of failing.
  EXPECT_EQ(op->GetSkillGrade(1), 3);
  EXPECT_EQ(op->GetSkillGrade(2), 0);
  EXPECT_EQ(op->GetSkillGrade(3), 2);
  EXPECT_EQ(op->GetSkillGrade(4), 0);
  // The stored health is multiplied by 20, giving 3000, while the attack is taken as it stands.
  EXPECT_FLOAT_EQ(op->hp, 150 * 20);
  EXPECT_FLOAT_EQ(op->objectData.Atk, 70);
  // The fight value of 44999 is one below the next band, which starts at 45000.
  EXPECT_FLOAT_EQ(op->dodgeRate, 25);
  // It keeps its model's size, unlike a level's boss.
  ASSERT_NE(op->Model(), nullptr);
  EXPECT_FLOAT_EQ(op->Model()->LocalScale().x, 1);
}

TEST_F(PvpControllerTest, TheRollChanceFollowsTheOpponentsFightValue) {
  // The values sit on the edges of the bands: 45000 and 149999 both give 35, and 150000 is the
  // first to give 50. Together with the 25 for 44999 above, this fixes both limits as inclusive
  // from below.
  for (auto [fight, chance] : std::vector<std::pair<int, float>>{{45000, 35}, {149999, 35}, {150000, 50}}) {
    PVPController* op = Opponent(
        fmt::format(R"({{"fight":{},"selCharacter":{{"id":1}},"selMecha":{{"id":1}},"totalProperty":{{"Hp":1}}}})",
                    fight)
            .c_str());
    EXPECT_FLOAT_EQ(op->dodgeRate, chance) << fight;
  }
}

TEST_F(PvpControllerTest, AnInactiveOpponentIgnoresTheEndOfAControl) {
  PVPController* op =
      Opponent(R"({"selCharacter":{"id":1},"selMecha":{"id":1,"starGrade":3},"totalProperty":{"Hp":10}})");
  EXPECT_EQ(op->starGrade, 3);
  op->ChangeState(PlayerStateType::Control);
  // Switched off after entering Control, so that ControlEnd meets an inactive opponent, which must
  // stay in that state.
  op->isActive = false;
  op->ControlEnd();
  EXPECT_EQ(op->fsm->getCurStateType(), PlayerStateType::Control);
}

}  // namespace
}  // namespace zenth
