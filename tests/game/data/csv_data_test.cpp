/*
 * Loads small CSV texts and reads cells through typed getters, fixing which input is tolerated and
 * which raises ContentError. Loading rejects structural trouble such as repeated rows or columns,
 * while the getters judge a cell only when it is asked for. Singleton tables have Forget and Use,
 * which let a test drop the loaded state or supply its own text. A last test mutates a shipped
 * table many times and accepts only a clean load or a ContentError.
 */
#include "game/data/csv_data.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "game/data/ids.h"
#include "game/screens/development/inventory/treasure_box_data.h"

namespace zenth {
namespace {

// A table type with no shipped CSV of its own, so that loading it through Instance() fails.
class TestTable final : public ICSVData<TestTable> {
  CSV_TABLE(TestTable);
};

TEST(CsvTable, CarriageReturnAndLineFeedFilesReadAlike) {
  for (const char* text : {"Id,Name,Count\r\n1,甲,3\r\n2,乙,\r\n", "Id,Name,Count\n1,甲,3\n2,乙,\n"}) {
    CsvTable table;
    table.LoadText("T", text);
    EXPECT_EQ(table.GetDataRow(), 2) << text;
    EXPECT_EQ(table.GetIDList(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table.GetProperty("Name", 2), "乙");
    EXPECT_EQ(table.GetPropertyToInt("Count", 1), 3);
    // Row 2 ends in an empty cell, which reads as 0. A carriage return left on that cell would
    // make it unreadable.
    EXPECT_EQ(table.GetPropertyToInt("Count", 2), 0);
  }
}

TEST(CsvTable, SkipsCommentLinesAndBlankLines) {
  CsvTable table;
  // The line right after the header holds column captions and is not counted as data; neither are
  // the empty line nor the one made only of commas.
  table.LoadText("T", "Id,Name\n编号,名称\n\n,,\n1,a\n");
  EXPECT_EQ(table.GetDataRow(), 1);
  EXPECT_EQ(table.GetIDList(), (std::vector<std::string>{"1"}));
  CsvTable headerOnly;
  headerOnly.LoadText("T", "Id,Name\n");
  EXPECT_EQ(headerOnly.GetDataRow(), 0);
  EXPECT_TRUE(headerOnly.GetIDList().empty());
}

TEST(CsvTable, MalformedFilesNameTableRowAndColumn) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c :
       {Case{"Id,A,B\n1,x,y\n1,z,w\n", "row 1 repeats"}, Case{"Id,A,B\n1,x,y\n2,z\n", "column B is missing"},
        Case{"Id,A\n ,x\n  ,y\n", "repeats"}, Case{"Id,A,A\n1,x,y\n", "named twice"}}) {
    CsvTable table;
    try {
      table.LoadText("Broken", c.text);
      // Reached only when the load did not throw, so a silently accepted file fails the test.
      ADD_FAILURE() << c.text;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find("Data/CSV/Broken.csv"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(CsvTable, ReadersTolerateOrRefuseAsTheyShould) {
  CsvTable table;
  table.LoadText(
      "T", "Id,N,F,B,L,E\n1, 7,2.5,true,1|2|3,Energy\n2,7a,x,maybe,1||3,Nothing\n3,,,,,\n4,,nan,,,\n5,,-inf,,,\n");
  // Both readers accept the space before the 7.
  EXPECT_EQ(table.GetPropertyToInt("N", 1), 7);
  EXPECT_EQ(table.GetStrictInt("N", 1), 7);
  EXPECT_FLOAT_EQ(table.GetPropertyToFloat("F", 1), 2.5f);
  EXPECT_TRUE(table.GetBool("B", 1));
  EXPECT_EQ(table.GetIntList("L", 1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(table.GetProperty("Missing", 1), "");
  // The plain getter gives 0 for an absent column or row, but throws on text that is present and
  // unreadable, as in row 2. The strict getters also refuse an empty cell and an absent row.
  EXPECT_EQ(table.GetPropertyToInt("Missing", 9), 0);
  EXPECT_FALSE(table.GetIntList("L", 3).has_value());
  EXPECT_THROW(table.GetPropertyToInt("N", 2), ContentError);
  EXPECT_THROW(table.GetPropertyToFloat("F", 2), ContentError);
  // "nan" and "-inf" are spellings that common number parsers accept; the table refuses them so
  // that they cannot enter later arithmetic.
  EXPECT_THROW(table.GetPropertyToFloat("F", 4), ContentError);
  EXPECT_THROW(table.GetStrictFloat("F", 5), ContentError);
  EXPECT_THROW(table.GetBool("B", 2), ContentError);
  EXPECT_THROW(table.GetIntList("L", 2), ContentError);
  EXPECT_THROW(table.GetStrictInt("N", 3), ContentError);
  EXPECT_THROW(table.GetStrictInt("N", 9), ContentError);
  EXPECT_EQ(table.GetEnum<MechaKindType>("E", 1), MechaKindType::Energy);
  try {
    table.GetEnum<MechaKindType>("E", 2);
    ADD_FAILURE();
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("row 2, column E"), std::string::npos) << error.what();
  }
}

// A failed load must not leave a half-filled instance for the second call to return. Use then
// supplies text directly and the table works, and Forget drops it again for whichever test comes
// next.
TEST(CsvTable, AFailedLoadFailsAgainOnEveryUse) {
  TestTable::Forget();
  EXPECT_THROW(TestTable::Instance(), ContentError);
  EXPECT_THROW(TestTable::Instance(), ContentError);
  EXPECT_EQ(TestTable::Use("Id,A\n1,x\n").GetProperty("A", 1), "x");
  TestTable::Forget();
  // The treasure boxes' table is one that loads nothing and so never fails.
  EXPECT_EQ(TreasureBoxData::Instance().GetDataRow(), 0);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST(CsvTable, MutatedTablesLoadOrAreRefusedCleanly) {
  const std::optional<std::string> shipped = Assets::Read("Data/CSV/UILevelData.csv");
  ASSERT_TRUE(shipped);
  // The cut at 6000 bytes keeps a thousand rounds quick and may fall in the middle of a row, which
  // is one more odd input.
  const std::string text = shipped->substr(0, 6000);
  // The fixed seed makes each run produce the same mutations, so a failing round can be repeated.
  RandomStream random(3);
  const std::string noise = ",|-*\r\n 0123456789.eTrue甲";
  for (int round = 0; round < 1000; ++round) {
    std::string mutated = text;
    for (int e = random.Range(1, 6); e > 0; --e) {
      const int at = random.Range(0, static_cast<int>(mutated.size()));
      if (random.Range(0, 2) == 0) {
        mutated.erase(at, random.Range(1, 30));
      } else {
        // One byte is inserted, not one character, so a piece of the three-byte Chinese character
        // can produce invalid UTF-8.
        mutated.insert(at, 1, noise[random.Range(0, static_cast<int>(noise.size()))]);
      }
    }
    CsvTable table;
    try {
      table.LoadText("UILevelData", mutated);
    } catch (const ContentError&) {
      // A refusal is a valid end of the round; any other exception type escapes and fails the
      // test.
      continue;
    }
    for (const std::string& id : table.GetIDList()) {
      for (const std::string& column : table.Columns()) {
        // Each getter has its own try block, so a cell refused by one is still put to the others.
        try {
          table.GetPropertyToInt(column, id);
        } catch (const ContentError&) {
        }
        try {
          table.GetStrictFloat(column, id);
        } catch (const ContentError&) {
        }
        try {
          table.GetIntList(column, id);
        } catch (const ContentError&) {
        }
        try {
          table.GetBool(column, id);
        } catch (const ContentError&) {
        }
      }
    }
  }
}

}  // namespace
}  // namespace zenth
