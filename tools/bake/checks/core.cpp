#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/core/audio_manager.h"
#include "game/core/scene_list.h"
#include "game/platform/build_setting.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

/// Every baked scene builds: its tags, fields, ids and handlers name real things. The scenes the game starts with
/// are there.
void CheckScenes() {
  Runtime runtime;
  for (int index : {kLogoSceneIndex, kStartSceneIndex}) {
    if (!Assets::Find("Scenes/" + kBuildList[index] + ".xml")) Log::Fault("Scenes", "no scene " + kBuildList[index]);
  }
  for (const std::string& name : Assets::List("Scenes", ".xml")) {
    try {
      const XmlElement scene = XmlElement::Load(name + ".xml");
      if (scene.tag != "Scene") scene.Fail("a scene file has the root <Scene>");
      for (const XmlElement& top : scene.children) Templates::BuildLoose(top);
    } catch (const ContentError& error) {
      Log::Fault(name, error.what());
    }
  }
}

void CheckBuildSetting() { (void)ConfigAsset<BuildSetting>::Get(BuildSetting::kAsset); }

/// Every sound and piece of music that the code names by its enums has a file.
void CheckAudioIds() {
  for (SoundName sound : EnumValues<SoundName>()) {
    if (!Audio::Has(AudioCategory::Sound, EnumName(sound))) Log::Fault("SoundName", "no sound " + EnumName(sound));
  }
  for (MusicName music : EnumValues<MusicName>()) {
    if (!Audio::Has(AudioCategory::Music, EnumName(music))) Log::Fault("MusicName", "no music " + EnumName(music));
  }
}

/// The peak of a baked 16-bit PCM file, from 0 to 1; nullopt when it is not one.
std::optional<float> PeakOfWave(const std::string& bytes) {
  const auto u32 = [&](size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  bool pcm16 = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = u32(at + 4), body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) pcm16 = uint8_t(bytes[body]) == 1 && uint8_t(bytes[body + 14]) == 16;
    if (id == "data" && pcm16) {
      int peak = 0;
      for (size_t i = body; i + 1 < body + size; i += 2) {
        const int sample = int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8);
        peak = std::max(peak, std::abs(sample));
      }
      return float(peak) / 32768.0f;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

/// No sound or piece is silent, and none reaches full scale, where it would clip.
void CheckAudioLevels() {
  for (const char* folder : {"Audio/Sound", "Audio/Music"}) {
    for (const std::string& name : Assets::List(folder, ".wav")) {
      const std::optional<std::string> bytes = Assets::Read(name + ".wav");
      const std::optional<float> peak = bytes ? PeakOfWave(*bytes) : std::nullopt;
      if (!peak) {
        Log::Fault(name, "not a 16-bit PCM wave file");
      } else if (*peak < 0.01f) {
        Log::Fault(name, "is silent");
      } else if (*peak >= 0.999f) {
        Log::Fault(name, "reaches full scale and clips");
      }
    }
  }
}

const Check scenes("scenes", CheckScenes);
const Check audioLevels("audio levels", CheckAudioLevels);
const Check buildSetting("build switches", CheckBuildSetting);
const Check audioIds("audio ids", CheckAudioIds);

}  // namespace
}  // namespace zenth::bake
