/*
 * Plays generated tones through the audio layer and checks what it reports: how often an id is
 * playing, what was lost, the volumes, the pauses and the current music. The files are written
 * once for the whole suite; a test then opens the device with the driver it names, and it is
 * closed when the test ends. The tests use SDL's dummy driver, which needs no sound hardware, but
 * for one that names a driver that does not exist.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <SDL.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "tools/bake/steps/sound/kit/synth.h"

namespace zenth {
namespace {

/// A folder of short tones mounted as assets, and a device chosen by the driver's name.
class AudioTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = std::filesystem::temp_directory_path() / fmt::format("zenth-audio-{}", getpid());
    // The pieces are shorter than the waits below, so that they show they loop.
    for (auto [name, seconds] :
         {std::pair{"Audio/Sound/beep.wav", 2.f}, {"Audio/Music/calm.wav", 0.3f}, {"Audio/Music/storm.wav", 0.3f}}) {
      bake::sound::Samples tone(static_cast<size_t>(bake::sound::kSampleRate * seconds));
      for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(float(i) * 0.05f);
      WriteFileSafely(folder / name, bake::sound::EncodeWav(tone));
    }
    Assets::Mount(folder);
  }
  static void TearDownTestSuite() {
    Assets::Unmount(folder);
    std::filesystem::remove_all(folder);
  }

  void Start(const char* driver) {
    // SDL reads the variable when its audio starts, so the device is closed first and opened after
    // the change.
    Audio::Close();
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::Open();
  }
  void TearDown() override {
    Audio::Close();
    unsetenv("SDL_AUDIODRIVER");
  }

  static inline Path folder;
};

TEST_F(AudioTest, SoundsAreCountedByIdAndStopTogether) {
  Start("dummy");
  ASSERT_FALSE(Audio::IsSilent());
  EXPECT_TRUE(Audio::PlaySound("beep"));
  EXPECT_TRUE(Audio::PlaySound("beep", 0.5f));
  // The tone lasts 2 s, so both copies are still playing.
  EXPECT_EQ(Audio::PlayingCount("beep"), 2);
  EXPECT_EQ(Audio::PlayingCount("calm"), 0);
  Audio::StopSound("beep");
  EXPECT_EQ(Audio::PlayingCount("beep"), 0);

  // More at once than the first set of channels holds.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(Audio::PlaySound("beep"));
  EXPECT_EQ(Audio::PlayingCount("beep"), 40);
  // The channels grow to a bound, beside the two kept for music; one more effect is lost, and counted.
  while (Audio::PlaySound("beep")) ASSERT_LE(Audio::PlayingCount("beep"), 254);
  EXPECT_EQ(Audio::PlayingCount("beep"), 254);
  EXPECT_EQ(Audio::LostCount(), 1);
  Audio::StopAll();
  EXPECT_EQ(Audio::PlayingCount("beep"), 0);
  EXPECT_TRUE(Audio::PlaySound("beep"));
}

TEST_F(AudioTest, AMissingIdIsReportedOnce) {
  // Has answers here before a device is opened. The category matters: beep lies in Sound and not
  // in Music.
  EXPECT_TRUE(Audio::Has(AudioCategory::Sound, "beep"));
  EXPECT_FALSE(Audio::Has(AudioCategory::Music, "beep"));
  Start("dummy");
  EXPECT_FALSE(Audio::PlaySound("nothing"));
  EXPECT_FALSE(Audio::PlaySound("nothing"));
  EXPECT_EQ(Audio::LostCount(), 2);
  Audio::PlayMusic("nothing");
  Audio::PlayMusic("nothing");
  // Four failed calls give two faults, one for the sound and one for the music, although both lost
  // sounds were counted.
  const std::vector<std::string> faults = Log::TakeFaults();
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("Audio/Sound/"), std::string::npos);
  EXPECT_NE(faults[1].find("Audio/Music/"), std::string::npos);
  EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioTest, CategoriesHaveTheirOwnVolumeAndPause) {
  Start("dummy");
  Audio::SetVolume(AudioCategory::Sound, 0.001f);
  Audio::SetVolume(AudioCategory::Music, 100);
  EXPECT_FLOAT_EQ(Audio::Volume(AudioCategory::Sound), 0.001f);
  // 100 is held to the upper bound of 1, while the 0.001 above is kept and not rounded to 0.
  EXPECT_FLOAT_EQ(Audio::Volume(AudioCategory::Music), 1);

  Audio::PlayMusic("calm", 1, 0);
  Audio::Pause(AudioCategory::Sound);
  EXPECT_TRUE(Audio::IsPaused(AudioCategory::Sound));
  EXPECT_FALSE(Audio::IsPaused(AudioCategory::Music));
  // An effect asked for during a pause is refused; music is held instead, as the next test shows.
  EXPECT_FALSE(Audio::PlaySound("beep"));
  EXPECT_EQ(Audio::PlayingCount("calm"), 1);
  Audio::Resume(AudioCategory::Sound);
  EXPECT_TRUE(Audio::PlaySound("beep"));
}

TEST_F(AudioTest, MusicLoopsOnAndCrossFades) {
  Start("dummy");
  Runtime runtime;
  Audio::PlayMusic("calm", 1, 0);
  runtime.ReplaceScene(std::make_unique<Scene>("Next"));
  runtime.Frame(0.1);
  Audio::PlayMusic("calm");  // the piece already playing goes on
  EXPECT_EQ(Audio::PlayingCount("calm"), 1);
  EXPECT_EQ(Audio::CurrentMusic(), "calm");

  Audio::PlayMusic("storm", 1, 0.5f);
  EXPECT_EQ(Audio::CurrentMusic(), "storm");
  EXPECT_EQ(Audio::PlayingCount("storm"), 1);
  EXPECT_EQ(Audio::PlayingCount("calm"), 1);  // fading out
  // Longer than the 0.5 s fade and than the 0.3 s tones: calm must be gone, while storm is still
  // playing because it loops.
  SDL_Delay(800);
  EXPECT_EQ(Audio::PlayingCount("calm"), 0);
  EXPECT_EQ(Audio::PlayingCount("storm"), 1);

  Audio::Pause(AudioCategory::Music);
  Audio::PlayMusic("calm", 1, 0);
  EXPECT_EQ(Audio::PlayingCount("calm"), 1);  // held paused, not dropped
  Audio::StopMusic();
  EXPECT_EQ(Audio::PlayingCount("calm") + Audio::PlayingCount("storm"), 0);
  EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent) {
  int warnings = 0;
  // Set before Start, to hear the warning of the failed opening. It refers to a local variable, so
  // it is removed before the test returns.
  Log::SetListener([&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
  Start("no-such-driver");
  EXPECT_TRUE(Audio::IsSilent());
  // Silent play reports success but counts nothing as playing; the current music, volumes and
  // pauses are still kept.
  EXPECT_TRUE(Audio::PlaySound("beep"));
  EXPECT_EQ(Audio::PlayingCount("beep"), 0);
  Audio::PlayMusic("storm");
  EXPECT_EQ(Audio::CurrentMusic(), "storm");
  Audio::SetVolume(AudioCategory::Music, 0.25f);
  EXPECT_FLOAT_EQ(Audio::Volume(AudioCategory::Music), 0.25f);
  Audio::Pause(AudioCategory::Sound);
  EXPECT_FALSE(Audio::PlaySound("beep"));
  Audio::StopAll();
  Log::SetListener({});
  // The failed opening warns once, and the calls after it add no warning.
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace zenth
