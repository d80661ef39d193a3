#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/platform/bundles/bundle_download.h"
#include "game/platform/bundles/csv_data_base.h"
#include "game/platform/bundles/hot_update_http.h"

namespace zenth {

/// The hot update: once a process, with the switch on, it compares the server's content version with the device's,
/// downloads the changed bundles into the downloaded-data folder, and switches the tables to them once every listed
/// bundle is there. Any failure leaves the game on the tables it had.
class UpdateAssetBundle final : public Component {
 public:
  static constexpr const char* kVersionFile = "resVer.txt";
  static constexpr const char* kDownloadingKey = "isDownloadingFile";
  /// Failed attempts of one run that are tried again; the next one ends the run.
  static constexpr int kRetries = 5;

  static inline Ref<UpdateAssetBundle> Instance;
  static inline bool isFirstUpdate = true;

  /// Copied from the platform's switch when the component wakes.
  bool isOpenUpdateAssets = true;
  /// Ends with "/"; the server's file names are appended to it.
  std::string serverAddr;

  std::vector<std::string> downLoadFileList;
  int downingFileCount = 0;
  int downloadFileIndex = 1;
  int totalFileCount = 0;
  int downloadRetryCount = 0;
  int serverVerCode = 0;
  std::string serverVerName;

  /// Whether a run has reached its end step; false while it runs and after a run that stopped short.
  bool Ended() const { return ended; }
  /// Whether work of the run is still on its way.
  bool Busy() const { return run && run->busy > 0; }

  static bool isDownloadingFile();
  static void SetDownloadingFile(bool downloading);
  /// Whether the local list exists and every bundle it names is a file.
  static bool IsAllAssetsIsReady();

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { Stop(); }
  void OnApplicationQuit() override { Stop(); }

 private:
  /// What the workers of one run share with the main thread; `owner` is read and written on the main thread only.
  struct Run {
    std::atomic<bool> isClose{false};
    std::atomic<int> busy{0};
    UpdateAssetBundle* owner = nullptr;
  };

  void Stop();
  /// Runs `work` on a worker and `then` with its result on the main thread, unless the run has stopped by then.
  template <class Result>
  void OnWorker(std::function<Result(const std::atomic<bool>&)> work, std::function<void(Result)> then);

  void CheckResVersionCode();
  void OnResVersion(const HotUpdateHttp::Reply& reply);
  void CompareResourceList();
  void OnServerList(const HotUpdateHttp::Reply& reply);
  void DownLoadNextFile();
  void OnDownloaded(const std::string& name, const BundleDownload& result);
  void FailedAttempt();
  void FinishDownload(const std::string& name);
  void FinishDecompressFile(const std::string& name);
  void UpdateResoureceInfoData(const std::string& name);
  void EndDownload();
  void UpdateResVerInfo();
  void EndHotFixUpdate();
  static void ChangeFileToUse();
  /// The local list, or the shipped one while there is none.
  static ResourcesInfoData LocalList();
  static std::string Folder();

  std::shared_ptr<Run> run;
  ResourcesInfoData serverResourceInfoData;
  bool ended = false;

  REFLECT(UpdateAssetBundle, Component, FIELDS(isOpenUpdateAssets, serverAddr));
};

}  // namespace zenth
