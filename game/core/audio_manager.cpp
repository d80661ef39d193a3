#include "game/core/audio_manager.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

// TODO(audio): every call below goes to engine/audio (`Audio::PlaySound`, `Audio::PlayMusic`, the category volumes
// and pauses) once it is on main; until then the manager keeps its volumes and plays nothing.

namespace zenth {
namespace {

Ref<AudioManager> instance;

}  // namespace

AudioManager& AudioManager::Instance() {
  if (!instance) {
    Node* container = Node::Create("AudioContainer");
    Runtime::Current().Keep(container);
    instance = container->AddComponent<AudioManager>();
  }
  return *instance;
}

bool AudioManager::MusicEnabled() {
  // TODO(data): `SettingData.IsOpenMusic`, which the game never switches off.
  return true;
}

bool AudioManager::SoundEnabled() {
  // TODO(data): `SettingData.IsOpenSound`, which the game never switches off.
  return true;
}

void AudioManager::PlaySound(std::string_view audioId, float volume, float delay) {
  (void)delay;
  if (!SoundEnabled()) return;
  (void)audioId;
  (void)volume;
}

void AudioManager::StopSound(std::string_view audioId) {
  if (!SoundEnabled()) return;
  (void)audioId;
}

void AudioManager::StopSoundByName(std::string_view soundName) {
  if (!soundName.empty()) StopSound(soundName);
}

void AudioManager::PlayMusic(std::string_view audioId, float volume) {
  if (!MusicEnabled()) return;
  (void)audioId;
  (void)volume;
}

void AudioManager::StopMusic() {}
void AudioManager::PauseMusic() {}
void AudioManager::UnPauseMusic() {}
void AudioManager::PauseSound() {}
void AudioManager::UnPauseSound() {}
void AudioManager::StopAll() {}
void AudioManager::PauseAll() {}
void AudioManager::UnPauseAll() {}

void AudioManager::SetMusicVolume(float volume) { musicVolume = volume; }
void AudioManager::SetSoundVolume(float volume) { soundVolume = volume; }

int AudioManager::GetPlayingAudioNumber(std::string_view audioId) const {
  (void)audioId;
  return 0;
}

void AudioManager::OpenVolume() {
  SetMusicVolume(MusicEnabled() ? 100.f : kSilence);
  SetSoundVolume(SoundEnabled() ? 100.f : kSilence);
}

void AudioManager::CloseVolume() {
  SetMusicVolume(kSilence);
  SetSoundVolume(kSilence);
}

}  // namespace zenth
