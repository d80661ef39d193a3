#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/render/display.h"

namespace {

/// The frame loop survives an exception; a test does not.
class FailOnFaults : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : zenth::Log::TakeFaults()) ADD_FAILURE() << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  zenth::PinGraphicsDriver();
  // Nothing a test saves reaches the player's own data folder; fixtures that need a clean one make their own.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zenth-tests-" + std::to_string(::getpid()));
  zenth::Device::SetDataFolder(folder);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}
