/*
 * Renders short scripts for effects and music in memory and measures the samples: peak, loudness,
 * length, first and last value. Db and LargestStep turn samples into figures that can be held
 * against limits. The last test applies the same measures to the content folder, found by relative
 * path, so it must run from the directory that holds that folder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "tools/bake/steps/sound/kit/score.h"

namespace zenth::bake::sound {
namespace {

float Db(float gain) { return 20 * std::log10(gain); }

// Gives the loop checks their yardstick: a jump across the seam passes if the piece makes one as
// large elsewhere. Fewer than two samples give 0.
float LargestStep(const Samples& samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

TEST(SynthTest, EffectsComeOutEquallyLoudAndUnclipped) {
  // The gains of 0.01 and 30 lie far apart, so both effects can meet kEffectLoudness only if the
  // renderer levels its result.
  const Samples quiet = RenderEffect("layer sine 880 | env 0.001 0.2 | gain 0.01", "quiet");
  const Samples hot = RenderEffect(
      "layer saw 110 | env 0.001 0.4 | drive 4 | gain 30\n"
      "layer noise | lowpass 3000->200 | env 0 0.3 | gain 20 | at 0.05",
      "hot");
  for (const Samples* samples : {&quiet, &hot}) {
    EXPECT_LT(Db(Peak(*samples)), kCeiling + 0.01f);
    EXPECT_NEAR(Loudness(*samples), kEffectLoudness, 1.5f);
    // A start or end away from zero would be heard as a click.
    EXPECT_LT(std::abs(samples->front()), 1e-3f);
    EXPECT_LT(std::abs(samples->back()), 1e-3f);
  }
  // The later layer makes the sound longer than its first.
  EXPECT_NEAR(hot.size(), 0.401 * kSampleRate, kSampleRate * 0.01);
}

TEST(SynthTest, MusicLoopsWithoutASeam) {
  // The pad rings on past the last step, so its tail has to come round to the start.
  const Samples music = RenderMusic(
      "tempo 120\nsteps 16\n"
      "instrument kick = sine 150->45 | env 0.002 0.3\n"
      "instrument pad = saw x1 | lowpass 900 | adsr 0.05 0.2 0.6 1.5 ; sine x0.5 | adsr 0.05 0.2 0.6 1.5\n"
      "pattern a\n kick x...o...\n pad . . . . . . . . . . . . A3+C4+E4 - - -\nend\n"
      "play a 2\n",
      "loop");
  // At 120 beats a minute a beat lasts 0.5 s, so a four-beat bar lasts 2 s and playing the pattern
  // twice gives 4 s. The pad's tail must not add to that.
  ASSERT_EQ(music.size(), 4u * kSampleRate);  // two bars at two seconds a bar
  EXPECT_LT(Db(Peak(music)), kCeiling + 0.01f);
  // The kick's envelope rises from zero, so a first sample clearly off zero has to come from the
  // pad's wrapped tail.
  EXPECT_GT(std::abs(music.front()), 1e-4f);
  EXPECT_LE(std::abs(music.back() - music.front()), LargestStep(music));
}

TEST(SynthTest, MistakesNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"layer sine 440 | env 0.01 0.1\nlayer sine 440 | wobble 3", "fx:2: unknown stage \"wobble\""},
      {"layer sine 440", "fx:1: a layer needs \"env\", \"adsr\" or \"len\" to end"},
      {"\n\nlayer hum 440 | len 1", "fx:3: unknown source"},
      {"layer sine Q4 | len 1", "fx:1: \"Q4\" is not a note"},
      {"layer sine 440 | env 0.01", "fx:1: \"env\" takes 2 values"},
  };
  // A case that doesn't throw is reported and the loop goes on. Only the start of the message is
  // compared, so more text may follow it.
  for (const auto& [text, message] : cases) {
    try {
      RenderEffect(text, "fx");
      ADD_FAILURE() << text;
    } catch (const ContentError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
    }
  }
  EXPECT_THROW(RenderMusic("instrument a = sine x1 | env 0 0.1\npattern p\n a A2 . .\n a x.\nend\nplay p", "m"),
               ContentError);
  EXPECT_THROW(RenderMusic("play nothing", "m"), ContentError);
}

TEST(SynthTest, WavReadsBackAndNotesAreTuned) {
  const Samples samples = {0, 0.5f, -0.5f, 1, -1, 0.25f};
  const Samples back = DecodeWav(EncodeWav(samples));
  ASSERT_EQ(back.size(), samples.size());
  // The samples pass through 16 bits, so an error of one step is allowed.
  for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(back[i], samples[i], 1.f / 32767);
  // 44 bytes of header and 2 for each sample: 56 for these six.
  EXPECT_EQ(EncodeWav(samples).size(), 44 + 2 * samples.size());
  EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440);
  // C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.63.
  EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(NoteFrequency("A#2"), NoteFrequency("Bb2"), 1e-3f);
  EXPECT_NEAR(NoteFrequency("A1"), 55, 1e-3f);
}

TEST(SynthTest, TheGamesSoundsMeetTheirMarks) {
  const std::vector<Path> effects = FilesBelow("content/sound/Sound", ".sound");
  const std::vector<Path> pieces = FilesBelow("content/sound/Music", ".music");
  ASSERT_FALSE(effects.empty());
  ASSERT_EQ(pieces.size(), 2u);
  for (const Path& file : effects) {
    const Samples samples = RenderEffect(ReadFile(file).value(), file.string());
    EXPECT_LT(Db(Peak(samples)), kCeiling + 0.01f) << file;
    // Shorter than the window of the measure, a tick measures quieter than it sounds.
    if (samples.size() > kSampleRate / 10) {
      EXPECT_NEAR(Loudness(samples), kEffectLoudness, 1) << file;
    }
  }
  for (const Path& file : pieces) {
    const Samples samples = RenderMusic(ReadFile(file).value(), file.string());
    EXPECT_GE(samples.size(), 60u * kSampleRate) << file;
    EXPECT_LT(Db(Peak(samples)), kCeiling + 0.01f) << file;
    EXPECT_NEAR(Loudness(samples), kMusicLoudness, 1) << file;
    EXPECT_LE(std::abs(samples.back() - samples.front()), LargestStep(samples)) << file;
  }
}

}  // namespace
}  // namespace zenth::bake::sound
