/*
 * Plays effects and looping music through SDL_mixer, with all state in one State object that Close
 * resets. Calls that need the device go through Open first, which tries once and falls back to a
 * silent mode that still tracks volumes, pauses and the current piece. Sound data is loaded on
 * first use and kept until Close. Effects take a free channel from a pool that grows, while music
 * alternates between two reserved channels so that pieces can cross-fade.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace zenth {
namespace {

/// Two channels are kept for music, so that one piece can fade out while the next fades in.
constexpr int kMusicChannels = 2;
constexpr int kFirstChannels = 32;
// Doubling from 32 reaches this through 64 and 128.
constexpr int kMostChannels = 256;

// Keeps the volume asked for, apart from the category's, so that the channel volume can be worked
// out anew when the category changes.
struct Playing {
  std::string id;
  AudioCategory category;
  float volume;
};

struct State {
  bool opened = false;
  bool silent = false;
  // Both arrays are indexed by category through Index.
  std::array<float, 2> volumes = {1, 1};
  std::array<bool, 2> paused = {};
  // Keyed by folder and id, so an effect and a piece may share an id. A null entry records a
  // failed load.
  std::map<std::string, Mix_Chunk*, std::less<>> chunks;
  std::set<std::string, std::less<>> missing;
  /// What each channel was last given; a channel that has stopped playing is free whatever it holds.
  std::vector<std::optional<Playing>> channels;
  std::string music;
  // One of the reserved channels, 0 or 1; the other may still be fading out the piece before.
  int musicChannel = 0;
  int lost = 0;
};

State& Current() {
  static State state;
  return state;
}

size_t Index(AudioCategory category) { return static_cast<size_t>(category); }

const char* Folder(AudioCategory category) {
  return category == AudioCategory::Music ? "Audio/Music/" : "Audio/Sound/";
}

std::optional<Path> FindFile(AudioCategory category, std::string_view id) {
  const std::string stem = Folder(category) + std::string(id);
  // When both formats exist, the .wav is used.
  if (auto file = Assets::Find(stem + ".wav")) return file;
  return Assets::Find(stem + ".ogg");
}

/// Reports a missing id once, however often it is played.
bool Exists(AudioCategory category, std::string_view id) {
  State& state = Current();
  if (FindFile(category, id)) return true;
  if (state.missing.insert(Folder(category) + std::string(id)).second) {
    Log::Fault("Audio", fmt::format("no {} \"{}\" in {}", category, id, Folder(category)));
  }
  return false;
}

Mix_Chunk* Load(AudioCategory category, std::string_view id) {
  State& state = Current();
  const std::string key = Folder(category) + std::string(id);
  // A failed load is returned from here too, so it is neither retried nor logged again until Close
  // clears the map.
  if (const auto known = state.chunks.find(key); known != state.chunks.end()) return known->second;
  Mix_Chunk* chunk = nullptr;
  if (Exists(category, id)) {
    chunk = Mix_LoadWAV(FindFile(category, id)->c_str());
    if (!chunk) Log::Fault("Audio", fmt::format("cannot read {}{}: {}", Folder(category), id, Mix_GetError()));
  }
  state.chunks.emplace(key, chunk);
  return chunk;
}

int ChannelVolume(const Playing& playing) {
  // With a category volume of 0.5 and an own volume of 0.5, the mixer's maximum of 128 becomes 32.
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * Current().volumes[Index(playing.category)] * playing.volume));
}

// NaN is caught first because clamp would let it through.
float Clamped(float volume) { return std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f); }

/// Calls `function(channel, playing)` for each channel that plays something of `category`.
template <class Function>
void ForEachPlaying(AudioCategory category, Function function) {
  State& state = Current();
  for (int channel = 0; channel < static_cast<int>(state.channels.size()); ++channel) {
    const std::optional<Playing>& playing = state.channels[channel];
    // Entries outlast their sound, so the mixer is asked as well. It counts a paused channel as
    // playing, which lets Resume reach it.
    if (playing && playing->category == category && Mix_Playing(channel)) function(channel, *playing);
  }
}

int StartOnFreeChannel(Mix_Chunk* chunk) {
  State& state = Current();
  // Channel -1 asks for the first free one outside the reserved music channels; a negative result
  // means none was available.
  int channel = Mix_PlayChannel(-1, chunk, 0);
  while (channel < 0 && static_cast<int>(state.channels.size()) < kMostChannels) {
    // The list takes the size the mixer reports, so that each channel number stays a valid index.
    state.channels.resize(Mix_AllocateChannels(static_cast<int>(state.channels.size()) * 2));
    channel = Mix_PlayChannel(-1, chunk, 0);
  }
  return channel;
}

}  // namespace

void Audio::Open() {
  State& state = Current();
  if (state.opened) return;
  // Set before the attempt, so a machine without a device is not tried again on each call.
  state.opened = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning("No sound device ({}): the game runs silent", SDL_GetError());
    state.silent = true;
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  state.channels.resize(Mix_AllocateChannels(kFirstChannels));
  // Keeps effects off channels 0 and 1.
  Mix_ReserveChannels(kMusicChannels);
}

void Audio::Close() {
  State& state = Current();
  if (state.opened && !state.silent) {
    // Playback stops and the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (const auto& [id, chunk] : state.chunks) {
      if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (state.opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Volumes, pauses and the lost count return to their defaults too, and the next call that needs
  // the device opens it again.
  state = State();
}

bool Audio::IsSilent() {
  Open();
  return Current().silent;
}

bool Audio::Has(AudioCategory category, std::string_view id) { return FindFile(category, id).has_value(); }

bool Audio::PlaySound(std::string_view id, float volume) {
  Open();
  State& state = Current();
  const bool paused = state.paused[Index(AudioCategory::Sound)];
  // Without a device the result follows from the file and the pause alone, as no channel can run
  // out.
  if (state.silent) {
    const bool exists = Exists(AudioCategory::Sound, id);
    state.lost += !exists && !paused;
    return exists && !paused;
  }
  // Loading comes before the pause check, so a missing id is logged even while paused, though it
  // is not counted as lost.
  Mix_Chunk* chunk = Load(AudioCategory::Sound, id);
  if (paused) return false;
  if (!chunk) {
    ++state.lost;
    return false;
  }
  const Playing playing{std::string(id), AudioCategory::Sound, Clamped(volume)};
  // The chunk is shared by its instances, so it stays at full volume and loudness is set per
  // channel.
  Mix_VolumeChunk(chunk, MIX_MAX_VOLUME);
  const int channel = StartOnFreeChannel(chunk);
  if (channel < 0) {
    ++state.lost;
    return false;
  }
  Mix_Volume(channel, ChannelVolume(playing));
  // Stored only now because finding a channel may have resized the list.
  state.channels[channel] = playing;
  return true;
}

void Audio::StopSound(std::string_view id) {
  if (IsSilent()) return;
  ForEachPlaying(AudioCategory::Sound, [id](int channel, const Playing& playing) {
    if (playing.id == id) Mix_HaltChannel(channel);
  });
}

int Audio::PlayingCount(std::string_view id) {
  if (IsSilent()) return 0;
  int count = 0;
  for (AudioCategory category : {AudioCategory::Music, AudioCategory::Sound}) {
    ForEachPlaying(category, [&](int, const Playing& playing) { count += playing.id == id; });
  }
  return count;
}

void Audio::PlayMusic(std::string_view id, float volume, float fadeSeconds) {
  Open();
  State& state = Current();
  const Playing playing{std::string(id), AudioCategory::Music, Clamped(volume)};
  // The piece already playing keeps its position and takes just the new volume; the fade time
  // plays no part.
  const bool playingAlready = state.music == id && !state.silent && Mix_Playing(state.musicChannel) &&
                              Mix_FadingChannel(state.musicChannel) != MIX_FADING_OUT;
  if (playingAlready) {
    state.channels[state.musicChannel] = playing;
    Mix_Volume(state.musicChannel, ChannelVolume(playing));
    return;
  }
  if (state.silent) {
    if (Exists(AudioCategory::Music, id)) state.music = id;
    return;
  }
  // Loaded before StopMusic, so a piece that is missing or unreadable leaves the current music
  // playing.
  Mix_Chunk* chunk = Load(AudioCategory::Music, id);
  if (!chunk) return;
  StopMusic(fadeSeconds);
  // StopMusic clears the name, so it has to be set afterwards.
  state.music = id;
  state.musicChannel = (state.musicChannel + 1) % kMusicChannels;
  const int channel = state.musicChannel;
  // After quick changes this channel may still be fading out an older piece, which is cut off
  // here.
  Mix_HaltChannel(channel);
  // Set before the start, so that the piece does not begin at the channel's previous volume.
  Mix_Volume(channel, ChannelVolume(playing));
  state.channels[channel] = playing;
  // Milliseconds: 1.5 seconds gives 1500, and a negative time counts as 0, which starts at once.
  const int fade = static_cast<int>(std::max(0.f, fadeSeconds) * 1000);
  if (fade > 0) {
    Mix_FadeInChannel(channel, chunk, -1, fade);
  } else {
    Mix_PlayChannel(channel, chunk, -1);
  }
  // In a paused category the piece is started but held until Resume.
  if (state.paused[Index(AudioCategory::Music)]) Mix_Pause(channel);
}

void Audio::StopMusic(float fadeSeconds) {
  Open();
  State& state = Current();
  state.music.clear();
  if (state.silent) return;
  const int fade = static_cast<int>(std::max(0.f, fadeSeconds) * 1000);
  for (int channel = 0; channel < kMusicChannels; ++channel) {
    if (!Mix_Playing(channel)) continue;
    // A fade does not advance on a paused channel, so such a channel is halted at once.
    if (fade > 0 && !Mix_Paused(channel)) {
      Mix_FadeOutChannel(channel, fade);
    } else {
      Mix_HaltChannel(channel);
    }
  }
}

std::string Audio::CurrentMusic() { return Current().music; }

int Audio::LostCount() { return Current().lost; }

void Audio::SetVolume(AudioCategory category, float volume) {
  Open();
  // Stored before the silent check, so the setting can be read back without a device.
  Current().volumes[Index(category)] = Clamped(volume);
  if (IsSilent()) return;
  ForEachPlaying(category, [](int channel, const Playing& playing) { Mix_Volume(channel, ChannelVolume(playing)); });
}

float Audio::Volume(AudioCategory category) { return Current().volumes[Index(category)]; }

void Audio::Pause(AudioCategory category) {
  Open();
  // The flag outlives the channels paused below: PlaySound and PlayMusic consult it for what is
  // asked for later.
  Current().paused[Index(category)] = true;
  if (IsSilent()) return;
  ForEachPlaying(category, [](int channel, const Playing&) { Mix_Pause(channel); });
}

void Audio::Resume(AudioCategory category) {
  Open();
  Current().paused[Index(category)] = false;
  if (IsSilent()) return;
  ForEachPlaying(category, [](int channel, const Playing&) { Mix_Resume(channel); });
}

bool Audio::IsPaused(AudioCategory category) { return Current().paused[Index(category)]; }

void Audio::StopAll() {
  Open();
  Current().music.clear();
  if (!IsSilent()) Mix_HaltChannel(-1);
}

}  // namespace zenth
