/*
 * Runs hot updates end to end against a local HTTP server and a throwaway data folder, then checks
 * the files, the log and which names the game reads. The fixture points the static settings at
 * both; a test publishes a release, steps frames by hand until the updater is no longer busy, and
 * looks at the result. Settings and singletons outlive a test, so the fixture sets them on the way
 * in and puts many of them back on the way out. The loader tests reuse that fixture but write
 * bundles straight into the download folder, with no update involved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/public_scene_obj.h"
#include "game/core/resources_manager.h"
#include "game/data/tables.h"
#include "game/platform/bundles/asset_bundle_file_path.h"
#include "game/platform/bundles/load_assets_manager.h"
#include "game/platform/bundles/res_version_data.h"
#include "game/platform/bundles/update_asset_bundle.h"
#include "game/platform/platform_setting.h"
#include "tests/game/platform/bundles/httpd.h"
#include "tests/game/shipped_content.h"
#include "tools/bake/steps/update/kit/update_folder.h"

namespace zenth {
namespace {

namespace fs = std::filesystem;

// The bundle that holds the tables. On the server its packed form has ".7z" added to this name;
// once installed it lies in the download folder under the bare name.
constexpr const char* kTables = "resources.data.csv.n";

/// The name table, with enough rows that its packed bundle takes several pieces to send.
std::string NameTable(std::string_view firstName) {
  std::string table = "Id,cn,es\r1," + std::string(firstName) + ",Volt\r2,夜枭驾驶员,Owl";
  // The multiplications scatter the numbers so that neighbouring rows differ and the packed table
  // keeps some size. Row 3 gets 3 * 7919 % 10007 = 3743 and 3 * 104729 % 997 = 132, hence
  // "3,驾驶员3743,Pilot132". Rows are parted by "\r", without "\n".
  for (int id = 3; id < 400; ++id)
    table += fmt::format("\r{},驾驶员{},Pilot{}", id, id * 7919 % 10007, id * 104729 % 997);
  return table;
}

/// Files below `folder`, relative to it, sorted.
std::vector<std::string> FilesIn(const Path& folder) {
  std::vector<std::string> names;
  for (const Path& file : FilesBelow(folder)) names.push_back(file.lexically_relative(folder).string());
  return names;
}

class HotUpdateTest : public testing::Test {
 protected:
  HotUpdateTest() {
    // Read before SetDataFolder below replaces it, so that the destructor can restore it.
    oldDataFolder = Device::DataFolder();
    // The process id keeps test processes that run side by side out of each other's folder; what
    // an earlier process with the same id left behind is removed first.
    save = fs::temp_directory_path() / ("zenth-hot-update-" + std::to_string(::getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    Device::SetDataFolder(save);
    Prefs::Load(save / "prefs.json");
    Prefs::DeleteAll();
    AssetBundleFilePath::applicationDataPath.clear();
    // The game's own table. Its first name differs from the one in the published releases, so
    // GetCNName(1) tells which of the two was read.
    content.Write("Data/CSV/AINameData.csv", NameTable("雷霆驾驶员"));
    // The installed version that releases are measured against: 6 with "1.0.6" is taken, while 9
    // with "2.0.0" is not, because its major number differs.
    content.Write("Data/JSON/ResVersionData", R"({"resVersionCode": 5, "resVersionName": "1.0.5"})");
    // Lines may come from worker threads, so the listener and Logged share one lock.
    Log::SetListener([this](Log::Level, std::string_view line) {
      std::lock_guard lock(logLock);
      log.emplace_back(line);
    });
    UpdateAssetBundle::isFirstUpdate = true;
    PlatformSetting::isOpenUpdateAssets = true;
    PlatformSetting::hotfixAssetServer = server.Url();
    AINameData::Forget();
  }
  ~HotUpdateTest() override {
    // The updater goes first, and a frame runs after it, while the server, the folder and the
    // listener still exist. The listener captures this fixture, so it has to be removed before the
    // log and its mutex are destroyed.
    if (node) Destroy(node);
    runtime.Frame(0.02, false);
    Log::SetListener(nullptr);
    PlatformSetting::isOpenUpdateAssets = false;
    PlatformSetting::hotfixAssetServer.clear();
    UpdateAssetBundle::isFirstUpdate = true;
    LoadAssetsManager::ResetInstance();
    AINameData::Forget();
    Prefs::DeleteAll();
    Device::SetDataFolder(oldDataFolder);
    fs::remove_all(save);
  }

  /// A release whose name table's first name is `firstName`.
  void Publish(int code, std::string_view name, std::string_view firstName) {
    // The release consists of one bundle with one asset, the name table, stored under its bare
    // file name.
    bake::WriteUpdateFolder(server.folder,
                            {code, std::string(name), {{kTables, {{"AINameData.csv", NameTable(firstName)}}}}, {}});
  }

  /// Starts an update and runs frames until it has nothing more on its way, at most `seconds` of real time.
  UpdateAssetBundle& RunUpdate(double seconds = 20) {
    // An updater from an earlier run is destroyed first, so a reference that this method returned
    // before must not be used afterwards. A test that runs a second update sets isFirstUpdate back
    // to true beforehand. Returning does not mean success, since the time may have run out:
    // callers check Ended().
    if (node) Destroy(node);
    node = Node::Create("UpdateAssetBundle");
    UpdateAssetBundle& update = *node->AddComponent<UpdateAssetBundle>();
    Frames([&] { return !update.Busy(); }, seconds);
    return update;
  }
  // The condition is tested after a frame, so at least one frame runs even when it already holds.
  // With a condition that is never true, this simply runs frames for the given time. The short
  // sleep gives workers and the server time to get on; a frame steps game time by 0.02 but costs
  // little more than 0.002 s, so game time can run up to ten times faster than real time.
  template <class Done>
  void Frames(Done done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      runtime.Frame(0.02, false);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (!done() && std::chrono::steady_clock::now() < end);
  }

  // Counts over the whole test, not since the last run, which is why tests with several runs
  // compare with a count taken before.
  int Logged(std::string_view text) {
    std::lock_guard lock(logLock);
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
  Path Downloads() const { return save / "ServerExtensionData"; }
  ResType Mode() { return ResourcesManager::Instance().curResType; }

  // Members are destroyed from the bottom up: the runtime goes before the server it may be talking
  // to, and the server before the content.
  testing_support::ShippedContent content;
  testing_support::Httpd server;
  Runtime runtime;
  Path save, oldDataFolder;
  Node* node = nullptr;
  std::mutex logLock;
  std::vector<std::string> log;
};

TEST_F(HotUpdateTest, AnUpdateResumesInstallsAndThenTheTablesComeFromTheBundle) {
  Publish(6, "1.0.6", "新驾驶员");
  // The table bundle as the command-line packer writes it.
  const std::string zip = bake::ZipBundle({{"AINameData.csv", NameTable("新驾驶员")}});
  // The zip is put in the server's folder just to give xz an input file.
  server.Write("tables.zip", zip);
  // This replaces the packed table bundle that Publish wrote. Despite the ".7z" name, the bytes
  // are in the older single-stream LZMA format, as the xz option below asks.
  const Path packed = server.folder / (std::string(kTables) + ".7z");
  ASSERT_EQ(
      std::system(
          ("xz --format=lzma --stdout " + (server.folder / "tables.zip").string() + " > " + packed.string()).c_str()),
      0);
  // A download that an earlier run left half done.
  const std::string whole = ReadFile(packed).value();
  // With 600 bytes or fewer, the cut below would leave the whole file and there would be nothing
  // to resume.
  ASSERT_GT(whole.size(), 600u);
  WriteFileSafely(Downloads() / (std::string(kTables) + ".7z"), whole.substr(0, 600));
  UpdateAssetBundle::SetDownloadingFile(true);

  // Reading the name now also loads the table, so the new one shows up only after the Forget
  // further down.
  EXPECT_EQ(AINameData::Instance().GetCNName(1), "雷霆驾驶员");
  UpdateAssetBundle& update = RunUpdate();
  ASSERT_TRUE(update.Ended());
  EXPECT_EQ(Mode(), ResType::Assets);
  // The complete list: the packed ".7z" files are gone after unpacking, and no temporary file is
  // left.
  EXPECT_EQ(FilesIn(save), (std::vector<std::string>{"ResVersionData", "ServerExtensionData/Bundle",
                                                     "ServerExtensionData/ResourceInfoData.csv",
                                                     "ServerExtensionData/resources.data.csv.n", "prefs.json"}));
  EXPECT_FALSE(UpdateAssetBundle::isDownloadingFile());
  EXPECT_EQ(ResVersionData::Instance().data.resVersionCode, 6);
  // Only the outer packing is taken off; the installed bundle is still the zip, byte for byte.
  EXPECT_EQ(ReadFile(Downloads() / "resources.data.csv.n").value(), zip);
  AINameData::Forget();
  EXPECT_EQ(AINameData::Instance().GetCNName(1), "新驾驶员");
  EXPECT_EQ(AINameData::Instance().GetCNName(2), "夜枭驾驶员");

  // A second start has everything already.
  UpdateAssetBundle::isFirstUpdate = true;
  // The first run's lines are still in the log, so the second run must leave this count as it is.
  const int downloads = Logged("downloading");
  EXPECT_TRUE(RunUpdate().Ended());
  EXPECT_EQ(Logged("downloading"), downloads);
  EXPECT_EQ(Logged("allreadly update"), 1);
  EXPECT_EQ(Mode(), ResType::Assets);
}

// Both halves leave the game on its own tables but end differently. A release of another major
// version finishes as if there were nothing to do, so Ended() is true; with the switch off the
// update does not begin, and Ended() stays false.
TEST_F(HotUpdateTest, TheSwitchOffOrAnotherMajorVersionChangesNothing) {
  Publish(9, "2.0.0", "新驾驶员");
  EXPECT_TRUE(RunUpdate().Ended());
  EXPECT_EQ(Logged("allreadly update"), 1);
  EXPECT_EQ(Mode(), ResType::Resources);

  PlatformSetting::isOpenUpdateAssets = false;
  UpdateAssetBundle::isFirstUpdate = true;
  EXPECT_FALSE(RunUpdate().Ended());
  // The one line comes from the first run; the switched-off run adds none.
  EXPECT_EQ(Logged("start update assets"), 1);
}

// An unreadable version file or list stops the update short of its end: it is no longer busy, yet
// Ended() is false. A bundle name becomes part of a path in the download folder, so names that
// could lead elsewhere, or name no file, are refused before anything is saved.
TEST_F(HotUpdateTest, ListsAndVersionFilesThatDoNotReadStopTheUpdateAndWriteNothing) {
  const std::string header = "id,bundleName,versionCode,crc,hashCode";
  struct Case {
    const char* name;
    std::string version;
    std::string list;
    std::string logged;
  };
  // A good version file has the code on its first line and the name on its second. The first three
  // cases break that and leave the list at its bare header; the others have a good version and a
  // bad list. The short row has 4 cells where the header names 5.
  const Case cases[] = {
      {"one line", "7", header, "fewer than two lines"},
      {"a code that is no number", "seven\n1.0.7", header, "are not a version code"},
      {"a name that is no number", "7\nx.0", header, "are not a version code"},
      {"a climbing name", "7\n1.0.7", header + "\r1,../ResVersionData,3,0,0", "is not a file name"},
      {"a slash", "7\n1.0.7", header + "\r1,a/b,3,0,0", "is not a file name"},
      {"a backslash", "7\n1.0.7", header + "\r1,a\\b,3,0,0", "is not a file name"},
      {"a dot", "7\n1.0.7", header + "\r1,.,3,0,0", "is not a file name"},
      {"no name", "7\n1.0.7", header + "\r1,,3,0,0", "is not a file name"},
      {"a short row", "7\n1.0.7", header + "\r1,Bundle,3,0\r2,resources.data.csv.n,3,0,0", "has 4 cells"},
      {"another header", "7\n1.0.7", "id,name,version\r1,Bundle,3", "is not id,bundleName"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    server.Write("resVer.txt", each.version);
    server.Write("ResourceInfoData.csv", each.list);
    UpdateAssetBundle::isFirstUpdate = true;
    // Five of the cases log the same text, so what counts is the increase during this run.
    const int before = Logged(each.logged);
    EXPECT_FALSE(RunUpdate().Ended());
    EXPECT_EQ(Logged(each.logged) - before, 1);
    EXPECT_EQ(FilesIn(Downloads()), std::vector<std::string>{});
    // A missing file reads as empty here and passes too; what matters is that the refused version
    // was not recorded.
    EXPECT_EQ(ReadFile(save / "ResVersionData").value_or("").find("1.0.7"), std::string::npos);
    EXPECT_EQ(Mode(), ResType::Resources);
  }
}

// One first attempt and five retries make six logged failures, with the retry count ending at 5.
// Giving up counts as an end, so Ended() is true, but the mode stays on the game's own tables and
// the downloading mark stays set.
TEST_F(HotUpdateTest, AFileThatCannotBeHadIsTriedSixTimesThenTheGameKeepsItsTables) {
  struct Case {
    const char* name;
    std::string address;
    std::string logged;
  };
  Publish(6, "1.0.6", "新驾驶员");
  // The updater adds a file name to the address. With "cgi-bin/nolength?" the name lands in the
  // query, which is where the script looks for the file to serve.
  const Case cases[] = {
      {"no length", server.Url("cgi-bin/nolength?"), "no content length"},
      {"does not unpack", server.Url(), "does not unpack"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    server.Write("Bundle.7z", "not a packed file at all, but long enough to have a header");
    PlatformSetting::hotfixAssetServer = each.address;
    UpdateAssetBundle::isFirstUpdate = true;
    const int before = Logged(each.logged);
    UpdateAssetBundle& update = RunUpdate();
    EXPECT_TRUE(update.Ended());
    EXPECT_EQ(Logged(each.logged) - before, 6);
    EXPECT_EQ(update.downloadRetryCount, 5);
    EXPECT_EQ(Mode(), ResType::Resources);
    EXPECT_TRUE(UpdateAssetBundle::isDownloadingFile());
    for (const std::string& file : FilesIn(Downloads())) EXPECT_FALSE(file.ends_with(".temp")) << file;
    fs::remove_all(Downloads());
  }
  // The archive that did not unpack is gone, so the next run fetches it again.
  EXPECT_FALSE(fs::exists(Downloads() / "Bundle.7z"));
}

// The script states 100 bytes more than it sends, so even the small version file arrives
// incomplete. It is logged once, and the update ends without touching the tables.
TEST_F(HotUpdateTest, AVersionFileCutShortEndsTheUpdateOnTheGamesTables) {
  Publish(6, "1.0.6", "新驾驶员");
  PlatformSetting::hotfixAssetServer = server.Url("cgi-bin/cut?");
  EXPECT_TRUE(RunUpdate().Ended());
  EXPECT_EQ(Logged("resVer.txt: "), 1);
  EXPECT_EQ(Mode(), ResType::Resources);
}

TEST_F(HotUpdateTest, QuittingDuringADownloadIsQuickAndInstallsNothing) {
  Publish(6, "1.0.6", "新驾驶员");
  PlatformSetting::hotfixAssetServer = server.Url("cgi-bin/slow?");
  // RunUpdate would wait for the end, so the updater is made by hand and the frames stop as soon
  // as the first bytes are on disk.
  node = Node::Create("UpdateAssetBundle");
  node->AddComponent<UpdateAssetBundle>();
  const Path partial = Downloads() / (std::string(kTables) + ".7z");
  Frames([&] { return fs::exists(partial) && fs::file_size(partial) > 0; }, 20);
  ASSERT_TRUE(fs::exists(partial));

  const auto start = std::chrono::steady_clock::now();
  // Switching the node off has to end the transfer while the server is still trickling out bytes;
  // waiting for the rest of the file would miss the limit.
  node->SetActive(false);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  runtime.Frame(0.02, false);
  EXPECT_FALSE(fs::exists(Downloads() / kTables));
  EXPECT_EQ(Mode(), ResType::Resources);
  EXPECT_TRUE(UpdateAssetBundle::isDownloadingFile());
  AINameData::Forget();
  EXPECT_EQ(AINameData::Instance().GetCNName(1), "雷霆驾驶员");

  // The next start goes on from where this one stopped.
  PlatformSetting::hotfixAssetServer = server.Url();
  UpdateAssetBundle::isFirstUpdate = true;
  EXPECT_TRUE(RunUpdate().Ended());
  EXPECT_EQ(Mode(), ResType::Assets);
  AINameData::Forget();
  EXPECT_EQ(AINameData::Instance().GetCNName(1), "新驾驶员");
}

TEST_F(HotUpdateTest, OnThePersistentObjectTheUpdateGoesOnAcrossScenesAndDoesNothingWhileSwitchedOff) {
  Publish(6, "1.0.6", "新驾驶员");
  // An ASSERT that fails in here leaves the lambda, not the test. Keep is what carries the object
  // through ReplaceScene.
  const auto launch = [&] {
    node = ResourcesManager::Instance().LoadGamePrefab("PublicSceneObj");
    ASSERT_NE(node, nullptr);
    runtime.Keep(node);
    ASSERT_TRUE(UpdateAssetBundle::Instance);
  };

  // As shipped: the object lives through a scene swap and nothing is fetched or written.
  PlatformSetting::isOpenUpdateAssets = false;
  launch();
  Frames([] { return false; }, 0.2);
  runtime.ReplaceScene(std::make_unique<Scene>("UIScene"));
  Frames([] { return false; }, 0.2);
  EXPECT_TRUE(PublicSceneObj::Instance);
  EXPECT_EQ(Logged("start update assets"), 0);
  EXPECT_EQ(Logged("IECheckResVersionCode"), 0);
  EXPECT_FALSE(fs::exists(Downloads()));
  EXPECT_EQ(Mode(), ResType::Resources);
  // The first object has to be gone before the second launch, which checks Instance again.
  Destroy(node);
  runtime.Frame(0.02, false);

  // Switched on, a download under way when the scene changes still arrives and is installed.
  PlatformSetting::isOpenUpdateAssets = true;
  PlatformSetting::hotfixAssetServer = server.Url("cgi-bin/slow?");
  launch();
  const Path partial = Downloads() / (std::string(kTables) + ".7z");
  Frames([&] { return fs::exists(partial) && fs::file_size(partial) > 0; }, 20);
  ASSERT_TRUE(fs::exists(partial));
  runtime.ReplaceScene(std::make_unique<Scene>("UIScene"));
  // Instance is looked up anew in every frame instead of holding a reference across the scene
  // change. The slow script sends at most 256 bytes per 0.2 s, so 60 s leave room for about 75 KB.
  Frames([] { return UpdateAssetBundle::Instance && UpdateAssetBundle::Instance->Ended(); }, 60);
  ASSERT_TRUE(UpdateAssetBundle::Instance);
  EXPECT_TRUE(UpdateAssetBundle::Instance->Ended());
  EXPECT_EQ(Mode(), ResType::Assets);
  AINameData::Forget();
  EXPECT_EQ(AINameData::Instance().GetCNName(1), "新驾驶员");
}

// Puts zips directly where an update would install them, without the outer LZMA packing, and asks
// the loader for their contents.
class BundleLoaderTest : public HotUpdateTest {
 protected:
  void Bundle(const std::string& name, const std::map<std::string, std::string>& assets) {
    WriteFileSafely(Downloads() / name, bake::ZipBundle(assets));
  }
  LoadAssetsManager& loader = LoadAssetsManager::Instance();
};

TEST_F(BundleLoaderTest, ABundleComesWithTheBundlesItNeedsOnce) {
  // The two bundles need each other, so a loader that followed the manifest without noting what it
  // has already begun would not come to an end.
  Bundle("Bundle", {{"manifest.json", R"({"resources.data.csv.n": ["shared"], "shared": ["resources.data.csv.n"]})"}});
  Bundle(kTables, {{"Data/CSV/LevelData.csv", "Id,a\r1,2"}});
  Bundle("shared", {{"x.txt", "x"}});
  EXPECT_EQ(loader.GetCSVData("LevelData"), "Id,a\r1,2");
  EXPECT_TRUE(loader.IsLoaded("shared"));
  AssetBundle* first = loader.GetAssetBundleByName(kTables);
  // With the file gone, getting the same pointer again shows that the bundle is answered from
  // memory. After UnLoadAllBundle that pointer must not be used, and the missing file gives null.
  fs::remove(Downloads() / kTables);
  EXPECT_EQ(loader.GetAssetBundleByName(kTables), first);

  loader.UnLoadAllBundle();
  EXPECT_FALSE(loader.IsLoaded("shared"));
  EXPECT_EQ(loader.GetAssetBundleByName(kTables), nullptr);
  // The manifest is read again after everything was unloaded.
  Bundle("Bundle", {{"manifest.json", R"({"other": []})"}});
  // The asset was stored with its folders before and has a bare name now; GetCSVData finds it
  // either way.
  Bundle(kTables, {{"LevelData.csv", "Id,a\r1,3"}});
  EXPECT_EQ(loader.GetCSVData("LevelData"), "Id,a\r1,3");
  EXPECT_FALSE(loader.IsLoaded("shared"));
}

TEST_F(BundleLoaderTest, WhatCannotBeHadIsNothingAndLogged) {
  EXPECT_EQ(loader.LoadAsset(kTables, "LevelData.csv"), std::nullopt);
  EXPECT_EQ(loader.GetCSVData("LevelData"), std::nullopt);
  EXPECT_EQ(Logged("not found LevelData in resources.data.csv.n"), 1);

  Bundle(kTables, {{"PropData.csv", "Id\r1"}});
  EXPECT_EQ(loader.GetCSVData("LevelData"), std::nullopt);  // no manifest
  Bundle("Bundle", {{"manifest.json", "{}"}});
  loader.UnLoadAllBundle();
  EXPECT_EQ(loader.GetCSVData("LevelData"), std::nullopt);  // not in the bundle
  // One line for each GetCSVData that found nothing: no bundle, no manifest, and a bundle without
  // that table.
  EXPECT_EQ(Logged("not found LevelData in resources.data.csv.n"), 3);
  WriteFileSafely(Downloads() / "broken", "not a zip");
  EXPECT_EQ(loader.LoadAsset("broken", "a"), std::nullopt);

  // A manifest from the server that names a file outside the folder.
  WriteFileSafely(save / "outside", bake::ZipBundle({{"a", "b"}}));
  Bundle("Bundle", {{"manifest.json", R"({"resources.data.csv.n": ["../outside"]})"}});
  loader.UnLoadAllBundle();
  EXPECT_EQ(loader.LoadAsset("../outside", "a"), std::nullopt);
  EXPECT_EQ(loader.GetCSVData("PropData"), "Id\r1");
  EXPECT_FALSE(loader.IsLoaded("../outside"));
  EXPECT_EQ(Logged("the bundle name \"../outside\" is not a file name"), 2);

  // In the bundle mode, a table that the bundle lacks is the game's own.
  ResourcesManager::Instance().curResType = ResType::Assets;
  EXPECT_EQ(AINameData::Instance().GetCNName(1), "雷霆驾驶员");
  ResourcesManager::Instance().curResType = ResType::Resources;
}

}  // namespace
}  // namespace zenth
