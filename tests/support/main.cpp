#include <gtest/gtest.h>

#include "engine/base/log.h"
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
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
  return RUN_ALL_TESTS();
}
