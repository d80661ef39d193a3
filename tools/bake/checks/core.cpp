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

const Check scenes("scenes", CheckScenes);
const Check buildSetting("build switches", CheckBuildSetting);
const Check audioIds("audio ids", CheckAudioIds);

}  // namespace
}  // namespace zenth::bake
