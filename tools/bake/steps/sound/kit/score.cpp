/*
 * Reads text descriptions of sounds and renders them to samples. A layer is a source and the
 * shaping stages after it, split at "|"; each becomes a closure over numbers already parsed, so
 * rendering no longer needs the text. RenderEffect mixes the layers of one effect at their start
 * times, while RenderMusic feeds lines to a MusicReader, which renders once the last line is read.
 * An instrument must come before the pattern lines that name it, and a pattern before its "play".
 * Parsers throw std::invalid_argument, which ForEachLine turns into a ContentError with the line
 * number.
 */
#include "tools/bake/steps/sound/kit/score.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace zenth::bake::sound {
namespace {

std::invalid_argument Bad(std::string_view what) { return std::invalid_argument(std::string(what)); }

float Number(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  if (!value) throw Bad(fmt::format("\"{}\" is not a number", text));
  return *value;
}

/// A frequency, fixed ("440", "A2") or a multiple of the note's ("x2"), and its sweep ("440->110").
struct Pitch {
  Sweep sweep;
  // When set, both ends of the sweep are multiples of the note's frequency, not hertz.
  bool relative = false;

  // With "x2->x1", a note at 220 sweeps from 440 to 220. A fixed pitch ignores the note.
  Sweep For(const Note& note) const {
    if (!relative) return sweep;
    return {sweep.from * note.frequency, sweep.to * note.frequency, sweep.exponential};
  }
};

float FrequencyValue(std::string_view text) {
  // A leading letter means a note name, so "A2" gives 110. The cast matters because isalpha is
  // undefined for negative char values.
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) return NoteFrequency(text);
  return Number(text);
}

Pitch ParsePitch(std::string_view text) {
  Pitch pitch;
  pitch.relative = text.starts_with('x');
  const size_t arrow = text.find("->");
  // Without an arrow both ends are the same text, so "440" becomes a sweep from 440 to 440.
  std::string_view from = text.substr(0, arrow), to = arrow == text.npos ? from : text.substr(arrow + 2);
  if (pitch.relative) {
    // Relative is one flag for the whole pitch, so "x2->110" is refused instead of reading 110 as
    // a multiple.
    if (!to.starts_with('x')) throw Bad(fmt::format("both ends of \"{}\" are multiples of the note", text));
    from.remove_prefix(1);
    to.remove_prefix(1);
  }
  pitch.sweep = {pitch.relative ? Number(from) : FrequencyValue(from),
                 pitch.relative ? Number(to) : FrequencyValue(to)};
  return pitch;
}

// The counts leave out the stage's own name in words[0], hence the + 1: "env 0.01 0.3" is three
// words but two values.
void NeedWords(const std::vector<std::string_view>& words, size_t least, size_t most) {
  if (words.size() < least + 1 || words.size() > most + 1) {
    throw Bad(least == most ? fmt::format("\"{}\" takes {} values", words[0], least)
                            : fmt::format("\"{}\" takes {} to {} values", words[0], least, most));
  }
}

Stage ParseSource(const std::vector<std::string_view>& words) {
  const std::string_view kind = words[0];
  static const std::map<std::string_view, Wave> waves = {
      {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle}};
  if (const auto wave = waves.find(kind); wave != waves.end()) {
    NeedWords(words, 1, 1);
    return [wave = wave->second, pitch = ParsePitch(words[1])](Samples& out, const Note& note) {
      Oscillate(out, wave, pitch.For(note));
    };
  }
  if (kind == "fm") {
    NeedWords(words, 3, 3);
    const size_t arrow = words[3].find("->");
    // The index takes plain numbers only, so "8->1" works but notes and "x" multiples do not. One
    // number alone keeps it constant.
    const Sweep index = {Number(words[3].substr(0, arrow)),
                         Number(arrow == words[3].npos ? words[3] : words[3].substr(arrow + 2)), false};
    return [pitch = ParsePitch(words[1]), ratio = Number(words[2]), index](Samples& out, const Note& note) {
      Modulate(out, pitch.For(note), ratio, index);
    };
  }
  if (kind == "metal") {
    NeedWords(words, 2, 2);
    return [pitch = ParsePitch(words[1]), decay = Number(words[2])](Samples& out, const Note& note) {
      Ring(out, pitch.For(note), decay);
    };
  }
  if (kind == "noise") {
    NeedWords(words, 0, 1);
    const unsigned seed = words.size() > 1 ? static_cast<unsigned>(Number(words[1])) : 1;
    return [seed](Samples& out, const Note&) { Noise(out, seed); };
  }
  throw Bad(fmt::format("unknown source \"{}\" (sine, square, saw, triangle, fm, metal, noise)", kind));
}

