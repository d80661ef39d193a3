/*
 * Checks that preferences keep their values and types through a save and a load, that saving
 * writes just when something changed, and that a failed write or a broken file is survived. Prefs
 * is static, so the fixture points it at a fresh folder for each test. Loading the file again
 * plays the part of a restart, as the values must then come from the disk.
 */
#include "engine/host/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace zenth {
namespace {

class PrefsTest : public testing::Test {
 protected:
  PrefsTest() : folder(std::filesystem::temp_directory_path() / fmt::format("zenth-prefs-{}", getpid())) {
    std::filesystem::remove_all(folder);
    Prefs::Load(file());
  }
  ~PrefsTest() override {
    Prefs::Load({});
    // Gives the rights back in case a test ended while the folder was read-only, which would stop
    // the removal.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }
  Path file() const { return folder / "prefs.json"; }
  Path folder;
};

TEST_F(PrefsTest, ValuesComeBackWithTheirTypes) {
  Prefs::SetString("KeyString", "密码 12");
  Prefs::SetInt("Exit", 1);
  Prefs::SetFloat("volume", 0.1f);
  // A whole number must still come back as a float. The types are kept apart: the int "Exit" read
  // as a float gives the default.
  Prefs::SetFloat("whole", 3);
  Prefs::SetInt("gone", 5);
  Prefs::DeleteKey("gone");
  Prefs::Save();
  Prefs::Load(file());

  EXPECT_EQ(Prefs::GetString("KeyString"), "密码 12");
  EXPECT_EQ(Prefs::GetInt("Exit"), 1);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("whole"), 3.f);
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_EQ(Prefs::GetInt("gone", 7), 7);
  // A key read as another type gives the default.
  EXPECT_EQ(Prefs::GetInt("KeyString", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("Exit", -1), -1);
  EXPECT_EQ(Prefs::GetString("volume", "none"), "none");
  // The float is written in its short form, not as the 0.10000000149 it becomes when widened to a
  // double.
  EXPECT_NE(ReadFile(file()).value().find("0.1,"), std::string::npos);

  Prefs::DeleteAll();
  Prefs::Save();
  Prefs::Load(file());
  EXPECT_FALSE(Prefs::HasKey("Exit"));
}

TEST_F(PrefsTest, SavingIsSafeAndOnlyWhenChanged) {
  Prefs::Save();
  EXPECT_FALSE(std::filesystem::exists(file()));  // nothing changed yet
  Prefs::SetInt("a", 1);
  Prefs::Save();
  const auto written = std::filesystem::last_write_time(file());
  Prefs::SetInt("a", 1);  // the same value
  Prefs::Save();
  EXPECT_EQ(std::filesystem::last_write_time(file()), written);
  EXPECT_EQ(std::vector<Path>{file()}, FilesBelow(folder));  // no temporary file left behind

  if (geteuid() != 0) {  // a read-only folder does not stop the owner of everything
    // Without the right to write, no file can be made in the folder, so the save fails and the old
    // value 1 stays on disk.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Prefs::SetInt("a", 2);
    Prefs::Save();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_NE(ReadFile(file()).value().find("\"a\": 1"), std::string::npos);
  }

  // A write that cannot happen keeps the old file whole, and the change, for the next try.
  std::filesystem::create_directories(Path(file()).concat(".tmp"));
  // A folder now sits at the temporary file's path, so this save fails even for root. Once it is
  // gone, a second Save without a new SetInt writes the 3, so the failed one must have kept the
  // change as unsaved.
  Prefs::SetInt("a", 3);
  Prefs::Save();
  std::filesystem::remove(Path(file()).concat(".tmp"));
  EXPECT_NE(ReadFile(file()).value().find("\"a\": 1"), std::string::npos);
  Prefs::Save();
  Prefs::Load(file());
  EXPECT_EQ(Prefs::GetInt("a"), 3);
}

TEST_F(PrefsTest, ABrokenFileStartsEmpty) {
  // The first text is JSON cut short, the second is whole JSON but a list and not an object. Both
  // load as no values, without throwing.
  WriteFileSafely(file(), "{\"a\": 1,");
  Prefs::Load(file());
  EXPECT_FALSE(Prefs::HasKey("a"));
  WriteFileSafely(file(), "[1, 2]");
  Prefs::Load(file());
  EXPECT_FALSE(Prefs::HasKey("a"));
}

}  // namespace
}  // namespace zenth
