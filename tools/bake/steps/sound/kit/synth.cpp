/*
 * Generates sounds in float buffers, shapes and mixes them, and converts them to and from WAV
 * bytes. Layer::Render creates one zeroed buffer and hands it to its stages in order. Generators
 * such as Oscillate and Noise add to what the buffer holds, while envelopes, filters and gains
 * work on what is already there, so a source has to run before the stages that shape it. Sweeps
 * are read by position in the buffer, so the same sweep glides more slowly in a longer one.
 * Phases, filter history and noise state are local to a call, which makes equal input give equal
 * output.
 */
#include "tools/bake/steps/sound/kit/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace zenth::bake::sound {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;

// Runs from 0 at the first sample to exactly 1 at the last, so a sweep reaches its `to`; index 2
// of 5 gives 0.5. A single sample gives 0 instead of dividing by zero.
float Progress(size_t index, size_t count) { return count > 1 ? float(index) / float(count - 1) : 0.f; }

/// Smooths the jump of a naive saw or square, so that high notes do not alias into whistles.
float PolyBlep(float phase, float step) {
  // Just after the wrap the correction rises from -1 to 0, and just before it climbs from 0 to 1.
  // Subtracted from a saw, it makes both sides of the jump meet at 0.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

// Divides by 20 because the gain applies to amplitude, not power: -20 dB gives 0.1.
float DbToGain(float db) { return std::pow(10.f, db / 20); }

struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  // Replaces the coefficients but keeps the history in x1 to y2, so a moving cut-off does not
  // restart the filter. The frequency is held below half the sample rate, and the floor on q
  // avoids a division by zero. Everything is divided by a0 here, so operator() need not do it.
  void Set(Filter kind, float frequency, float q) {
    frequency = std::clamp(frequency, 20.f, 0.45f * kRate);
    const float w = kTau * frequency / kRate;
    const float cosine = std::cos(w);
    const float alpha = std::sin(w) / (2 * std::max(q, 0.05f));
    const float a0 = 1 + alpha;
    switch (kind) {
      case Filter::LowPass:
        b0 = b2 = (1 - cosine) / 2 / a0;
        b1 = (1 - cosine) / a0;
        break;
      case Filter::HighPass:
        b0 = b2 = (1 + cosine) / 2 / a0;
        b1 = -(1 + cosine) / a0;
        break;
      case Filter::BandPass:
        b0 = alpha / a0;
        b1 = 0;
        b2 = -alpha / a0;
        break;
    }
    a1 = -2 * cosine / a0;
    a2 = (1 - alpha) / a0;
  }

  float operator()(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

}  // namespace

// The exponential glide covers equal ratios in equal time: 2000 to 500 is at 1000 halfway, where a
// linear one is at 1250. An end at or below zero has no usable ratio, so that sweep falls back to
// linear.
float Sweep::At(float progress) const {
  if (from == to) return from;
  if (exponential && from > 0 && to > 0) return from * std::pow(to / from, progress);
  return from + (to - from) * progress;
}

// An explicit length wins and gets no tail. Otherwise a held time of 0.5 with a tail of 0.3 gives
// 0.8 seconds.
float Layer::LengthFor(const Note& note) const { return length > 0 ? length : (hold >= 0 ? hold : note.held) + tail; }

Samples Layer::Render(Note note) const {
  // Changes the local copy of the note, so the stages see the same held time that sized the
  // buffer.
  if (hold >= 0) note.held = hold;
  Samples samples(static_cast<size_t>(std::max(0.f, LengthFor(note)) * kRate));
  for (const Stage& stage : stages) stage(samples, note);
  return samples;
}

void Oscillate(Samples& out, Wave wave, Sweep frequency) {
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float step = std::min(frequency.At(Progress(i, out.size())) / kRate, 0.49f);
    float value = 0;
    switch (wave) {
      case Wave::Sine:
        value = std::sin(kTau * phase);
        break;
      case Wave::Saw:
        value = 2 * phase - 1 - PolyBlep(phase, step);
        break;
      case Wave::Square:
        // A square jumps twice per cycle, up at phase 0 and down at 0.5, so the second correction
        // is shifted by half a cycle and has the opposite sign.
        value = (phase < 0.5f ? 1.f : -1.f) + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5f, 1.f), step);
        break;
      case Wave::Triangle:
        value = 1 - 4 * std::abs(phase - 0.5f);
        break;
    }
    out[i] += value;
    // The phase is accumulated rather than computed from time, so it stays continuous while the
    // frequency sweeps. Wrapping it keeps the float small and precise.
    phase += step;
    phase -= std::floor(phase);
  }
}

