#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zenth::bake::sound {

/// The rate of every sound the bake makes.
inline constexpr int kSampleRate = 44100;

/// Mono samples from -1 to 1.
using Samples = std::vector<float>;

/// A value that glides from `from` to `to` over a span; exponential suits frequencies.
struct Sweep {
  float from = 0;
  float to = 0;
  bool exponential = true;

  float At(float progress) const;
};

/// What a layer is played for: the note's frequency and how long the note is held (0 when it is not a note).
struct Note {
  float frequency = 440;
  float held = 0;
};

/// One stage of a layer: the first makes the samples, the others shape them in place.
using Stage = std::function<void(Samples&, const Note&)>;

/// A chain of stages that makes one part of a sound: an oscillator or noise, then envelopes, filters and gains.
struct Layer {
  float start = 0;
  /// Seconds; 0 lets the envelopes decide.
  float length = 0;
  /// Seconds the envelopes need after the note is released, added to `held`.
  float tail = 0;
  /// Holds every note this long when it is not negative; an effect has no notes of its own.
  float hold = -1;
  std::vector<Stage> stages;

  float LengthFor(const Note& note) const;
  Samples Render(Note note) const;
};

/// Oscillators and noise, into a buffer whose size is already set. `frequency` sweeps over the buffer.
enum class Wave { Sine, Square, Saw, Triangle };
void Oscillate(Samples& out, Wave wave, Sweep frequency);
/// Frequency modulation: a sine carrier moved by a modulator at `ratio` times its frequency.
void Modulate(Samples& out, Sweep frequency, float ratio, Sweep index);
/// Inharmonic partials that ring down at their own rates, as struck metal does.
void Ring(Samples& out, Sweep frequency, float decay);
/// White noise from a fixed seed, so that a bake gives the same bytes every time.
void Noise(Samples& out, unsigned seed);

/// A linear attack and an exponential fall that reaches -60 dB `decay` seconds later.
void Envelope(Samples& samples, float attack, float decay);
/// Attack, decay to `sustain` while the note is held, release after it.
void Adsr(Samples& samples, float held, float attack, float decay, float sustain, float release);

/// Second-order filters whose cut-off may sweep over the buffer.
enum class Filter { LowPass, HighPass, BandPass };
void ApplyFilter(Samples& samples, Filter kind, Sweep cutoff, float q);
/// Three band-passes at the formants of a vowel ("a", "e", "i", "o", "u"), for shouts.
void Formant(Samples& samples, char vowel);

void Gain(Samples& samples, float gain);
/// A soft saturation that thickens without a hard edge.
void Drive(Samples& samples, float amount);
/// Amplitude modulation at `rate` Hz, `depth` from 0 to 1.
void Tremolo(Samples& samples, float rate, float depth);
/// Repeats that fade by `feedback` each `delay` seconds, inside the buffer.
void Echo(Samples& samples, float delay, float feedback);

/// Adds `source` into `mix` from `offset`; with `wrap` what runs past the end comes round to the start.
void MixInto(Samples& mix, const Samples& source, size_t offset, bool wrap = false);

/// The loudest 100 ms of the sound, as root mean square in dBFS: how loud it seems.
float Loudness(const Samples& samples);
float Peak(const Samples& samples);
/// Brings the sound to `loudness` dBFS and keeps every peak under `ceiling` dBFS with a soft knee.
void Master(Samples& samples, float loudness, float ceiling);
/// Short fades at both ends so that a one-shot sound starts and stops without a click.
void FadeEnds(Samples& samples, float seconds);

/// 16-bit PCM, mono, at `kSampleRate`.
std::string EncodeWav(const Samples& samples);
/// Reads back what `EncodeWav` writes; empty when the bytes are not such a file.
Samples DecodeWav(std::string_view bytes);

}  // namespace zenth::bake::sound
