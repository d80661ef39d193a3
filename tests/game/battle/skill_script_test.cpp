/*
 * Drives skill scripts from text to fired events, and checks the event bus and the actor config
 * data beside them. ParseScript turns a text into units pooled by skill id, GetSkillUnit hands one
 * out, Begin fixes its start time, and UpdateTriggers sends whatever is due through the
 * SkillEventDispatcher. Each fixture test has its own SkillSystem, but the dispatcher and
 * ActorScriptableData are shared by the whole process, so a test that depends on their contents
 * clears or replaces them first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/skills/skill_event.h"
#include "game/battle/skills/skill_system.h"

namespace zenth {
namespace {

using SkillCore::SkillUnit;

class SkillScriptTest : public testing::Test {
 protected:
  // An empty actor list replaces whatever another test left in the shared instance.
  SkillScriptTest() {
    system.Init();
    ActorScriptableData::Use({});
  }
  /// The error of a script, or empty.
  std::string ErrorOf(std::string_view text) {
    // Only a ContentError becomes text. Any other exception escapes and fails the test, so an
    // empty result means that the script was parsed.
    try {
      system.ParseScript(text, "Data/Skill/T.txt");
    } catch (const ContentError& error) {
      return error.what();
    }
    return {};
  }
  SkillSystem system;
};

TEST_F(SkillScriptTest, LineEndsIndentationCommentsAndBracesFollowTheirRules) {
  system.ParseScript(
      "// head\r\n"
      "Sound(0, Lost)\r\n"  // before any header: ignored
      "skill(11) {\r\n"     // a brace at the end of a header opens nothing
      "Sound(0, AlsoLost)\r\n"
      "  {\r\n"
      "    // inside\r\n"
      "    PlayAnimation( 0.25 , Skill1 )\r\n"
      "    Sound(0, A1_1) }\r\n"  // a brace at the end of a trigger closes nothing
      "  }\r\n"
      "Camera(0, ToFocusState)\r\n"  // between "}" and the next "{": ignored
      "skill(12)\n"
      "{ Sound(0, Lost)\n"  // a trigger after an opening brace is not made
      "Camera(0, ToFocusState)\n"
      "Camera(0, ToPullUpState, 0.5)\n"
      "Camera(0, ToBlurState, x, TRUE)\n"
      "SkillObj(0, A1Skill3Obj, FX, 3)\n"
      "SkillObj(0, A1Skill1Obj, FX, x)\n"
      "}\n",
      "Data/Skill/T.txt");
  std::unique_ptr<SkillUnit> first = system.GetSkillUnit(11);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->m_SkillTriggers.size(), 2u);
  // Blanks around the arguments are dropped: " 0.25 " reads as 0.25 and " Skill1 " as "Skill1".
  const auto* play = dynamic_cast<SkillCore::PlayAnimationTrigger*>(first->m_SkillTriggers[0].get());
  ASSERT_TRUE(play);
  EXPECT_FLOAT_EQ(play->GetStartTime(), 0.25f);
  EXPECT_EQ(play->param->animationName, "Skill1");

  std::unique_ptr<SkillUnit> second = system.GetSkillUnit(12);
  // Six trigger lines follow the header, and the one sharing its line with the brace is lost. That
  // leaves three cameras at 0 to 2 and two objects at 3 and 4.
  ASSERT_EQ(second->m_SkillTriggers.size(), 5u);
  // The casts are to references, so a trigger of another type throws std::bad_cast and fails the
  // test instead of giving a null pointer.
  auto camera = [&](size_t i) { return dynamic_cast<SkillCore::CameraTrigger&>(*second->m_SkillTriggers[i]).param; };
  // The default of 0.3 stands in for a missing duration only. The "x" of the third camera is
  // present but no number, and reads as 0.
  EXPECT_FLOAT_EQ(camera(0)->cameraTime, 0.3f);
  EXPECT_TRUE(camera(0)->slowTime);
  EXPECT_FLOAT_EQ(camera(1)->cameraTime, 0.5f);
  EXPECT_FLOAT_EQ(camera(2)->cameraTime, 0);
  EXPECT_TRUE(camera(2)->slowTime);
  auto objects = [&](size_t i) { return dynamic_cast<SkillCore::SkillObjTrigger&>(*second->m_SkillTriggers[i]).param; };
  EXPECT_EQ(objects(3)->objIndex, 3);
  // The same rule for an index: "x" gives 0.
  EXPECT_EQ(objects(4)->objIndex, 0);
}

TEST_F(SkillScriptTest, MalformedLinesFailWithFileAndLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"skill(1)\n{\nSound(0 A1_1\n}", "Data/Skill/T.txt:3: ParseScript Error, start == -1 || end == -1  Sound(0 A1_1"},
      {"skill()\n", "Data/Skill/T.txt:1: ParseScript Error, length <= 1, skill()"},
      {"skill\n", "Data/Skill/T.txt:1: ParseScript Error, start == -1 || end == -1  skill"},
      {"skill(2)\n{\n\n  Sound (0, A1_1)\n}", "Data/Skill/T.txt:4: create trigger failed,type = Sound "},
      {"skill(3)\n{\nWobble(0, x)\n}", "Data/Skill/T.txt:3: create trigger failed,type = Wobble"},
      {"skill(4)\n{\nParticleSystem(0, FX, World)\n}", "Data/Skill/T.txt:3: ParticleSystem needs 4 arguments"},
      {"skill(x)\n", "Data/Skill/T.txt:1: the skill id is not a number"},
  };
  // Only the start of the message is fixed. A script that parses gives an empty string, which
  // begins with none of the expected texts.
  for (const Case& c : cases) EXPECT_THAT(ErrorOf(c.script), testing::StartsWith(c.error)) << c.script;
}

// Parsing pools one unit. Each of the two requests leaves that one in place, so the count stays 1
// and becomes 3 once both units are returned.
TEST_F(SkillScriptTest, TheLastPooledUnitIsCopiedAndRunsReturnToThePool) {
  system.ParseScript("skill(7)\n{\nSound(0, a)\n}\n", "T");
  std::unique_ptr<SkillUnit> a = system.GetSkillUnit(7);
  std::unique_ptr<SkillUnit> b = system.GetSkillUnit(7);
  EXPECT_EQ(system.PooledCount(7), 1u);
  system.RecycleSkillUnit(std::move(a));
  system.RecycleSkillUnit(std::move(b));
  EXPECT_EQ(system.PooledCount(7), 3u);
  EXPECT_FALSE(system.GetSkillUnit(99));
}

TEST_F(SkillScriptTest, TriggersFireOnceWhenTheirTimeHasComeInScriptOrder) {
  // The listener is a plain function pointer and cannot capture, so it reaches the local log
  // through this static.
  static std::vector<std::string>* fired;
  std::vector<std::string> log;
  fired = &log;
  // Without this, listeners registered earlier would also receive the sound events.
  SkillEventDispatcher::Get().Clear();
  SkillEventDispatcher::Get().AddEventListener<SkillCore::SkillSoundTriggerParam*>(
      SkillEventID::SkillSound,
      +[](SkillCore::SkillSoundTriggerParam* p) { fired->push_back(p->soundName + "@" + p->m_ActorMarkID); });
  system.ParseScript("skill(5)\n{\nSound(0.5, late)\nSound(0.25, early)\nSound(x, now)\n}\n", "T");
  std::unique_ptr<SkillUnit> unit = system.GetSkillUnit(5);
  SkillCore::SkillTriggerBaseParam data;
  data.m_ActorMarkID = "1#9";
  // Start times count from here. At 10 "x", read as 0, is due; at 10.3 the 0.25 trigger is; at
  // 10.5 the last one fires and the result turns true. The repeated 10.3 shows that nothing fires
  // twice.
  unit->Begin(10);
  EXPECT_FALSE(unit->UpdateTriggers(10, data));
  EXPECT_FALSE(unit->UpdateTriggers(10.3f, data));
  EXPECT_FALSE(unit->UpdateTriggers(10.3f, data));
  EXPECT_TRUE(unit->UpdateTriggers(10.5f, data));
  EXPECT_THAT(log, testing::ElementsAre("now@1#9", "early@1#9", "late@1#9"));
  SkillEventHandler::Init();
}

TEST(SkillEventBusTest, RefusesMismatchedCallbacksAndIsolatesErrors) {
  SkillEventController bus;
  static int calls;
  // A static keeps its value when the test is repeated in one process.
  calls = 0;
  // Registered first, so that the count of 1 below proves that its exception did not keep the next
  // listener from running.
  bus.AddEventListener<int>(
      "9", +[](int) { throw std::runtime_error("boom"); });
  bus.AddEventListener<int>(
      "9", +[](int) { ++calls; });
  // The event already holds callbacks taking one int, so one taking two is refused. The extra
  // parentheses keep the macro from splitting at the template's comma.
  EXPECT_THROW((bus.AddEventListener<int, int>(
                   "9", +[](int, int) {})),
               std::logic_error);
  bus.TriggerEvent("9", 1);
  EXPECT_EQ(calls, 1);
  bus.TriggerEvent("9", 1.5f);  // Wrong arguments: logged, nothing called.
  EXPECT_EQ(calls, 1);
  EXPECT_NO_THROW(bus.RemoveEventListener<int>(
      "never", +[](int) {}));
  bus.TriggerEvent("never");
}

TEST(ActorConfigTest, ListsScaleOnceAndMissingKeysGiveDefaults) {
  ActorConfigData actor;
  actor.actorID = "1";
  actor.actorName = "A1";
  SkillConfigData skill;
  skill.skillID = 11;
  // Percentages separated by "*": 150 becomes 1.5 and 80 becomes 0.8.
  skill.skillDamgeString = "150*80";
  skill.skillTimeString = "0.3";
  actor.skillList = {skill};
  ActorScriptableData::Use({actor});
  ActorScriptableData& data = ActorScriptableData::Instance();
  const SkillConfigData* found = data.GetActorSkillConfigData("1", 11);
  ASSERT_TRUE(found);
  EXPECT_THAT(found->skillDamageArray, testing::ElementsAre(testing::FloatEq(1.5f), testing::FloatEq(0.8f)));
  EXPECT_FALSE(data.GetActorSkillConfigData("1", 12));
  // The nines show that the attack lookup really writes its zeros instead of leaving the arguments
  // untouched.
  float time = 0, speed = 0, damage = 9, range = 9, angle = 9;
  data.GetActorDodgeData(42, time, speed);
  EXPECT_EQ(std::make_pair(time, speed), std::make_pair(1.f, 2.f));
  data.GetActorAttackData("1", 0, damage, range, angle);
  EXPECT_EQ(damage + range + angle, 0);
  // Swing 3 has no entry for this actor and falls back to a damage of 2, while swing 0 above gives
  // zeros.
  data.GetActorAttackData("1", 3, damage, range, angle);
  EXPECT_FLOAT_EQ(damage, 2);
  EXPECT_EQ(data.GetActorName(42), "");
}

TEST(ActorConfigTest, TheShippedAssetRefreshesWithoutScalingTwice) {
  Assets::Mounted content("content/battle");
  ActorScriptableData::RefreshData();
  // Copied by value, so that the second refresh cannot change the number it is compared with.
  const float once = ActorScriptableData::Instance().GetActorSkillConfigData("1", 15)->skillDamageArray[0];
  ActorScriptableData::RefreshData();
  EXPECT_FLOAT_EQ(ActorScriptableData::Instance().GetActorSkillConfigData("1", 15)->skillDamageArray[0], once);
  // The absolute value matters too: two equal results could both have been scaled once too often.
  EXPECT_FLOAT_EQ(once, 4);
  EXPECT_EQ(ActorScriptableData::Instance().actorDataList.size(), 6u);
}

}  // namespace
}  // namespace zenth
