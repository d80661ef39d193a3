#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/display.h"
#include "engine/render/renderer.h"

namespace zenth::testing {

/// One offscreen window and renderer for the tests of a process; Mesa's software renderer draws them.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (display) return;
    // Another suite of this process may have opened the one window already.
    display = Display::Current();
    if (!display) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      auto opened = Display::Open({.width = 640, .height = 360});
      if (auto* error = std::get_if<std::string>(&opened)) {
        FAIL() << *error;
      }
      display = std::move(std::get<std::unique_ptr<Display>>(opened)).release();
    }
    renderer = new Renderer;
  }

  void SetUp() override { ASSERT_NE(display, nullptr); }

  Vec2 size() const { return {display->width(), display->height()}; }

  // Kept to the end of the process: GL objects outlive the suites that made them.
  static inline Display* display = nullptr;
  static inline Renderer* renderer = nullptr;
};

}  // namespace zenth::testing
