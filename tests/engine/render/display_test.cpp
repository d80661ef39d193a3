/*
 * Checks how a window size is read from text and what opening a display reports when there is no
 * screen.
 */
#include "engine/render/display.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zenth {
namespace {

TEST(ParseWindowSizeTest, ReadsWidthByHeight) {
  // The x may be in either case; a missing, zero, negative or non-numeric side gives no size at
  // all.
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> size;
  } const cases[] = {
      {"1280x720", std::pair{1280, 720}},
      {"800X600", std::pair{800, 600}},
      {"1280", std::nullopt},
      {"0x720", std::nullopt},
      {"-5x4", std::nullopt},
      {"12x", std::nullopt},
      {"axb", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseWindowSize(c.text), c.size) << c.text;
}

TEST(DisplayTest, WithoutAScreenItSaysSoInOneLine) {
  // With a display already open, the case without a screen can't be set up.
  if (Display::Current()) GTEST_SKIP() << "a display is open in this process";
  // These variables lead to an X11 or Wayland screen or force an SDL driver, so they must go
  // before Open.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  auto opened = Display::Open({});
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  const std::string& error = std::get<std::string>(opened);
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_NE(error.find("No display"), std::string::npos) << error;
}

}  // namespace
}  // namespace zenth
