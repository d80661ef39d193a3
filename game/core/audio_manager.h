#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace zenth {

/// Music by id; the id is the value's name.
ENUM(MusicName, Music_Game = 0, Music_Main = 1);

/// Sound effects by id; the id is the value's name. Skill scripts name further ids as texts.
ENUM(SoundName, A1_1, A1_2, A1_3, A1_4, A1_5, A2_1, A2_2_Shoot, A2_2_Bomb, A2_3, A2_4, A2_5, B1_1, B1_2, B1_3, B1_4,
     B1_5, C1_1, C1_2, C1_3_Fly, C1_3_Bomb, C1_4, C1_5, C2_1_Shield, C2_1_Protect, C2_1_Shock, C2_2, C2_3, C2_4,
     C2_5_Call, C2_5_Shock, Hit, Brenn_Appear, Brenn_Show, Father_Appear, Father_Show, Tolvi_Appear, Tolvi_Show,
     Kasso_Appear, Kasso_Show, Marek_Appear, Marek_Show, Win_Music, Fail_Music, Switch_Role, Click, Close, LevelUp_Role,
     LevelUp_Mecha, Unlock, GetCoin, GetProp, BreakBox, GetAward, Lottery_10);

/// The game's one way to sound effects and music, in the categories "Music" and "Sound". Muting is done with the
/// volumes: silence is 0.001, never 0.
class AudioManager final : public Component {
 public:
  /// Made on first use, on the kept node "AudioContainer", which every later scene shares. Sounds and music are the
  /// engine's, by id; they belong to no scene.
  static AudioManager& Instance();

  void Init() {}

  /// `delay` is not used: the sound starts at once.
  void PlaySound(std::string_view audioId, float volume, float delay);
  void PlaySound(std::string_view audioName) { PlaySound(audioName, 1, 0); }
  void PlaySound(SoundName soundName) { PlaySound(EnumName(soundName), 1, 0); }
  void StopSound(std::string_view audioId);
  void StopSound(SoundName soundName) { StopSound(EnumName(soundName)); }
  /// Does nothing for an empty name.
  void StopSoundByName(std::string_view soundName);

  /// Replaces the music track.
  void PlayMusic(std::string_view audioId, float volume);
  void PlayMusic(std::string_view musicName) { PlayMusic(musicName, 1); }
  void PlayMusic(MusicName musicName) { PlayMusic(EnumName(musicName), 1); }
  void StopMusic();
  void PauseMusic();
  void UnPauseMusic();

  void PauseSound();
  void UnPauseSound();
  /// These ignore the settings.
  void StopAll();
  void PauseAll();
  void UnPauseAll();

  float MusicVolume() const;
  void SetMusicVolume(float volume);
  float SoundVolume() const;
  void SetSoundVolume(float volume);

  int GetPlayingAudioNumber(std::string_view audioId) const;

  void SetMusic(bool isOpen) { SetMusicVolume(isOpen ? 100.f : kSilence); }
  void SetSound(bool isOpen) { SetSoundVolume(isOpen ? 100.f : kSilence); }
  void OpenVolume();
  void CloseVolume();

  /// What the category volume is set to for a saved volume in percent, or for a slider from 0 to 1.
  static float VolumeOfSaved(int percent) { return VolumeOfSlider(static_cast<float>(percent) * 0.01f); }
  static float VolumeOfSlider(float value) { return value > kSilence ? value : kSilence; }
  static constexpr float kSilence = 0.001f;

 private:
  /// The settings can switch music and sound off; the settings panel never does, it uses the volumes.
  static bool MusicEnabled();
  static bool SoundEnabled();

  REFLECT(AudioManager, Component);
};

}  // namespace zenth
