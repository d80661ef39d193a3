#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/battle/level/monster_item.h"
#include "game/core/save/setting_data.h"
#include "tests/game/battle/actors/scene_battle.h"

namespace zenth {
namespace {

using testing_support::SceneBattle;

/// The first level with auto battle switched on and no input at all, in either operation mode: the chooser walks the
/// mecha to the monsters, casts and kills.
class AutoBattleTest : public SceneBattle, public testing::WithParamInterface<OperationMode> {
 protected:
  void TearDown() override {
    SceneBattle::TearDown();
    SettingData::Instance().settingData.opMode = OperationMode::Normal;
  }
};

TEST_P(AutoBattleTest, TheMechaFightsOnByItself) {
  SettingData::Instance().settingData.opMode = GetParam();
  Load(1);
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([&] { return Started(); }, 10));
  mecha().objectData.Hp = mecha().hp = 1e7f;
  // Auto battle stands at a way-point: the player walks up to the first monsters.
  ASSERT_TRUE(RunUntil(
      [&] {
        Node* near = MonsterManager::Instance().GetNearestMonster();
        if (near && near->tag == "PointArrow") Place(near->Position());
        return near && near->tag == "Monster";
      },
      20));
  GameData::Instance().SetIsAutoBattle(true);
  // In free operation the switch leaves the free states at once.
  EXPECT_NE(mecha().curStateType, PlayerStateType::IdleFree);

  std::set<PlayerStateType> seen;
  std::map<const Node*, float> health;  // Each monster's health when first seen.
  const auto fell = [&] {
    int count = 0;
    for (const auto& [node, first] : health) {
      bool alive = false;
      for (const Ref<Node>& target : MonsterManager::Instance().monsterList) {
        if (target.get() != node) continue;
        const MonsterItem* monster = target->GetComponent<MonsterItem>();
        alive = monster && monster->isActive && monster->hp > 0;
      }
      count += alive ? 0 : 1;
    }
    return count;
  };
  RunUntil(
      [&] {
        seen.insert(mecha().curStateType);
        for (const Ref<Node>& target : MonsterManager::Instance().monsterList) {
          if (!target || target->tag != "Monster") continue;
          if (const MonsterItem* monster = target->GetComponent<MonsterItem>(); monster && monster->isActive) {
            health.try_emplace(target.get(), monster->hp);
          }
        }
        return seen.contains(PlayerStateType::Skill) && fell() >= 2;
      },
      40);
  EXPECT_TRUE(seen.contains(PlayerStateType::Follow)) << "the mecha went to its targets";
  EXPECT_TRUE(seen.contains(PlayerStateType::Skill)) << "the chooser cast a skill";
  EXPECT_FALSE(seen.contains(PlayerStateType::MoveFree) || seen.contains(PlayerStateType::SkillFree))
      << "no free state under auto battle";
  EXPECT_GE(fell(), 2) << "monsters fell";
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoBattleTest, testing::Values(OperationMode::Normal, OperationMode::Free),
                         [](const testing::TestParamInfo<OperationMode>& info) {
                           return std::string(EnumName(info.param));
                         });

}  // namespace
}  // namespace zenth
