/*
 * Reads lists of bundles from comma-separated text, looks rows up by id and by name, edits them
 * and writes them out again. Loading is all or nothing: a bad row leaves the list empty with an
 * error text. Refused edits return false and log a line, which the last test collects through the
 * log listener.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/platform/bundles/csv_data_base.h"

namespace zenth {
namespace {

const std::string kHeader = "id,bundleName,versionCode,crc,hashCode";

// Rows may end in CR or CR LF, and a row that is empty, a lone space or only commas does not
// count. Each variant must therefore give the same three rows.
TEST(ResourceListTest, BlankRowsAndLineFeedsAreSkippedWhereverTheyStand) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"carriage returns", kHeader + "\r1,Bundle,2,c1,h1\r2,tables,5,c2,h2\r3,ui,1,c3,h3"},
      {"a blank row in the middle", kHeader + "\r1,Bundle,2,c1,h1\r\r2,tables,5,c2,h2\r \r3,ui,1,c3,h3\r"},
      {"CR LF", kHeader + "\r\n1,Bundle,2,c1,h1\r\n2,tables,5,c2,h2\r\n\r\n3,ui,1,c3,h3\r\n"},
      {"empty rows of a spreadsheet", kHeader + "\r1,Bundle,2,c1,h1\r,,,,\r2,tables,5,c2,h2\r3,ui,1,c3,h3\r,,,,\r,,,,"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ResourcesInfoData list;
    ASSERT_TRUE(list.InitFromString(each.text)) << list.Error();
    EXPECT_EQ(list.GetDataRow(), 3);
    EXPECT_EQ(list.GetBundleName(3), "ui");
    EXPECT_EQ(list.GetVersionCode(2), 5);
    EXPECT_EQ(list.GetVersionCodeByBundleName("ui"), 1);
    // An unknown name gives -1. Names are compared whole, so "table" below does not find "tables".
    EXPECT_EQ(list.GetVersionCodeByBundleName("missing"), -1);
    EXPECT_EQ(list.GetIDByBundleName("tables"), 2);
    EXPECT_EQ(list.GetIDByBundleName("table"), -1);
    EXPECT_EQ(list.GetHashCode(1), "h1");
  }
}

// Some cases also hold a good row, as the short one does with "tables", yet no row may remain.
// Bundle names have to be plain file names, so dots alone and both kinds of slash are refused.
TEST(ResourceListTest, ListsThatCannotBeUsedAreRefusedWhole) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"a short row", kHeader + "\r1,Bundle,2,c1\r2,tables,5,c2,h2", "has 4 cells"},
      {"a repeated id", kHeader + "\r1,Bundle,2,c1,h1\r1,tables,5,c2,h2", "repeats"},
      {"a version that is no number", kHeader + "\r1,Bundle,two,c1,h1", "is not a number"},
      {"an id that is no number", kHeader + "\rone,Bundle,2,c1,h1", "is not a number"},
      {"another header", "id,name\r1,Bundle", "header"},
      {"nothing", "", "header"},
      {"an empty name", kHeader + "\r1,,2,c,h", "not a file name"},
      {"a dot", kHeader + "\r1,.,2,c,h", "not a file name"},
      {"two dots", kHeader + "\r1,..,2,c,h", "not a file name"},
      {"a slash", kHeader + "\r1,../PlayerData,2,c,h", "not a file name"},
      {"a folder", kHeader + "\r1,sub/tables,2,c,h", "not a file name"},
      {"a backslash", kHeader + "\r1,..\\tables,2,c,h", "not a file name"},
      {"an absolute path", kHeader + "\r1,/etc/passwd,2,c,h", "not a file name"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ResourcesInfoData list;
    EXPECT_FALSE(list.InitFromString(each.text));
    EXPECT_NE(list.Error().find(each.error), std::string::npos) << list.Error();
    EXPECT_EQ(list.GetDataRow(), 0);
    EXPECT_EQ(list.GetBundleName(1), "");
  }
}

TEST(ResourceListTest, ChangesAreWrittenBackInTheSameDialect) {
  ResourcesInfoData list;
  ASSERT_TRUE(list.InitFromString(kHeader + "\r\n1,Bundle,2,c1,h1\r\n"));
  EXPECT_TRUE(list.SetVersionCode(1, 3));
  EXPECT_TRUE(list.SetCRC(1, "c9"));
  // Takes the cells after the id and assigns the id itself: 2, following the existing 1.
  list.AddRowWithoutId({"tables", "7", "c2", "h2"});
  EXPECT_EQ(list.GetVersionCode(2), 7);
  std::vector<std::string> logged;
  Log::SetListener([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
  // Id 9 and the column "size" do not exist; the two calls by position after them point outside
  // the table.
  EXPECT_FALSE(list.SetVersionCode(9, 1));
  EXPECT_FALSE(list.SetProperty(1, "size", "1"));
  EXPECT_FALSE(list.SetProperty(0, 5, "x"));
  EXPECT_FALSE(list.SetProperty(7, 1, "x"));
  // The listener refers to a local vector, so it is removed before that goes away.
  Log::SetListener(nullptr);
  EXPECT_EQ(logged,
            (std::vector<std::string>{"not id or property", "not id or property", "out of range", "out of range"}));
  // A row without every cell is left out of the written list.
  list.AddRowData({"9", "partial"}, -1);
  const std::string written = list.GetTotalString();
  // The header keeps its CR LF, while the rows are joined by a bare CR with none at the end. Row 1
  // shows both edits: version 2 became 3 and c1 became c9.
  EXPECT_EQ(written, kHeader + "\r\n1,Bundle,3,c9,h1\r2,tables,7,c2,h2");

  ResourcesInfoData again;
  // Reading the text back shows that the mixed line ends load again.
  ASSERT_TRUE(again.InitFromString(written)) << again.Error();
  EXPECT_EQ(again.GetVersionCodeByBundleName("Bundle"), 3);
  EXPECT_EQ(again.GetCRC(1), "c9");
  EXPECT_EQ(again.GetDataRow(), 2);
}

}  // namespace
}  // namespace zenth
