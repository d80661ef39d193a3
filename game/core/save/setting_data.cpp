/*
 * Holds the settings in memory and moves them to and from one JSON file. Instance loads them once
 * through Reload; after that callers work on the shared object, and their changes reach the disk
 * when SaveData runs.
 */
#include "game/core/save/setting_data.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/reflect_json.h"
#include "game/core/save/file_tool.h"

namespace zenth {

SettingData& SettingData::Instance() {
  // The lambda fills a local object before the static exists, so Reload must not call Instance,
  // which would re-enter this initialization.
  static SettingData instance = [] {
    SettingData data;
    data.Reload();
    return data;
  }();
  return instance;
}

void SettingData::Reload() {
  if (FileTool::IsFileExists(kFileName)) {
    const std::optional<std::string> text = FileTool::ReadAllFile(kFileName);
    // An unreadable file becomes a null value, so it takes the same path as text that is not an
    // object.
    const Json json = text ? Json::parse(*text, nullptr, false) : Json();
    if (json.is_object()) {
      try {
        settingData = FromJson<SettingDataParam>(json);
        // The volumes are percentages; a hand-edited file may hold anything.
        settingData.musicVol = std::clamp(settingData.musicVol, 0, 100);
        // Values are pulled to the nearest bound: 250 becomes 100 and -5 becomes 0. The corrected
        // numbers stay in memory until the next SaveData.
        settingData.soundVol = std::clamp(settingData.soundVol, 0, 100);
        return;
      } catch (const std::exception& error) {
        Log::Error("{} is malformed: {}", kFileName, error.what());
      }
    } else {
      Log::Error("{} is not a JSON object", kFileName);
    }
    // Both failures above arrive here. The move must come before SaveData, which writes the
    // defaults under the same name.
    FileTool::KeepAside(kFileName);
  }
  settingData = SettingDataParam{};
  SaveData();
}

void SettingData::SaveData() {
  try {
    FileTool::createORwriteFile(kFileName, ToJson(settingData).dump());
  } catch (const std::exception& error) {
    Log::Error("cannot save {}: {}", kFileName, error.what());
  }
}

}  // namespace zenth
