/*
 * Checks battle rules that need little or no scene: monster extras, popup flight, combo counting,
 * win offers, enemy dodging and following. Most cases call a function with plain values and sit on
 * both sides of a limit, so a shifted comparison shows up. Two tests read the shipped tables
 * instead and fail when the data, not the code, breaks a rule. Only the combo test creates a
 * runtime, because its manager is a component on a node.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/level/enemy_rules.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/popup_manager.h"

namespace zenth {
namespace {

TEST(MonsterConfigTest, ExtrasByTemplateAndKeyAndARepeatStopsTheBuilding) {
  std::vector<std::string> errors;
  // The listener refers to a local vector, so it has to be removed before the test returns; a
  // later error would otherwise write to a destroyed object.
  Log::SetListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  MonsterScriptableData asset;
  asset.monsterDataList = {
      {"冲锋", "dujiaoguai", {{"速度", "runSpeed", 2.2f}, {"速度", "runSpeed", 9}, {"其他", "other", 1}}},
      {"炮手", "xiaoguai8", {{"子弹", "bulletSpeed", 2.8f}}},
  };
  // Build stores 2.2, meets the second runSpeed, logs the repeat and stops. The entry after it and
  // the whole second record are never stored.
  asset.Build();
  EXPECT_FLOAT_EQ(asset.GetExtraData("dujiaoguai", "runSpeed"), 2.2f) << "the first one stays";
  EXPECT_EQ(asset.GetExtraData("dujiaoguai", "other"), 0) << "entries after the repeat are left out";
  EXPECT_EQ(asset.GetExtraData("xiaoguai8", "bulletSpeed"), 0) << "and so are later records";
  // One message comes from the build and two from the lookups, in the order of the calls. A failed
  // lookup logs and returns 0.
  EXPECT_EQ(errors, (std::vector<std::string>{"dujiaoguai_runSpeed重复", "dujiaoguai_other不存在！",
                                              "xiaoguai8_bulletSpeed不存在！"}));
  Log::SetListener(nullptr);
}

TEST(MonsterConfigTest, TheShippedAssetHasEveryExtraTheKindsRead) {
  MonsterScriptableData::Init();
  const MonsterScriptableData& asset = MonsterScriptableData::Instance();
  // A missing extra reads as 0, so asking for more than 0 checks that the entry exists and that it
  // is usable.
  EXPECT_GT(asset.GetExtraData("dujiaoguai", "runSpeed"), 0);
  EXPECT_GT(asset.GetExtraData("xiaoguai7", "slowDownTime"), 0);
  for (const char* gunner : {"jiguangxuanfuguai", "sijiaojixieguai", "xiaoguai8"}) {
    EXPECT_GT(asset.GetExtraData(gunner, "bulletSpeed"), 0) << gunner;
  }
}

TEST(PopupFlightTest, DamageCurvesAndOtherTextsRestAtTheirEnd) {
  const Vec3 start{0, 0, 0}, control{0, 10, 0}, end{10, 0, 0};
  // A quadratic curve at its middle weighs the points 0.25, 0.5 and 0.25: x is 0.25 * 10 = 2.5 and
  // y is 0.5 * 10 = 5. The Miss text ignores the control point and is halfway along the straight
  // line.
  EXPECT_EQ(PopupTip::FlightPoint(PopTipType::PlayerAttack, start, control, end, 0.5f), Vec3(2.5f, 5, 0));
  EXPECT_EQ(PopupTip::FlightPoint(PopTipType::Miss, start, control, end, 0.5f), Vec3(5, 0, 0));
  EXPECT_EQ(PopupTip::FlightPoint(PopTipType::ActorBuff, start, control, end, 0.45f / 0.3f), end)
      << "a buff text reaches its end at 0.3 s and stays";
}

TEST(ComboTest, CountsOnlyWhileTheHudListensAndCloses) {
  Runtime runtime;
  GameManager* manager = Node::Create("GameManager")->AddComponent<GameManager>();
  // Nobody is subscribed yet, so this hit must leave the count at 0.
  manager->AddCombo();
  EXPECT_EQ(manager->comboCountNum, 0);
  std::vector<int> shown;
  manager->PlayerComboAction.Add(manager, [&](int count) { shown.push_back(count); });
  manager->AddCombo();
  manager->AddCombo();
  // A gap of 1.4 s keeps the combo open, since the next hit shows 3 and not 1. The 1.6 s after
  // that hit close it, and listeners get a single 0.
  manager->ComboUpdate(1.4f);
  manager->AddCombo();
  manager->ComboUpdate(1.4f);
  manager->ComboUpdate(0.2f);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0}));
}

TEST(WinOfferTest, FirstStoryWinsOfferByLevel) {
  struct Case {
    int level;
    bool mecha, monthCard;
  };
  // The levels straight after an offer, such as 1115 and 1122, are included to show that it does
  // not carry over.
  for (const Case& c : {Case{1113, false, true}, Case{1114, true, false}, Case{1115, false, false},
                        Case{1118, true, false}, Case{1121, false, true}, Case{1122, false, false}}) {
    const WinGiftOffer offer = WinGiftOfferOf(c.level);
    EXPECT_EQ(offer.isShowMechaGift, c.mecha) << c.level;
    EXPECT_EQ(offer.isShowMonthCardGift, c.monthCard) << c.level;
  }
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// Story ignores the table's dodge, Challenge uses it as it is, and PVP takes its rate from the
// third argument in steps, one of which begins exactly at 45000.
TEST(EnemyRulesTest, DodgeRatesAndTheRollDraw) {
  EXPECT_EQ(EnemyDodgeRate(LevelType::Story, 8, 0), 0);
  EXPECT_EQ(EnemyDodgeRate(LevelType::Challenge, 8, 0), 8);
  EXPECT_EQ(EnemyDodgeRate(LevelType::PVP, 0, 44999), 25);
  EXPECT_EQ(EnemyDodgeRate(LevelType::PVP, 0, 45000), 35);
  EXPECT_EQ(EnemyDodgeRate(LevelType::PVP, 0, 150000), 50);

  int rolls = 0;
  // The draw is compared inclusively: at a rate of 25 the draws 0 to 25 roll, which makes 26 of
  // 100.
  for (int draw = 0; draw < 100; ++draw) rolls += EnemyRolls(PlayerStateType::Skill, RoleType::Player, draw, 25);
  EXPECT_EQ(rolls, 26);
  EXPECT_TRUE(EnemyRolls(PlayerStateType::SkillFree, RoleType::Other, 0, 0)) << "a rate of 0 still rolls at 0";
  EXPECT_FALSE(EnemyRolls(PlayerStateType::Attack, RoleType::Player, 0, 99));
  EXPECT_FALSE(EnemyRolls(PlayerStateType::Skill, RoleType::Boss, 0, 99)) << "its own skills never count";
}

TEST(EnemyRulesTest, EveryChallengeBossRollsAndWalksLikeAStoryBoss) {
  // A challenge boss's row is factors on the player's stats of the day, whose pace is the best mecha's; its dodge
  // is a percent of its own, and a factor's value there would leave it the one roll in a hundred of a rate of 0.
  const LevelBossData& table = LevelBossData::Instance();
  const float story = table.GetMoveSpeed(1111);
  int challenges = 0;
  for (const std::string& id : table.GetIDList()) {
    // The length and prefix test picks out the challenge rows, and it comes before the id is
    // converted to a number below.
    if (id.size() != 4 || !id.starts_with('3')) continue;
    ++challenges;
    EXPECT_GE(EnemyDodgeRate(LevelType::Challenge, table.GetDodge(id), 0), 5) << id;
    const float walk = table.GetMoveSpeed(std::stoi(id)) * 0.55f;
    EXPECT_GT(walk, story * 0.7f) << id;
    EXPECT_LT(walk, story * 1.3f) << id;
  }
  // Without a matching row the loop would check nothing and the test would still pass.
  EXPECT_GT(challenges, 0);
}

TEST(EnemyRulesTest, FollowTakesOnlyWhatItCanReach) {
  EXPECT_EQ(FollowEnemyAction(InputType::Null, 0.5f, 1, 0), FollowAction::Attack);
  EXPECT_EQ(FollowEnemyAction(InputType::Attack, 0.1f, 1, 0), FollowAction::Chase) << "an Attack input never attacks";
  EXPECT_EQ(FollowEnemyAction(InputType::Skill3, 1.5f, 1, 1.2f), FollowAction::Chase);
  // A skill is measured against its own reach: 1.1 is beyond the attack range of 1 but inside the
  // skill's 1.2.
  EXPECT_EQ(FollowEnemyAction(InputType::Skill3, 1.1f, 1, 1.2f), FollowAction::Skill);
  EXPECT_EQ(FollowEnemyAction(InputType::Roll, 2, 1, 0), FollowAction::Chase) << "the roll waits till it is near";
  EXPECT_EQ(NextComboStep(1), 1);
  EXPECT_EQ(NextComboStep(3), 0);
  EXPECT_EQ(BossShowEffects("C2").size(), 3u);
  EXPECT_TRUE(BossShowEffects("Z9").empty());
}

}  // namespace
}  // namespace zenth
