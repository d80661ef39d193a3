#pragma once

#include "engine/scene/reflect.h"

namespace zenth {

ENUM(OperationMode, Normal = 0, Free = 1);

/// The player's settings as "SettingJsonData" holds them.
struct SettingDataParam {
  int musicVol = 100;
  int soundVol = 100;
  OperationMode opMode = OperationMode::Normal;
  bool restoreState = false;

  RECORD(SettingDataParam, FIELDS(musicVol, soundVol, opMode, restoreState));
};

/// The settings document "SettingJsonData", plain JSON in the save folder. Callers change `settingData` and save.
class SettingData {
 public:
  /// Reads the file on first use; a missing, empty or malformed file gives the defaults, which are then written.
  static SettingData& Instance();

  void SaveData();

  bool IsOpenMusic() const { return true; }
  bool IsOpenSound() const { return true; }
  bool restoreState() const { return settingData.restoreState; }
  void SetRestoreState(bool value) { settingData.restoreState = value; }

  SettingDataParam settingData;

  static constexpr const char* kFileName = "SettingJsonData";

  /// Reads the file again; for tests and a change of save folder.
  void Reload();
};

}  // namespace zenth