void Modulate(Samples& out, Sweep frequency, float ratio, Sweep index) {
  float carrier = 0, modulator = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float progress = Progress(i, out.size());
    const float step = frequency.At(progress) / kRate;
    out[i] += std::sin(kTau * carrier + index.At(progress) * std::sin(kTau * modulator));
    carrier += step;
    modulator += step * ratio;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
}

void Ring(Samples& out, Sweep frequency, float decay) {
  // The modes of a struck plate: not a harmonic series, which is what makes it sound like metal.
  constexpr std::array<float, 6> ratios = {1.f, 1.47f, 2.09f, 2.56f, 3.12f, 4.18f};
  constexpr std::array<float, 6> levels = {1.f, 0.7f, 0.55f, 0.4f, 0.3f, 0.22f};
  std::array<float, 6> phases{};
  // The levels add up to 3.17, so this scales the sum of the modes by about 0.63.
  const float total = 1.f / (levels[0] + levels[1] + levels[2] + levels[3] + levels[4] + levels[5]) * 2;
  for (size_t i = 0; i < out.size(); ++i) {
    const float base = frequency.At(Progress(i, out.size())) / kRate;
    const float time = float(i) / kRate;
    float value = 0;
    for (size_t mode = 0; mode < ratios.size(); ++mode) {
      // exp(-6.9) is about 0.001, or -60 dB. Higher modes die sooner: with a decay of 1 second,
      // mode 0 takes the full second and mode 2 half of it.
      const float fall = std::exp(-6.9f * time / (decay / (1 + 0.5f * float(mode))));
      value += levels[mode] * fall * std::sin(kTau * phases[mode]);
      phases[mode] += std::min(base * ratios[mode], 0.49f);
      phases[mode] -= std::floor(phases[mode]);
    }
    out[i] += value * total;
  }
}

void Noise(Samples& out, unsigned seed) {
  // Shifts and xors can never leave a state of zero; the added constant gives seed 0 a nonzero
  // start.
  std::uint32_t state = seed * 2654435761u + 12345u;
  for (float& sample : out) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    sample += float(state) / 2147483648.f - 1;
  }
}

void Envelope(Samples& samples, float attack, float decay) {
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = float(i) / kRate;
    // With an attack of 0 the first branch is never taken, so nothing divides by zero and the
    // sound starts at full level.
    samples[i] *= time < attack ? time / attack : std::exp(-6.9f * (time - attack) / std::max(decay, 1e-3f));
  }
}

void Adsr(Samples& samples, float held, float attack, float decay, float sustain, float release) {
  // Remembers the last level reached while held, so that release continues from there: a note let
  // go halfway through its attack fades from about 0.5, not from `sustain`.
  float level = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = float(i) / kRate;
    if (time < held) {
      level = time < attack ? time / attack
                            : sustain + (1 - sustain) * std::exp(-6.9f * (time - attack) / std::max(decay, 1e-3f));
      samples[i] *= level;
    } else {
      samples[i] *= level * std::exp(-6.9f * (time - held) / std::max(release, 1e-3f));
    }
  }
}

void ApplyFilter(Samples& samples, Filter kind, Sweep cutoff, float q) {
  // One filter runs through the whole buffer, so its history carries over from block to block; 32
  // samples last about 0.7 ms.
  Biquad filter;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Coefficients follow a sweep in small blocks; per sample would cost much and sound the same.
    if (i % 32 == 0) filter.Set(kind, cutoff.At(Progress(i, samples.size())), q);
    samples[i] = filter(samples[i]);
  }
}

void Formant(Samples& samples, char vowel) {
  struct Formants {
    char vowel;
    float f1, f2, f3;
  };
  constexpr std::array<Formants, 5> table = {{
      {'a', 800, 1150, 2900},
      {'e', 400, 1600, 2700},
      {'i', 350, 1700, 2700},
      {'o', 450, 800, 2830},
      {'u', 325, 700, 2530},
  }};
  const auto* found = std::ranges::find(table, vowel, &Formants::vowel);
  // An unknown vowel is treated as "a".
  if (found == table.end()) found = table.begin();
  Samples mix(samples.size());
  const std::array<std::pair<float, float>, 3> bands = {{{found->f1, 1.f}, {found->f2, 0.6f}, {found->f3, 0.3f}}};
  for (const auto& [frequency, level] : bands) {
    // Each band filters its own copy of the input; chaining the filters would leave almost nothing
    // between the formants.
    Samples band = samples;
    ApplyFilter(band, Filter::BandPass, {frequency, frequency}, 8);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += band[i] * level * 2;
  }
  samples = std::move(mix);
}

