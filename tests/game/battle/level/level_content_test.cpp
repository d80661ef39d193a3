#include "game/battle/level/level_content.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"

namespace zenth {
namespace {

// Two areas: the first with two waves and a gate, the second (with extra fields everywhere) the boss.
constexpr std::string_view kTwoAreas =
    "0*0*0%1*0*2%0*45*0%True%3*0*4%0:5:101^1*0*1^0*180*0&102^2*0*1^0*90*0#1:0:103^0*0*3^0*0*0%3"
    "|10*0*0%11*0*0%0*0*0%false%0*0*0%1:0:0^12*0*5^0*180*0^extra:more%1%extra";

TEST(LevelContentTest, ReadsAreasWavesAndSlotsInOrder) {
  const LevelPointStruct level = ParseLevelContent(kTwoAreas);
  ASSERT_EQ(level.areaPointList.size(), 2u);
  const AreaPointStruct& first = level.areaPointList[0];
  EXPECT_EQ(first.playerPosition, Vec3(1, 0, 2));
  EXPECT_EQ(first.playerRotation, Vec3(0, 45, 0));
  EXPECT_TRUE(first.haveTransfer);
  EXPECT_EQ(first.transferPosition, Vec3(3, 0, 4));
  EXPECT_EQ(first.monsterCount, 3);
  ASSERT_EQ(first.wavePointList.size(), 2u);
  EXPECT_EQ(first.wavePointList[0].startType, StartType::WaitTime);
  EXPECT_FLOAT_EQ(first.wavePointList[0].startTime, 5);
  ASSERT_EQ(first.wavePointList[0].monsterPointList.size(), 2u);
  EXPECT_EQ(first.wavePointList[0].monsterPointList[1].monsterId, 102);
  EXPECT_EQ(first.wavePointList[0].monsterPointList[1].monsterRotation, Vec3(0, 90, 0));
  EXPECT_EQ(first.wavePointList[1].startType, StartType::KillAll);

  const AreaPointStruct& last = level.areaPointList[1];
  EXPECT_FALSE(last.haveTransfer) << "letter case is ignored";
  EXPECT_EQ(last.wavePointList[0].monsterPointList[0].monsterId, 0) << "the enemy mecha";
  EXPECT_EQ(last.monsterCount, 1) << "fields past the seventh are ignored";
}

TEST(LevelContentTest, MalformedContentIsAnErrorThatSaysWhere) {
  const std::string area = "0*0*0%0*0*0%0*0*0%False%0*0*0%1:0:101^0*0*0^0*0*0%1";
  struct Case {
    std::string content;
    std::string where;
  };
  const Case cases[] = {
      {area + "|", "area 2"},                                                              // a trailing separator
      {area + "||" + area, "area 2"},                                                      // a doubled one
      {"0*0*0%0*0*0%0*0*0%False%1:0:101^0*0*0^0*0*0%1", "area 1"},                         // no gate vector when False
      {"0*0*0%0*0*0%0*0*0%Yes%0*0*0%1:0:101^0*0*0^0*0*0%1", "area 1"},                     // not a flag
      {"0*0*0%0*0*0%0*0*0%False%0*0*0%1:0:101^0*0*0^0*0*0&%1", "area 1, wave 1, slot 2"},  // an empty slot
      {"0*0*0%0*0*0%0*0*0%False%0*0*0%2:0:101^0*0*0^0*0*0%1", "area 1, wave 1"},           // no such start type
      {"0*0*0%0*0*0%0*0*0%False%0*0*0%1:x:101^0*0*0^0*0*0%1", "area 1, wave 1"},           // not a number
      {"0*0*0%0*0*0%0*0*0%False%0*0*0%1:0:101^0*0*0^0*0%1", "area 1, wave 1, slot 1"},     // two of three
      {"0*0*0%0*0*0%0*0*0%False%0*0*0%1:0:101^0*0*0^0*0*0%0", "area 1"},                   // a kill target of 0
  };
  for (const Case& c : cases) {
    try {
      ParseLevelContent(c.content);
      ADD_FAILURE() << "accepted " << c.content;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
    }
  }
}

TEST(LevelContentTest, AKillTargetOfZeroWouldOpenTheAreaForever) {
  // The area's count is reset to 0 while it opens, which would meet a target of 0 before its first wave.
  try {
    ParseLevelContent("0*0*0%0*0*0%0*0*0%True%1*0*1%1:0:101^0*0*0^0*0*0%0");
    ADD_FAILURE();
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("kill target 0"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace zenth
