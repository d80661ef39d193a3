#include "game/platform/bundles/update_asset_bundle.h"

#include <exception>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host/prefs.h"
#include "game/core/resources_manager.h"
#include "game/platform/bundles/asset_bundle_file_path.h"
#include "game/platform/bundles/load_assets_manager.h"
#include "game/platform/bundles/loom.h"
#include "game/platform/bundles/lzma_alone.h"
#include "game/platform/bundles/res_version_data.h"
#include "game/platform/platform_setting.h"

namespace zenth {
namespace {

namespace fs = std::filesystem;

struct Version {
  int code = 0;
  int major = 0;
  std::string name;
};

/// The major part of "1.0.5"; nothing when it is not a number.
std::optional<int> Major(std::string_view name) {
  const std::string_view major = Trim(name.substr(0, name.find('.')));
  return ParseNumber<int>(major);
}

/// "resVer.txt": the version code on line 1, the name on line 2.
std::optional<Version> ParseVersionFile(const std::string& text, std::string& error) {
  const std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.size() < 2) {
    error = "it has fewer than two lines";
    return std::nullopt;
  }
  Version version;
  const std::optional<int> code = ParseNumber<int>(Trim(lines[0]));
  version.name = std::string(Trim(lines[1]));
  const std::optional<int> major = Major(version.name);
  if (!code || !major) {
    error = fmt::format("\"{}\" and \"{}\" are not a version code and name", Trim(lines[0]), version.name);
    return std::nullopt;
  }
  version.code = *code;
  version.major = *major;
  return version;
}

void Remove(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

}  // namespace

std::string UpdateAssetBundle::Folder() { return AssetBundleFilePath::ServerExtensionDataPath(); }

bool UpdateAssetBundle::isDownloadingFile() { return Prefs::GetInt(kDownloadingKey) == 1; }

void UpdateAssetBundle::SetDownloadingFile(bool downloading) {
  Prefs::SetInt(kDownloadingKey, downloading ? 1 : 0);
  Prefs::Save();
}

void UpdateAssetBundle::Awake() {
  Instance = Ref<UpdateAssetBundle>(this);
  AssetBundleFilePath::Init();
  isOpenUpdateAssets = PlatformSetting::isOpenUpdateAssets;
  if (!PlatformSetting::hotfixAssetServer.empty()) serverAddr = PlatformSetting::hotfixAssetServer;
}

void UpdateAssetBundle::Start() {
  if (!isOpenUpdateAssets || !isFirstUpdate) return;
  Log::Info("start update assets");
  isFirstUpdate = false;
  run = std::make_shared<Run>();
  run->owner = this;
  CheckResVersionCode();
}

void UpdateAssetBundle::OnDisable() { Stop(); }

void UpdateAssetBundle::Stop() {
  if (!run) return;
  run->isClose = true;
  run->owner = nullptr;
  // The workers see the flag within a chunk; waiting for them means that no file is being written once this returns.
  BundleHotFix::Loom::Queue().WaitForWorkers();
  run.reset();
}

template <class Result>
void UpdateAssetBundle::OnWorker(std::function<Result(const std::atomic<bool>&)> work,
                                 std::function<void(Result)> then) {
  std::shared_ptr<Run> shared = run;
  ++shared->busy;
  BundleHotFix::Loom::RunAsync([shared, work = std::move(work), then = std::move(then)]() mutable {
    struct Done {
      std::shared_ptr<Run> shared;
      ~Done() {
        BundleHotFix::Loom::QueueOnMainThread([shared = std::move(shared)] { --shared->busy; });
      }
    } done{shared};
    Result result = work(shared->isClose);
    BundleHotFix::Loom::QueueOnMainThread([shared, then = std::move(then), result = std::move(result)]() mutable {
      if (shared->owner && !shared->isClose) then(std::move(result));
    });
  });
}

void UpdateAssetBundle::CheckResVersionCode() {
  Log::Info("IECheckResVersionCode");
  const std::string url = serverAddr + kVersionFile;
  OnWorker<HotUpdateHttp::Reply>([url](const std::atomic<bool>& stop) { return HotUpdateHttp::Get(url, &stop); },
                                 [this](HotUpdateHttp::Reply reply) { OnResVersion(reply); });
}

void UpdateAssetBundle::OnResVersion(const HotUpdateHttp::Reply& reply) {
  if (!reply.text) {
    Log::Error("{}{}: {}", serverAddr, kVersionFile, reply.error);
    EndHotFixUpdate();
    return;
  }
  std::string error;
  const std::optional<Version> server = ParseVersionFile(*reply.text, error);
  if (!server) {
    Log::Error("the server's {} does not read: {}; the update stops", kVersionFile, error);
    return;
  }
  serverVerCode = server->code;
  serverVerName = server->name;
  ResVersionData& local = ResVersionData::Instance();
  local.Load();
  const std::optional<int> localMajor = Major(local.data.resVersionName);
  Log::Info("serVer: {}    localVer {}    serName:{}   localName:{}", serverVerCode, local.data.resVersionCode,
            serverVerName, local.data.resVersionName);
  if (local.data.resVersionCode < serverVerCode && localMajor == server->major) {
    CompareResourceList();
  } else {
    Log::Info("allreadly update");
    EndHotFixUpdate();
  }
}

void UpdateAssetBundle::CompareResourceList() {
  const std::string url = serverAddr + ResourcesInfoData::kFileName;
  OnWorker<HotUpdateHttp::Reply>([url](const std::atomic<bool>& stop) { return HotUpdateHttp::Get(url, &stop); },
                                 [this](HotUpdateHttp::Reply reply) { OnServerList(reply); });
}

void UpdateAssetBundle::OnServerList(const HotUpdateHttp::Reply& reply) {
  if (!reply.text) {
    Log::Error("can not connect to server: {}", reply.error);
    return;
  }
  if (!serverResourceInfoData.InitFromString(*reply.text)) {
    Log::Error("the server's {} cannot be used: {}; the update stops", ResourcesInfoData::kFileName,
               serverResourceInfoData.Error());
    return;
  }
  const ResourcesInfoData local = LocalList();
  downLoadFileList.clear();
  downingFileCount = 0;
  for (int row = 1; row <= serverResourceInfoData.GetDataRow(); ++row) {
    const std::vector<std::string>& cells = serverResourceInfoData.GetRowData(row);
    const std::string& name = cells[1];
    const int serverCode = ParseNumber<int>(Trim(cells[2])).value_or(0);
    const int localCode = local.GetVersionCodeByBundleName(name);
    if (localCode < 0 || localCode < serverCode) downLoadFileList.push_back(name);
    Log::Info("{} {} {}", name, serverCode, localCode);
  }
  if (downLoadFileList.empty()) {
    Log::Info("ALL file had updated");
    EndHotFixUpdate();
    return;
  }
  SetDownloadingFile(true);
  downloadFileIndex = 1;
  totalFileCount = static_cast<int>(downLoadFileList.size());
  downloadRetryCount = 0;
  DownLoadNextFile();
}

void UpdateAssetBundle::DownLoadNextFile() {
  if (downLoadFileList.empty()) return;
  const std::string name = downLoadFileList.front();
  const std::string url = serverAddr + name + ".7z";
  Log::Info("downloading{}", url);
  ++downingFileCount;
  const fs::path file = Folder() + name + ".7z";
  OnWorker<BundleDownload>(
      [url, file](const std::atomic<bool>& stop) {
        // Whatever goes wrong on the worker is one failed attempt, not a run that waits for ever.
        try {
          return BundleDownload::Run(url, file, stop);
        } catch (const std::exception& error) {
          return BundleDownload{BundleDownload::Outcome::Failed, error.what(), 0};
        }
      },
      [this, name](BundleDownload result) { OnDownloaded(name, result); });
}

void UpdateAssetBundle::OnDownloaded(const std::string& name, const BundleDownload& result) {
  --downingFileCount;
  switch (result.outcome) {
    case BundleDownload::Outcome::Complete:
      Log::Info("{}Download finished!", name);
      FinishDownload(name);
      return;
    case BundleDownload::Outcome::Stopped:
      return;
    case BundleDownload::Outcome::Failed:
      Log::Error("downloading {}.7z failed: {}", name, result.error);
      FailedAttempt();
      return;
  }
}

void UpdateAssetBundle::FailedAttempt() {
  if (downloadRetryCount >= kRetries) {
    Log::Error("the update gives up after {} failed attempts", downloadRetryCount + 1);
    EndHotFixUpdate();
    return;
  }
  ++downloadRetryCount;
  DownLoadNextFile();
}

void UpdateAssetBundle::FinishDownload(const std::string& name) {
  const fs::path packed = Folder() + name + ".7z";
  const fs::path unpacked = Folder() + name + ".temp7z";
  OnWorker<std::string>(
      [packed, unpacked](const std::atomic<bool>& stop) {
        Log::Info("DecompressFileLZMA {}", packed.string());
        try {
          return LzmaAlone::Decompress(packed, unpacked, stop);
        } catch (const std::exception& error) {
          return std::string(error.what());
        }
      },
      [this, name, packed, unpacked](std::string error) {
        if (error.empty()) {
          FinishDecompressFile(name);
          return;
        }
        // A complete download that does not unpack would stall every later run: it goes, and is fetched again.
        Log::Error("{} does not unpack: {}; it is deleted", packed.string(), error);
        Remove(packed);
        Remove(unpacked);
        FailedAttempt();
      });
}

void UpdateAssetBundle::FinishDecompressFile(const std::string& name) {
  try {
    const std::string base = Folder() + name;
    fs::remove(base + ".7z");
    if (fs::exists(base + ".temp")) fs::remove(base + ".temp");
    fs::rename(base + ".temp7z", base + ".temp");
    UpdateResoureceInfoData(name);
    downLoadFileList.erase(downLoadFileList.begin());
    ++downloadFileIndex;
    if (downLoadFileList.empty()) {
      EndDownload();
    } else {
      DownLoadNextFile();
    }
  } catch (const std::exception& error) {
    Log::Error("{}\ninstalling {}; the update stops", error.what(), name);
  }
}

void UpdateAssetBundle::UpdateResoureceInfoData(const std::string& name) {
  ResourcesInfoData local = LocalList();
  const int serverId = serverResourceInfoData.GetIDByBundleName(name);
  const std::string code = std::to_string(serverResourceInfoData.GetVersionCode(serverId));
  const std::string crc = serverResourceInfoData.GetCRC(serverId);
  const std::string hash = serverResourceInfoData.GetHashCode(serverId);
  const int localId = local.GetIDByBundleName(name);
  if (localId < 0) {
    local.AddRowWithoutId({name, code, crc, hash});
  } else {
    local.SetProperty(localId, "versionCode", code);
    local.SetCRC(localId, crc);
    local.SetHashCode(localId, hash);
  }
  WriteFileSafely(Folder() + ResourcesInfoData::kFileName, local.GetTotalString());
}

void UpdateAssetBundle::EndDownload() {
  SetDownloadingFile(false);
  WriteFileSafely(Folder() + ResourcesInfoData::kFileName, serverResourceInfoData.GetTotalString());
  UpdateResVerInfo();
  EndHotFixUpdate();
}

void UpdateAssetBundle::UpdateResVerInfo() {
  ResVersionData& local = ResVersionData::Instance();
  local.data.resVersionCode = serverVerCode;
  local.data.resVersionName = serverVerName;
  if (!local.Save()) Log::Error("{} cannot be saved", ResVersionData::kFileName);
}

void UpdateAssetBundle::EndHotFixUpdate() {
  // Loaded bundles still read the files that are about to be replaced.
  LoadAssetsManager::Instance().UnLoadAllBundle();
  ChangeFileToUse();
  const bool ready = IsAllAssetsIsReady();
  ResourcesManager::Instance().curResType = ready ? ResType::Assets : ResType::Resources;
  Log::Info("the hot update ends; the tables come from {}", ready ? "the downloaded bundles" : "the game");
  ended = true;
}

void UpdateAssetBundle::ChangeFileToUse() {
  if (isDownloadingFile()) return;
  const ResourcesInfoData local = LocalList();
  for (int row = 1; row <= local.GetDataRow(); ++row) {
    const std::string bundle = Folder() + local.GetRowData(row)[1];
    if (!fs::exists(bundle + ".temp")) continue;
    std::error_code error;
    // A rename replaces the old bundle at once, so there is never a moment without one.
    fs::rename(bundle + ".temp", bundle, error);
    if (error) Log::Error("cannot install {}: {}", bundle, error.message());
  }
}

bool UpdateAssetBundle::IsAllAssetsIsReady() {
  const std::string list = Folder() + ResourcesInfoData::kFileName;
  if (!fs::exists(list)) return false;
  ResourcesInfoData local;
  if (!local.InitFromPath(list)) {
    Log::Error("the local {} cannot be used: {}", ResourcesInfoData::kFileName, local.Error());
    return false;
  }
  for (int row = 1; row <= local.GetDataRow(); ++row) {
    if (!fs::exists(Folder() + local.GetRowData(row)[1])) return false;
  }
  return true;
}

ResourcesInfoData UpdateAssetBundle::LocalList() {
  ResourcesInfoData local;
  const std::string file = Folder() + ResourcesInfoData::kFileName;
  if (fs::exists(file)) {
    if (local.InitFromPath(file)) return local;
    Log::Error("the local {} cannot be used: {}; the shipped list stands in", ResourcesInfoData::kFileName,
               local.Error());
  }
  local.InitFromResource();
  return local;
}

}  // namespace zenth