Stage ParseFilter(Filter kind, const std::vector<std::string_view>& words) {
  NeedWords(words, 1, 2);
  const float q = words.size() > 2 ? Number(words[2]) : 0.707f;
  return [kind, pitch = ParsePitch(words[1]), q](Samples& samples, const Note& note) {
    ApplyFilter(samples, kind, pitch.For(note), q);
  };
}

/// Adds one shaping stage to `layer`; some only set its timing.
void ParseStage(const std::vector<std::string_view>& words, Layer& layer) {
  const std::string_view kind = words[0];
  if (kind == "env") {
    NeedWords(words, 2, 2);
    const float attack = Number(words[1]), decay = Number(words[2]);
    // The tail is the longest time any envelope needs, so a second, shorter "env" does not cut the
    // layer off.
    layer.tail = std::max(layer.tail, attack + decay);
    layer.stages.push_back([=](Samples& samples, const Note&) { Envelope(samples, attack, decay); });
  } else if (kind == "adsr") {
    NeedWords(words, 4, 4);
    const float attack = Number(words[1]), decay = Number(words[2]), sustain = Number(words[3]),
                release = Number(words[4]);
    // Only the release is counted, since how long a note is held differs from note to note.
    layer.tail = std::max(layer.tail, release);
    layer.stages.push_back(
        [=](Samples& samples, const Note& note) { Adsr(samples, note.held, attack, decay, sustain, release); });
  } else if (kind == "lowpass") {
    layer.stages.push_back(ParseFilter(Filter::LowPass, words));
  } else if (kind == "highpass") {
    layer.stages.push_back(ParseFilter(Filter::HighPass, words));
  } else if (kind == "bandpass") {
    layer.stages.push_back(ParseFilter(Filter::BandPass, words));
  } else if (kind == "vowel") {
    NeedWords(words, 1, 1);
    layer.stages.push_back([vowel = words[1][0]](Samples& samples, const Note&) { Formant(samples, vowel); });
  } else if (kind == "gain") {
    NeedWords(words, 1, 1);
    layer.stages.push_back([gain = Number(words[1])](Samples& samples, const Note&) { Gain(samples, gain); });
  } else if (kind == "drive") {
    NeedWords(words, 1, 1);
    layer.stages.push_back([amount = Number(words[1])](Samples& samples, const Note&) { Drive(samples, amount); });
  } else if (kind == "trem") {
    NeedWords(words, 2, 2);
    layer.stages.push_back([rate = Number(words[1]), depth = Number(words[2])](Samples& samples, const Note&) {
      Tremolo(samples, rate, depth);
    });
  } else if (kind == "echo") {
    NeedWords(words, 2, 2);
    const float delay = Number(words[1]), feedback = Number(words[2]);
    // Echo adds to the tail gathered so far instead of taking the maximum: "env 0.01 0.3 | echo
    // 0.2 0.5" gives 0.31 + 0.6 = 0.91. Stage order therefore affects the length.
    layer.tail += delay * 3;
    layer.stages.push_back([=](Samples& samples, const Note&) { Echo(samples, delay, feedback); });
  } else if (kind == "at") {
    NeedWords(words, 1, 1);
    layer.start = Number(words[1]);
  } else if (kind == "len") {
    NeedWords(words, 1, 1);
    layer.length = Number(words[1]);
  } else if (kind == "hold") {
    NeedWords(words, 1, 1);
    layer.hold = Number(words[1]);
  } else {
    throw Bad(fmt::format("unknown stage \"{}\"", kind));
  }
}

