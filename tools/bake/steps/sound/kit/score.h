#pragma once

#include <string_view>

#include "tools/bake/steps/sound/kit/synth.h"

namespace zenth::bake::sound {

/// Loudness targets in dBFS: every effect seems as loud as every other, and music sits under them.
inline constexpr float kEffectLoudness = -14;
inline constexpr float kMusicLoudness = -18;
inline constexpr float kCeiling = -1;

/// Reads one layer: a source and the stages that shape it, separated by "|".
/// `metal 420 | env 0.001 0.6 | lowpass 6000->2000 | gain 0.8 | at 0.02`. Throws `std::invalid_argument`.
Layer ParseLayer(std::string_view text);

/// A one-shot effect: lines "layer ..." mixed together, mastered and faded at its ends.
/// Throws `ContentError` naming `where` and the line.
Samples RenderEffect(std::string_view text, std::string_view where);

/// A looping piece: tempo, instruments, patterns of steps and the order in which they play. What rings past the end
/// comes round to the start, so the loop has no seam. Throws `ContentError` naming `where` and the line.
Samples RenderMusic(std::string_view text, std::string_view where);

/// "A4" is 440 Hz; "C#3", "Bb2". Throws `std::invalid_argument`.
float NoteFrequency(std::string_view name);

}  // namespace zenth::bake::sound
