#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace zenth {

ENUM(AudioCategory, Music, Sound);

/// Sound effects and music by id, in two categories with their own volume and pause. An effect "Hit" is the asset
/// "Audio/Sound/Hit.wav" (or .ogg), a piece "Music_Main" is "Audio/Music/Music_Main.wav". Music loops and belongs to
/// no scene, so it plays on through scene loads. Without a sound device every call still keeps its state, and
/// nothing is heard.
class Audio {
 public:
  /// Opens the device; every other call does so on first use. Logs once and stays silent when there is none.
  static void Open();
  /// Stops everything and lets the device go.
  static void Close();
  static bool IsSilent();
  /// Whether the id has a file, without opening the device; for checks of content.
  static bool Has(AudioCategory category, std::string_view id);

  /// Plays the effect once at `volume` (0 to 1) times its category's volume. Nothing starts while the category is
  /// paused, since what piles up there would all start at once on resume. Says whether it started.
  static bool PlaySound(std::string_view id, float volume = 1);
  /// Stops every playing instance of the effect.
  static void StopSound(std::string_view id);
  /// How many instances of the effect, or of the piece, are playing now.
  static int PlayingCount(std::string_view id);
  /// How many effects that were asked for while their category played did not start: missing, unreadable, or with
  /// every one of the most channels busy.
  static int LostCount();

  /// Makes `id` the music, looping; the piece before fades out while it fades in. The piece already playing goes on.
  static void PlayMusic(std::string_view id, float volume = 1, float fadeSeconds = 1);
  static void StopMusic(float fadeSeconds = 0);
  /// The piece last started, empty after `StopMusic`.
  static std::string CurrentMusic();

  /// From 0 to 1; a larger value counts as 1.
  static void SetVolume(AudioCategory category, float volume);
  static float Volume(AudioCategory category);
  /// A paused category stays paused, whatever plays, until it is resumed.
  static void Pause(AudioCategory category);
  static void Resume(AudioCategory category);
  static bool IsPaused(AudioCategory category);

  /// Stops every effect and the music; volumes and pauses stay.
  static void StopAll();
};

}  // namespace zenth
