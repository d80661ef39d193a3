/*
 * Checks the device's id, its data folder and its facts on the running machine. The device's state
 * is shared by the whole process, so the tests that set a folder or an id put empty ones back at
 * their end. The folders they use lie in the temporary directory under names with the process id,
 * so two runs at once do not meet.
 */
#include "engine/host/device.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

/// Sets an environment variable for one test, or removes it for a null value.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name(name) {
    // Copies the old value at once, since changing the variable may invalidate the pointer from
    // getenv. An unset variable leaves `before` without a value, which the destructor tells apart
    // from one that was set to empty text.
    if (const char* old = std::getenv(name)) before = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (before) {
      setenv(name, before->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Held as a pointer and used again in the destructor, so the name must outlive this object; a
  // string literal does.
  const char* name;
  std::optional<std::string> before;
};

TEST(DeviceTest, TheIdIsStableAndNeverTheMachineId) {
  const std::string machine = "3f6c0a1b9e2d4c5f8a7b6c5d4e3f2a1b";
  const std::string id = Device::HashId(machine);
  EXPECT_EQ(id, Device::HashId(machine));
  EXPECT_NE(id, Device::HashId(machine + "x"));
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find(machine.substr(0, 8)), std::string::npos);

  // This machine's id, read twice, and never its raw /etc/machine-id. A machine without one keeps a random value in
  // the data folder.
  const Path folder = std::filesystem::temp_directory_path() / fmt::format("zenth-id-{}", getpid());
  Device::SetDataFolder(folder);
  Device::SetId("");
  const std::string first = Device::Id();
  Device::SetId("");
  EXPECT_EQ(Device::Id(), first);
  // Empty if the file cannot be read. The check is then skipped, because a search for empty text
  // matches at position 0 and would fail. Trimming matters too: with the file's line break left
  // on, the search could miss the raw id.
  const std::string raw = ReadFile("/etc/machine-id").value_or("");
  if (!raw.empty()) {
    EXPECT_EQ(first.find(Trim(raw)), std::string::npos);
  }

  Device::SetId("test-device");
  EXPECT_EQ(Device::Id(), "test-device");
  Device::SetId("");
  Device::SetDataFolder({});
  std::filesystem::remove_all(folder);
}

TEST(DeviceTest, TheDataFolderFollowsXdg) {
  const Path temporary = std::filesystem::temp_directory_path() / fmt::format("zenth-xdg-{}", getpid());
  const struct {
    std::optional<std::string> xdg;
    Path expected;
  } cases[] = {
      {(temporary / "data").string(), temporary / "data/zenth"},
      {std::nullopt, temporary / "home/.local/share/zenth"},
      {"relative/data", temporary / "home/.local/share/zenth"},  // ignored, as the rule says
  };
  // Points the two fallback cases into the temporary folder, so that DataFolder(), which creates
  // what it returns, makes nothing in the user's real home.
  const ScopedEnvironment home("HOME", (temporary / "home").c_str());
  for (const auto& [xdg, expected] : cases) {
    const ScopedEnvironment data("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    Device::SetDataFolder({});
    EXPECT_EQ(Device::DataFolder(), expected) << xdg.value_or("unset");
    EXPECT_TRUE(std::filesystem::is_directory(expected));
  }
  // A folder given outright is used as it stands, with no "zenth" added below it.
  Device::SetDataFolder(temporary / "given");
  EXPECT_EQ(Device::DataFolder(), temporary / "given");
  Device::SetDataFolder({});
  std::filesystem::remove_all(temporary);
}

TEST(DeviceTest, FactsDescribeADesktop) {
  const DeviceFacts& facts = Device::Facts();
  EXPECT_EQ(facts.type, "Desktop");
  EXPECT_FALSE(facts.model.empty());
  EXPECT_TRUE(facts.system.starts_with("Linux")) << facts.system;
  EXPECT_GT(facts.memoryMegabytes, 0);
  Device::SetScreen(1920, 1080);
  EXPECT_EQ(Device::Facts().screenWidth, 1920);
}

}  // namespace
}  // namespace zenth
