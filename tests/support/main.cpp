#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace {

/// The frame loop survives an exception; a test does not.
class FailOnFaults : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : zenth::Log::TakeFaults()) ADD_FAILURE() << fault;
  }
};

}  // namespace

/// Keeps the graphics driver loaded to the end, so that the leak check can name it and take its leaks for its own.
void PinGraphicsDriver() {
  for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libglapi.so.0"}) {
    dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
}

int main(int argc, char** argv) {
  PinGraphicsDriver();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
  return RUN_ALL_TESTS();
}
