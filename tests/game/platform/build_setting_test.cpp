/*
 * Compares the shipped build switches with the defaults in the code, then changes switches and ids
 * by sending named messages with a text argument. The messages go to one singleton and most of
 * their effects show in another, the build settings. Since these outlive a test, the fixture
 * reloads the switches before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "engine/scene/reflect_json.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/platform/build_setting.h"
#include "game/platform/platform_setting.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

TEST(BuildSettingTest, TheShippedSwitchesAreTheDefaultsWithoutTheWebActivity) {
  testing_support::ShippedContent content;
  const BuildSetting& shipped = ConfigAsset<BuildSetting>::Reload(BuildSetting::kAsset);
  BuildSetting expected;
  expected.IsShowWebActivity = false;
  // Comparing the JSON text covers every reflected field at once, so a shipped value that departs
  // from its default fails here unless it is set above.
  EXPECT_EQ(ToJson(shipped).dump(), ToJson(expected).dump());

  const BuildSetting fresh;
  EXPECT_EQ(fresh.logLevel, LogLevel::Info);
  EXPECT_EQ(fresh.adChannel, AdChannelsType::VIVO);
  EXPECT_TRUE(fresh.IsShowWebActivity && fresh.Is30PayVisiable && fresh.IsShowShopSecondSure);
  EXPECT_FALSE(fresh.IsFreeBuy || fresh.IsAdVersion || fresh.adDefaultEnable || fresh.HideAllPayAndGift ||
               fresh.showCompanyInfo || fresh.freeGet || fresh.isDebugShowToast);
}

class PlatformSettingTest : public testing::Test {
 protected:
  // Members are built before this body runs and destroyed after the destructor's, so both reloads
  // happen while the shipped content is in place.
  PlatformSettingTest() { BuildSetting::Reload(); }
  ~PlatformSettingTest() override { BuildSetting::Reload(); }

  void Send(std::string_view method, std::string_view text) { CallMethod(setting, method, text); }

  testing_support::ShippedContent content;
  Runtime runtime;
  PlatformSetting& setting = PlatformSetting::Instance();
};

TEST_F(PlatformSettingTest, MessagesSetTheSwitchesWhenTheirTextReads) {
  struct Case {
    std::string_view message, text;
    bool BuildSetting::*field;
    bool after;
  };
  // The rows run in order on the same settings: the second expects true only because the first set
  // it. Letter case does not matter, but "1" and "yes" do not read as a bool and leave the switch
  // alone.
  const Case cases[] = {
      {"SetIsAdFreeReturn", "true", &BuildSetting::IsAdVersion, true},
      {"SetIsAdFreeReturn", "1", &BuildSetting::IsAdVersion, true},  // does not read: stays
      {"SetIsAdFreeReturn", "FALSE", &BuildSetting::IsAdVersion, false},
      {"HideAllPayAndGift", "True", &BuildSetting::HideAllPayAndGift, true},
      {"IsShowCompanyInfo", "tRUE", &BuildSetting::showCompanyInfo, true},
      {"SetIsFreeBuy", "yes", &BuildSetting::IsFreeBuy, false},
      {"SetShowMoreGame", "false", &BuildSetting::IsShowSettingMoreGame, false},
  };
  for (const Case& c : cases) {
    Send(c.message, c.text);
    EXPECT_EQ(BuildSetting::Instance().*c.field, c.after) << c.message << " " << c.text;
  }

  Send("SetAdChannel", "2");
  EXPECT_EQ(BuildSetting::Instance().adChannel, AdChannelsType::OPPO);
  // Text that is no number keeps the channel set before.
  Send("SetAdChannel", "two");
  EXPECT_EQ(BuildSetting::Instance().adChannel, AdChannelsType::OPPO);
}

TEST_F(PlatformSettingTest, IdsKeepTheirValueForAnEmptyText) {
  PlatformSetting::zoneId = "Other";
  Send("SetZoneId", "");
  EXPECT_EQ(PlatformSetting::zoneId, "Other");
  Send("SetZoneId", "cn-2");
  EXPECT_EQ(PlatformSetting::zoneId, "cn-2");

  PlatformSetting::openId = "first";
  Send("SetOpenId", "");
  EXPECT_EQ(PlatformSetting::openId, "first");

  Send("SetOrderReissuePayIndex", "12");
  Send("SetOrderReissuePayIndex", "x");
  EXPECT_EQ(PlatformSetting::orderPayId, 12);
  // Static, so the 12 would otherwise outlast this test.
  PlatformSetting::orderPayId = 0;

  setting.Init();
  EXPECT_EQ(setting.node()->name, "PlatformSetting");
  EXPECT_EQ(setting.node()->Parent(), runtime.KeptRoot()) << "kept across scenes";
}

}  // namespace
}  // namespace zenth
