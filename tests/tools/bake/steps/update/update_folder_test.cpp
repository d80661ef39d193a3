/*
 * Writes an update folder twice from one release with a small change between, then checks the
 * returned names, the version list and the unpacked bundles. The second write is compared with
 * what the first left in the folder, so their order matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "engine/base/files.h"
#include "game/platform/bundles/asset_bundle.h"
#include "game/platform/bundles/csv_data_base.h"
#include "game/platform/bundles/lzma_alone.h"
#include "tools/bake/steps/update/kit/update_folder.h"

namespace zenth::bake {
namespace {

TEST(UpdateFolderTest, OnlyChangedBundlesGetANewVersionAndEveryFileUnpacksToItsBundle) {
  // The process id keeps parallel runs out of each other's folder.
  const Path folder = std::filesystem::temp_directory_path() / ("zenth-update-folder-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  UpdateRelease release{
      3, "1.2.0", {{"tables", {{"A.csv", "Id\r1"}}}, {"ui", {{"B.xml", "<B/>"}}}}, {{"ui", {"tables"}}}};
  // In a new folder everything counts as changed, including Bundle, which holds the manifest.
  EXPECT_EQ(WriteUpdateFolder(folder, release), (std::vector<std::string>{"Bundle", "tables", "ui"}));
  release.versionCode = 4;
  release.bundles["tables"]["A.csv"] = "Id\r2";
  // The dependencies are the same, so Bundle with its manifest isn't written anew.
  EXPECT_EQ(WriteUpdateFolder(folder, release), std::vector<std::string>{"tables"});

  EXPECT_EQ(ReadFile(folder / "resVer.txt"), "4\n1.2.0\n");
  ResourcesInfoData list;
  ASSERT_TRUE(list.InitFromPath(folder / "ResourceInfoData.csv")) << list.Error();
  // Each bundle counts its own versions from 1, apart from the release's code, which went from 3
  // to 4.
  EXPECT_EQ(list.GetVersionCodeByBundleName("tables"), 2);
  EXPECT_EQ(list.GetVersionCodeByBundleName("ui"), 1);
  EXPECT_EQ(list.GetVersionCodeByBundleName("Bundle"), 1);

  const std::atomic<bool> never{false};
  // An empty string means success.
  ASSERT_EQ(LzmaAlone::Decompress(folder / "tables.7z", folder / "tables", never), "");
  EXPECT_EQ(AssetBundle::LoadFromFile(folder / "tables")->LoadAsset("A.csv"), "Id\r2");
  ASSERT_EQ(LzmaAlone::Decompress(folder / "Bundle.7z", folder / "Bundle", never), "");
  const std::optional<std::string> manifest = AssetBundle::LoadFromFile(folder / "Bundle")->LoadAsset("manifest.json");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(AssetBundleManifest::FromJson(*manifest).GetAllDependencies("ui"), std::vector<std::string>{"tables"});
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zenth::bake