/// Runs `read` over each line that is not blank or a comment, naming the line in what it throws.
template <class Function>
void ForEachLine(std::string_view text, std::string_view where, Function read) {
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Blank lines and comments are counted too, so that the number in an error matches the line in
    // the text.
    ++number;
    // Only a whole line is a comment: "#" also sharpens a note.
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      read(line);
    } catch (const std::invalid_argument& error) {
      throw ContentError(fmt::format("{}:{}", where, number), error.what());
    }
  }
}

std::string_view AfterWord(std::string_view line) {
  const size_t space = line.find_first_of(" \t");
  return space == line.npos ? std::string_view() : Trim(line.substr(space));
}

}  // namespace

// Takes a capital letter, an optional "#" or "b", and an octave. A4 gives 12 * 5 + 9 - 69 = 0
// semitones from 440; C4 gives -9, about 261.6. "Cb4" steps below its octave and equals B3.
float NoteFrequency(std::string_view name) {
  static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  const auto step = name.empty() ? steps.end() : steps.find(name[0]);
  if (step == steps.end()) throw Bad(fmt::format("\"{}\" is not a note", name));
  int semitone = step->second;
  std::string_view rest = name.substr(1);
  if (rest.starts_with('#')) ++semitone, rest.remove_prefix(1);
  if (rest.starts_with('b')) --semitone, rest.remove_prefix(1);
  const std::optional<int> octave = ParseNumber<int>(rest);
  if (!octave || rest.empty()) throw Bad(fmt::format("\"{}\" is not a note", name));
  return 440.f * std::pow(2.f, float(12 * (*octave + 1) + semitone - 69) / 12);
}

// The first part must be a source, as it fills the samples that the later stages reshape; the
// stages are kept in written order.
Layer ParseLayer(std::string_view text) {
  Layer layer;
  const std::vector<std::string_view> parts = Split(text, '|');
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::vector<std::string_view> words = Words(parts[i]);
    if (words.empty()) throw Bad("an empty stage");
    if (i == 0) {
      layer.stages.push_back(ParseSource(words));
    } else {
      ParseStage(words, layer);
    }
  }
  // "hold" and "at" do not count here: without a tail or a fixed length nothing says when the
  // layer stops.
  if (layer.length <= 0 && layer.tail <= 0) throw Bad("a layer needs \"env\", \"adsr\" or \"len\" to end");
  return layer;
}

Samples RenderEffect(std::string_view text, std::string_view where) {
  std::vector<Layer> layers;
  float loudness = kEffectLoudness;
  ForEachLine(text, where, [&](std::string_view line) {
    // The trailing space is part of the match, and lines arrive trimmed, so a bare "layer" falls
    // through to the error.
    if (line.starts_with("layer ")) {
      layers.push_back(ParseLayer(AfterWord(line)));
    } else if (line.starts_with("loudness ")) {
      loudness = Number(AfterWord(line));
    } else {
      throw Bad(fmt::format("expected \"layer\" or \"loudness\", not \"{}\"", line));
    }
  });
  if (layers.empty()) throw ContentError(where, "no layer");
  float length = 0;
  // An effect has no note of its own, so its layers are measured and rendered with a default Note.
  // The mix lasts until the latest layer ends, its start time included.
  for (const Layer& layer : layers) length = std::max(length, layer.start + layer.LengthFor({}));
  Samples mix(static_cast<size_t>(length * kSampleRate) + 1);
  for (const Layer& layer : layers) {
    MixInto(mix, layer.Render({}), static_cast<size_t>(layer.start * kSampleRate));
  }
  Master(mix, loudness, kCeiling);
  FadeEnds(mix, 0.003f);
  return mix;
}

namespace {

/// What an instrument plays at one step of a pattern.
struct Hit {
  // Stays 0 until EndPattern copies the hit to its place in the pattern.
  int step = 0;
  int instrument = 0;
  // Here note.held counts steps; Render converts it to seconds once the tempo is known.
  Note note;
  float velocity = 1;
};

struct Instrument {
  std::string name;
  std::vector<Layer> layers;
};

struct Pattern {
  int steps = 0;
  std::vector<Hit> hits;
};

class MusicReader {
  using Steps = std::vector<std::vector<Hit>>;

 public:
  explicit MusicReader(std::string_view where) : where(where) {}

