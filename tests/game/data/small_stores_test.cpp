#include <gtest/gtest.h>

#include <functional>

#include "engine/host/prefs.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/online/pvp_json_data.h"
#include "game/online/rank_net_client.h"
#include "game/platform/ad_interface.h"
#include "game/platform/bundles/res_version_data.h"
#include "game/platform/pay_json_data.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

std::string Encrypted(std::string_view text) { return DesCode::EncryptDES(text, DesCode::PassWord()).value(); }

// Every small store of the save folder that cannot be read is set aside under its name with ".broken" added, for a
// look by hand, and the store starts again from its default.
TEST_F(ProfileTest, AStoreThatCannotBeReadIsSetAsideAndStartsFromItsDefault) {
  struct Case {
    const char* file;
    std::string text;
    /// Loads the store again and says whether it holds its default.
    std::function<bool()> reloadIsDefault;
  };
  const auto payDefault = [] {
    const PayJsonData pay;
    return !pay.payJsonData.giftInfoList.empty() && pay.payJsonData.version == "1.0.0";
  };
  const Case cases[] = {
      {"PayJsonData", "not the cipher's text", payDefault},
      // It decrypts, but its values are of the wrong kind: the gift pop-ups would stay off on every start.
      {"PayJsonData", Encrypted(R"({"version":"1.0.0","packageA":"yes","giftInfoList":7})"), payDefault},
      {"AdvertData", R"({"freePropIndex":)",
       [] {
         AdvertData::Instance().Reload();
         return AdvertData::Instance().advertData.freePropIndex == 1;
       }},
      {"RankJsonData", "[1,",
       [] {
         const RankJsonData rank;
         return rank.rankJsonData.rankData.size() == static_cast<size_t>(ToInt(RankType::End));
       }},
      {"PvpJsonData", R"({"refreshTimeStamp":"now"})",
       [] {
         const PvpJsonData pvp;
         return !FileTool::IsFileExists(PvpJsonData::kFileName);
       }},
      {"ResVersionData", R"({"resVersionCode":[]})",
       [] {
         ResVersionData& version = ResVersionData::Instance();
         version.Load();
         return version.data.resVersionName == "1.0.0";
       }},
      {"prefs.json", R"({"KeyString":)",
       [] {
         Prefs::Load(Path(FileTool::RootPath()) / "prefs.json");
         Prefs::Save();
         return !Prefs::HasKey("KeyString") && FileTool::ReadAllFile("prefs.json") == "{}";
       }},
  };
  for (const Case& c : cases) {
    FileTool::DelectFile(FileTool::KeptAsideName(c.file));
    FileTool::createORwriteFile(c.file, c.text);
    EXPECT_TRUE(c.reloadIsDefault()) << c.file;
    EXPECT_EQ(FileTool::ReadAllFile(FileTool::KeptAsideName(c.file)), c.text) << c.file;
  }
  // A store that reads is left as it is.
  FileTool::DelectFile("AdvertData.broken");
  AdvertData::Instance().advertData.freePropIndex = 4;
  AdvertData::Instance().SaveData();
  AdvertData::Instance().Reload();
  EXPECT_EQ(AdvertData::Instance().advertData.freePropIndex, 4);
  EXPECT_FALSE(FileTool::IsFileExists("AdvertData.broken"));
}

}  // namespace
}  // namespace zenth
