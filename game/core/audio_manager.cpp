/*
 * Puts the player's music and sound settings in front of the engine's audio calls. Playing,
 * stopping, pausing or resuming a single category first asks SettingData and does nothing when
 * that category is switched off, while the calls for everything at once and the volume calls go
 * straight to the engine. No playback state is held here: volumes and playing counts are read back
 * from the engine.
 */
#include "game/core/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/save/setting_data.h"

namespace zenth {
namespace {

Ref<AudioManager> instance;

}  // namespace

AudioManager& AudioManager::Instance() {
  if (!instance) {
    Node* container = Node::Create("AudioContainer");
    // The node is kept before it gets the component, so the manager lives on a node that a scene
    // change does not take away.
    Runtime::Current().Keep(container);
    instance = container->AddComponent<AudioManager>();
  }
  return *instance;
}

// Read anew at each call, so a changed setting counts from the next call on.
bool AudioManager::MusicEnabled() { return SettingData::Instance().IsOpenMusic(); }

bool AudioManager::SoundEnabled() { return SettingData::Instance().IsOpenSound(); }

void AudioManager::PlaySound(std::string_view audioId, float volume, float delay) {
  (void)delay;
  if (SoundEnabled()) Audio::PlaySound(audioId, volume);
}

void AudioManager::StopSound(std::string_view audioId) {
  // With sound switched off this leaves even a sound that is still playing alone; StopAll is the
  // call that does not ask.
  if (SoundEnabled()) Audio::StopSound(audioId);
}

void AudioManager::StopSoundByName(std::string_view soundName) {
  if (!soundName.empty()) StopSound(soundName);
}

void AudioManager::PlayMusic(std::string_view audioId, float volume) {
  if (MusicEnabled()) Audio::PlayMusic(audioId, volume);
}

void AudioManager::StopMusic() {
  if (MusicEnabled()) Audio::StopMusic();
}

void AudioManager::PauseMusic() {
  if (MusicEnabled()) Audio::Pause(AudioCategory::Music);
}

void AudioManager::UnPauseMusic() {
  if (MusicEnabled()) Audio::Resume(AudioCategory::Music);
}

void AudioManager::PauseSound() {
  if (SoundEnabled()) Audio::Pause(AudioCategory::Sound);
}

void AudioManager::UnPauseSound() {
  if (SoundEnabled()) Audio::Resume(AudioCategory::Sound);
}

void AudioManager::StopAll() { Audio::StopAll(); }

void AudioManager::PauseAll() {
  Audio::Pause(AudioCategory::Music);
  Audio::Pause(AudioCategory::Sound);
}

void AudioManager::UnPauseAll() {
  Audio::Resume(AudioCategory::Music);
  Audio::Resume(AudioCategory::Sound);
}

float AudioManager::MusicVolume() const { return Audio::Volume(AudioCategory::Music); }
void AudioManager::SetMusicVolume(float volume) { Audio::SetVolume(AudioCategory::Music, volume); }
float AudioManager::SoundVolume() const { return Audio::Volume(AudioCategory::Sound); }
void AudioManager::SetSoundVolume(float volume) { Audio::SetVolume(AudioCategory::Sound, volume); }

int AudioManager::GetPlayingAudioNumber(std::string_view audioId) const { return Audio::PlayingCount(audioId); }

void AudioManager::OpenVolume() {
  // Each category follows its own setting: with music on and sound off, music goes to 100 and
  // sound to 0.001.
  SetMusicVolume(MusicEnabled() ? 100.f : kSilence);
  SetSoundVolume(SoundEnabled() ? 100.f : kSilence);
}

void AudioManager::CloseVolume() {
  SetMusicVolume(kSilence);
  SetSoundVolume(kSilence);
}

}  // namespace zenth