  // An open pattern decides how a line is read: until "end", the first word is an instrument name,
  // even if it is "tempo" or "play". words[0] exists because ForEachLine skips blank lines.
  void Line(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (pattern) {
      if (words[0] == "end") {
        EndPattern();
      } else {
        PatternLine(words);
      }
    } else if (words[0] == "tempo") {
      NeedWords(words, 1, 1);
      tempo = Number(words[1]);
    } else if (words[0] == "steps") {
      NeedWords(words, 1, 1);
      // "steps 16" gives 4 steps per beat, the same as the default.
      stepsPerBeat = Number(words[1]) / 4;
    } else if (words[0] == "loudness") {
      NeedWords(words, 1, 1);
      loudness = Number(words[1]);
    } else if (words[0] == "instrument") {
      AddInstrument(line);
    } else if (words[0] == "pattern") {
      NeedWords(words, 1, 1);
      pattern.emplace();
      patternName = words[1];
    } else if (words[0] == "play") {
      NeedWords(words, 1, 2);
      if (!patterns.contains(std::string(words[1]))) throw Bad(fmt::format("no pattern \"{}\"", words[1]));
      const int times = words.size() > 2 ? static_cast<int>(Number(words[2])) : 1;
      // Only the name is stored, and Render looks it up, so redefining a pattern later also
      // changes the plays already listed. A count of zero or less adds nothing.
      for (int i = 0; i < times; ++i) order.emplace_back(words[1]);
    } else {
      throw Bad(fmt::format("unknown line \"{}\"", words[0]));
    }
  }

  Samples Render() {
    if (pattern) throw ContentError(where, fmt::format("pattern \"{}\" has no \"end\"", patternName));
    if (order.empty()) throw ContentError(where, "nothing is played");
    // Tempo and step size are read only now, so their last values hold for the whole piece. The
    // defaults give 60 / 120 / 4 = 0.125 seconds a step.
    const double stepSeconds = 60.0 / tempo / stepsPerBeat;
    int totalSteps = 0;
    for (const std::string& name : order) totalSteps += patterns.at(name).steps;
    // The mix is exactly as long as the played steps: two patterns of 16 at 0.125 seconds make 4
    // seconds. No room is added for sounds that ring on past the end.
    Samples mix(static_cast<size_t>(std::llround(totalSteps * stepSeconds * kSampleRate)));
    // Each distinct sound is rendered once and reused. Velocity is left out of the key because it
    // is applied to a copy, so "x" and "o" hits share one rendering.
    std::map<std::tuple<int, float, float>, Samples> rendered;
    int first = 0;
    for (const std::string& name : order) {
      const Pattern& played = patterns.at(name);
      for (const Hit& hit : played.hits) {
        Note note = hit.note;
        note.held = static_cast<float>(note.held * stepSeconds);
        auto [sound, isNew] = rendered.try_emplace({hit.instrument, note.frequency, note.held});
        if (isNew) {
          const Instrument& instrument = instruments[hit.instrument];
          float length = 0;
          for (const Layer& layer : instrument.layers) length = std::max(length, layer.start + layer.LengthFor(note));
          sound->second.resize(static_cast<size_t>(length * kSampleRate) + 1);
          for (const Layer& layer : instrument.layers) {
            MixInto(sound->second, layer.Render(note), static_cast<size_t>(layer.start * kSampleRate));
          }
        }
        // The copy keeps the cached sound at full level for later hits.
        Samples scaled = sound->second;
        Gain(scaled, hit.velocity);
        // The position comes from the whole step count, not a running sum of seconds, so rounding
        // does not build up. Step 4 of a second 16-step pattern lands at 20 * 0.125 = 2.5 seconds.
        MixInto(mix, scaled, static_cast<size_t>(std::llround((first + hit.step) * stepSeconds * kSampleRate)), true);
      }
      first += played.steps;
    }
    Master(mix, loudness, kCeiling);
    return mix;
  }

 private:
  void AddInstrument(std::string_view line) {
    const size_t equals = line.find('=');
    const std::vector<std::string_view> head = Words(line.substr(0, equals));
    // This check must stay ahead of the split below: with no "=", equals + 1 would wrap to 0 and
    // the whole line would be read as layers.
    if (equals == line.npos || head.size() != 2) throw Bad("write \"instrument NAME = layer ; layer ...\"");
    Instrument instrument{std::string(head[1])};
    for (std::string_view layer : Split(line.substr(equals + 1), ';')) instrument.layers.push_back(ParseLayer(layer));
    instruments.push_back(std::move(instrument));
  }

