/*
 * Checks how the HUD's row of buff icons fills, closes its gaps and blinks. The fixture builds a
 * row of eight items from inline markup, installs a nine-line buff table and then initialises the
 * row, which ties buff types to items. From then on the tests change buffs through GameData's
 * event alone and read the result from the items' nodes. Positions are right as soon as the event
 * returns; the fading needs frames to run.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/assets/xml.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/actors/buff_manager.h"
#include "game/battle/level/game_data.h"

namespace zenth {
namespace {

/// The HUD's buff row as the battle panel holds it, over the shipped buff table.
class BuffRowTest : public testing::Test {
 protected:
  // Init has to come last: it reads both the items built from the markup and the table given to
  // BuffData::Use. The heal, the one line with a time of 0, gets no item, which is why eight items
  // are enough for nine lines.
  BuffRowTest() {
    std::string items;
    for (int i = 0; i < 8; ++i) {
      items += fmt::format(R"(<BuffItem name="BuffItem{}"><Sprite id="buffSprite" size="56 56"/></BuffItem>)", i);
    }
    Node* node = Templates::Build(XmlElement::Parse("<BuffManager>" + items + "</BuffManager>", "row.xml"), nullptr);
    row = node->GetComponent<BuffManager>();
    BuffData::Use(
        "ID,Desc,BuffType,BuffValue,BuffTime,BuffIcon\n1,生命恢复,AddHp,0.2,0,buff_1\n2,攻击提升,AddAtk,0.2,20,buff_2\n"
        "3,物理穿透提升,AddPhysicalPenetrate,0.3,20,buff_3\n4,能量穿透提升,AddEnergyPenetrate,0.3,20,buff_4\n"
        "5,暴击提升,AddCrit,0.25,20,buff_5\n6,物理防御提升,AddPhysicalDefence,0.3,20,buff_6\n"
        "7,能量防御提升,AddEnergyDefence,0.3,20,buff_7\n8,移动加速,AddMoveSpeed,0.3,15,buff_8\n"
        "9,攻速提升,AddAttackSpeed,0.25,15,buff_9\n");
    row->Init();
  }
  // GameData and the buff table outlive the fixture. The row's listener is taken off here, while
  // the runtime and the row still exist, so that the next test's events cannot reach a dead row.
  ~BuffRowTest() override {
    GameData::Instance().BuffTypeChangeEvent.RemoveAll(row);
    BuffData::Forget();
  }
  Node* Item(BuffType type) { return row->buffDict.at(type)->node(); }
  void Change(BuffType type, BuffChangeType change) { GameData::Instance().BuffTypeChangeEvent(type, change); }

  Runtime runtime;
  BuffManager* row = nullptr;
};

TEST_F(BuffRowTest, IconsLineUpInTwoRowsOfFourAndCloseUpWhenOneEnds) {
  ASSERT_EQ(row->buffDict.size(), 8u) << "the eight timed kinds, not the heal";
  EXPECT_EQ(row->buffDict.count(BuffType::AddHp), 0u);
  EXPECT_EQ(row->buffDict.at(BuffType::AddCrit)->buffSprite->sprite, "buff_5");
  for (const auto& [type, item] : row->buffDict) EXPECT_FALSE(item->node()->activeSelf());

  // The order matters, since places are given in order of arrival: AddAtk takes place 0, AddCrit
  // place 1 and AddPhysicalDefence place 4. With steps of 60 and four to a row, place 4 is at (0,
  // -60).
  const BuffType five[] = {BuffType::AddAtk, BuffType::AddCrit, BuffType::AddMoveSpeed, BuffType::AddAttackSpeed,
                           BuffType::AddPhysicalDefence};
  for (BuffType type : five) Change(type, BuffChangeType::Add);
  EXPECT_TRUE(Item(BuffType::AddAtk)->activeSelf());
  EXPECT_EQ(Item(BuffType::AddCrit)->LocalPosition(), Vec3(60, 0, 0));
  EXPECT_EQ(Item(BuffType::AddPhysicalDefence)->LocalPosition(), Vec3(0, -60, 0)) << "the fifth starts a new row";

  // Removing the first moves the others up one place: AddCrit goes from 1 to 0, and
  // AddPhysicalDefence from 4 to 3, which is x = 3 * 60 = 180 back in the upper row.
  Change(BuffType::AddAtk, BuffChangeType::Remove);
  EXPECT_FALSE(Item(BuffType::AddAtk)->activeSelf());
  EXPECT_EQ(Item(BuffType::AddCrit)->LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(Item(BuffType::AddPhysicalDefence)->LocalPosition(), Vec3(180, 0, 0));

  // The warning fades the icon three times over the last 3 s and leaves it plain white.
  Sprite& icon = *row->buffDict.at(BuffType::AddCrit)->buffSprite;
  Change(BuffType::AddCrit, BuffChangeType::Warning);
  // Half a second is the middle of the first of three one-second fades. The 80 frames after it
  // bring the total to about 3.17 s, just past the end.
  for (int i = 0; i < 15; ++i) runtime.Frame(1 / 30.0, false);
  EXPECT_LT(icon.color.a, 0.9f);
  for (int i = 0; i < 80; ++i) runtime.Frame(1 / 30.0, false);
  EXPECT_EQ(icon.color, kWhite);
}

}  // namespace
}  // namespace zenth