void Gain(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void Drive(Samples& samples, float amount) {
  // Dividing by tanh(amount) keeps a sample of 1 at 1, while quieter ones are lifted: with an
  // amount of 2, 0.5 becomes about 0.79.
  const float scale = 1 / std::tanh(amount);
  for (float& sample : samples) sample = std::tanh(sample * amount) * scale;
}

void Tremolo(Samples& samples, float rate, float depth) {
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= 1 - depth * 0.5f * (1 - std::cos(kTau * rate * float(i) / kRate));
  }
}

void Echo(Samples& samples, float delay, float feedback) {
  const size_t offset = static_cast<size_t>(delay * kRate);
  if (offset == 0) return;
  // Going forward in place, the earlier sample already contains its own echoes, so one impulse
  // repeats at 0.5, 0.25, 0.125 for a feedback of 0.5.
  for (size_t i = offset; i < samples.size(); ++i) samples[i] += samples[i - offset] * feedback;
}

void MixInto(Samples& mix, const Samples& source, size_t offset, bool wrap) {
  if (mix.empty()) return;
  for (size_t i = 0; i < source.size(); ++i) {
    size_t at = offset + i;
    if (at >= mix.size()) {
      if (!wrap) return;
      // The remainder also handles a source that goes round more than once.
      at %= mix.size();
    }
    mix[at] += source[i];
  }
}

float Loudness(const Samples& samples) {
  const size_t window = kSampleRate / 10, hop = kSampleRate / 100;
  double loudest = 0;
  for (size_t start = 0; start == 0 || start + window <= samples.size(); start += hop) {
    const size_t end = std::min(samples.size(), start + window);
    double sum = 0;
    for (size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
    // A sound shorter than the window is still divided by the full window, so 50 ms of tone reads
    // about 3 dB quieter than its own level.
    loudest = std::max(loudest, sum / double(window));
    if (end == samples.size()) break;
  }
  return loudest > 0 ? float(10 * std::log10(loudest)) : -120.f;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Master(Samples& samples, float loudness, float ceiling) {
  const float current = Loudness(samples);
  if (current > -120) Gain(samples, DbToGain(loudness - current));
  const float limit = DbToGain(ceiling);
  const float knee = limit * 0.5f;
  for (float& sample : samples) {
    const float size = std::abs(sample);
    // Below the knee samples are unchanged; above it they bend towards the limit. With a limit of
    // 1, a sample of 1 becomes about 0.88, so loud material can end slightly under the target
    // loudness.
    if (size > knee) sample = std::copysign(knee + (limit - knee) * std::tanh((size - knee) / (limit - knee)), sample);
  }
}

void FadeEnds(Samples& samples, float seconds) {
  // Taking at most half the buffer keeps the two fades from overlapping.
  const size_t count = std::min(samples.size() / 2, static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < count; ++i) {
    const float gain = float(i) / float(count);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

namespace {

// Writes the lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t Get(std::string_view bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes, so it counts the other 36 of the 44-byte
  // header plus the data.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  out.reserve(out.size() + dataBytes);
  for (float sample : samples) {
    // Clamping comes first so that the rounded value fits 16 bits; 1.5 is stored as 32767.
    const long value = std::lround(std::clamp(sample, -1.f, 1.f) * 32767);
    Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }
  return out;
}

Samples DecodeWav(std::string_view bytes) {
  // The length test must come first, because the reads after it reach up to byte 43. The data
  // chunk has to start at byte 36, so a WAV with other chunks before it gives an empty result.
  if (bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " || Get(bytes, 20, 2) != 1 ||
      Get(bytes, 22, 2) != 1 || Get(bytes, 34, 2) != 16 || bytes.substr(36, 4) != "data") {
    return {};
  }
  // Trusts neither size alone: if the header claims 100 bytes and 31 follow, 15 samples are read
  // and the odd byte is dropped.
  const size_t count = std::min<size_t>(Get(bytes, 40, 4), bytes.size() - 44) / 2;
  Samples samples(count);
  for (size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<std::int16_t>(Get(bytes, 44 + 2 * i, 2)) / 32767.f;
  }
  return samples;
}

}  // namespace zenth::bake::sound