  // Returns an index, which stays valid as instruments grow. If two share a name, the first is
  // found.
  int FindInstrument(std::string_view name) const {
    for (size_t i = 0; i < instruments.size(); ++i) {
      if (instruments[i].name == name) return static_cast<int>(i);
    }
    throw Bad(fmt::format("no instrument \"{}\"", name));
  }

  /// "kick x...o... x..." hits on each "x" (loud) and "o" (soft); "bass A1 - . C2+E2" plays notes, holds on "-"
  /// and rests on ".".
  void PatternLine(const std::vector<std::string_view>& words) {
    // Guarantees at least one step per line, which EndPattern relies on when it divides by the
    // line's size.
    if (words.size() < 2) throw Bad("a pattern line names an instrument and its steps");
    const int instrument = FindInstrument(words[0]);
    Steps line;
    std::string hits;
    for (size_t i = 1; i < words.size(); ++i) hits += words[i];
    // The words are joined first, so spaces may group the hits: "x... o..." is eight steps. A line
    // of rests alone also lands here and gives the same empty steps as the note branch.
    if (hits.find_first_not_of("xo.") == hits.npos) {
      for (char step : hits) {
        line.push_back({});
        // Hits are played as a one-step note at 440, which is what "x" multiples in the instrument
        // then refer to.
        if (step != '.') line.back().push_back({0, instrument, {440, 1}, step == 'x' ? 1.f : 0.5f});
      }
    } else {
      for (size_t i = 1; i < words.size(); ++i) {
        line.push_back({});
        if (words[i] == "-") {
          // A hold lengthens the notes of the last step that played.
          for (size_t back = line.size() - 1; back-- > 0;) {
            if (!line[back].empty()) {
              for (Hit& hit : line[back]) hit.note.held += 1;
              break;
            }
          }
        } else if (words[i] != ".") {
          // Notes joined by "+" share one step, and a later hold lengthens all of them.
          for (std::string_view name : Split(words[i], '+')) {
            line.back().push_back({0, instrument, {NoteFrequency(name), 1}, 1});
          }
        }
      }
    }
    lines.push_back(std::move(line));
  }

  // The longest line sets the pattern's length and shorter ones repeat to fill it: 4 steps play
  // four times in 16, while 12 in 16 is refused.
  void EndPattern() {
    size_t steps = 0;
    for (const Steps& line : lines) steps = std::max(steps, line.size());
    for (const Steps& line : lines) {
      if (steps % line.size() != 0) {
        throw Bad(
            fmt::format("pattern \"{}\": a line of {} steps does not divide {}", patternName, line.size(), steps));
      }
      for (size_t step = 0; step < steps; ++step) {
        // Taken by value, since a repeated line places the same hit at several steps.
        for (Hit hit : line[step % line.size()]) {
          hit.step = static_cast<int>(step);
          pattern->hits.push_back(hit);
        }
      }
    }
    pattern->steps = static_cast<int>(steps);
    patterns[patternName] = std::move(*pattern);
    // Moving the value out leaves the optional engaged, so without the reset Line would go on
    // reading pattern lines. Clearing the lines keeps them out of the next pattern.
    pattern.reset();
    lines.clear();
  }

  std::string where;
  float tempo = 120;
  float stepsPerBeat = 4;
  float loudness = kMusicLoudness;
  std::vector<Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  std::vector<std::string> order;
  // Holds a value only between "pattern" and "end".
  std::optional<Pattern> pattern;
  std::string patternName;
  // Lines of the open pattern, kept apart until "end" because their common length is not known
  // before.
  std::vector<Steps> lines;
};

}  // namespace

Samples RenderMusic(std::string_view text, std::string_view where) {
  MusicReader reader(where);
  ForEachLine(text, where, [&](std::string_view line) { reader.Line(line); });
  // Checks that need the whole text, such as an unclosed pattern or nothing played, happen here,
  // so their errors carry no line number.
  return reader.Render();
}

}  // namespace zenth::bake::sound
