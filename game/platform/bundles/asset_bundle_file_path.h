#pragma once

#include <string>

namespace zenth {

/// The folders of the hot update: everything it downloads stays in the downloaded-data folder of the save folder.
class AssetBundleFilePath {
 public:
  /// The save folder when empty.
  static inline std::string applicationDataPath;

  static void Init();
  /// "/"-terminated.
  static std::string Root();
  /// Root + "ServerExtensionData/", made when missing.
  static std::string ServerExtensionDataPath();
  /// The data path + "!/assets/": where a phone's archive keeps its packaged assets. Nothing reads from it here.
  static std::string StreamingPath();
};

}  // namespace zenth
