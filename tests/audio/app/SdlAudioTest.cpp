/*
 * Tests the real SDL mixer output: voices, missing and broken clips, volumes, the music fade,
 * stored settings and a machine without sound. Most tests use a fixture that opens the device on
 * SDL's dummy driver, so no hardware is needed, yet clips end in real time and the tests poll for
 * that. Results are read from two sides, the audio object's own answers and the mixer's global
 * state through SDL_mixer calls. That state and the driver variable belong to the whole process,
 * so the order of opening and closing matters.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/Audio.h"
#include "app/SettingsWatch.h"
#include "app/Ui.h"
#include "engine/Resources.h"
#include "support/EnvironmentVariable.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace {

using app::SdlAudio;
using testing_support::EnvironmentVariable;
using testing_support::LogCapture;

// The packaged assets and the sounds the build synthesised.
engine::Resources GameResources() {
  engine::Resources resources(ZENTRAVIA_SOURCE_DIR "/assets");
  resources.AddRoot(ZENTRAVIA_GENERATED_ASSETS_DIR);
  return resources;
}

// The mixer plays on its own thread in real time; a test that waits longer than
// this for a clip to end has failed anyway.
template <class Done>
bool WaitUntil(Done done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    // The condition is tested before the deadline, so something already finished returns at once
    // without a sleep.
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Counts lines that hold the text, so a line holding it twice still counts once.
int Warnings(const LogCapture& log, const std::string& text) {
  return static_cast<int>(
      std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Sound through the dummy driver, which mixes in real time and throws the result away.
struct DummyDevice : ::testing::Test {
  // The order of these members matters. The driver must be chosen and the log listening before the
  // audio opens, and as members are destroyed in reverse, the audio closes while its resources and
  // the driver setting still exist.
  EnvironmentVariable driver{"SDL_AUDIODRIVER", "dummy"};
  engine::Resources resources = GameResources();
  LogCapture log;
  SdlAudio audio{resources};
};

TEST_F(DummyDevice, AVoiceSoundsOneClipAtATimeAndTheMixerGrowsOnlyForNewVoices) {
  ASSERT_TRUE(audio.IsOpen());
  EXPECT_TRUE(log.Contains("Sound plays through the dummy driver"));

  audio.PlaySoundOn(1, "Sounds/explosion", 1.0f);
  audio.PlaySoundOn(2, "Sounds/attack", 1.0f);
  EXPECT_TRUE(audio.IsVoicePlaying(1));
  EXPECT_TRUE(audio.IsVoicePlaying(2));
  EXPECT_FALSE(audio.IsVoicePlaying(3)) << "a voice that never played is idle";
  // An argument of -1 only reports the number of channels. Two voices have played, so there are
  // two; asking about voice 3 added none.
  EXPECT_EQ(Mix_AllocateChannels(-1), 2);
  // Channel 0 went to voice 1, the first to play. The chunk is kept only to compare addresses and
  // is not read later.
  Mix_Chunk* explosion = Mix_GetChunk(0);

  // A click on the explosion's voice takes its place; nothing piles up.
  audio.PlaySoundOn(1, "Sounds/click_tiny", 1.0f);
  EXPECT_EQ(Mix_AllocateChannels(-1), 2);
  EXPECT_NE(Mix_GetChunk(0), explosion) << "the explosion gave way";
  ASSERT_TRUE(WaitUntil([&] { return !audio.IsVoicePlaying(1); })) << "a 40 ms click ends";
  EXPECT_TRUE(audio.IsVoicePlaying(2)) << "the other voice plays on (0.6 s)";
  ASSERT_TRUE(WaitUntil([&] { return !audio.IsVoicePlaying(2); }));
}

TEST_F(DummyDevice, AMissingClipIsSilentAndLoggedOnce) {
  // Three tries against one expected log line show that the failure is remembered for the clip.
  for (int i = 0; i < 3; ++i) audio.PlaySoundOn(1, "Sounds/no_such_sound", 1.0f);
  EXPECT_FALSE(audio.IsVoicePlaying(1));
  EXPECT_EQ(Warnings(log, "Sound Sounds/no_such_sound is missing"), 1);
  audio.PlayMusic("Music/Music/no_such_track", 1.0f, false);
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(BrokenClips, AnUnreadableFileIsSilentLoggedOnceAndLeftInPlace) {
  EnvironmentVariable driver{"SDL_AUDIODRIVER", "dummy"};
  testing_support::TempFolder folder("broken-clips");
  std::filesystem::create_directories(folder.path / "Sounds");
  std::filesystem::create_directories(folder.path / "Music" / "Music");
  // The length of 12 is given because the header holds zero bytes: a plain literal would end at
  // the first, after five characters. The file thus starts like a WAV but has no usable content.
  const std::string junk = std::string("RIFF\x10\0\0\0WAVE", 12) + "not a sound at all";
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
  // audio object looks for them.
  std::ofstream(folder.path / "Sounds" / "broken.wav", std::ios::binary) << junk;
  std::ofstream(folder.path / "Music" / "Music" / "broken.wav", std::ios::binary) << junk;
  engine::Resources resources(folder.path.string());
  LogCapture log;
  SdlAudio audio(resources);
  ASSERT_TRUE(audio.IsOpen());
  for (int i = 0; i < 3; ++i) {
    audio.PlaySoundOn(1, "Sounds/broken", 1.0f);
    audio.PlayMusic("Music/Music/broken", 1.0f, false);
  }
  EXPECT_FALSE(audio.IsVoicePlaying(1));
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(Warnings(log, "Sounds/broken.wav could not be loaded"), 1);
  EXPECT_EQ(Warnings(log, "Music/Music/broken.wav could not be loaded"), 1);
  EXPECT_EQ(testing_support::TempFolder::Read(folder.path / "Sounds" / "broken.wav"), junk) << "the file is left alone";
}

TEST_F(DummyDevice, TheVolumesReachTheMixer) {
  // Levels run from 0 to 128 and fractions are dropped. In the third row the effects master is 0.3
  // * 128 = 38.4, so 38; the music is 0.6 * 0.5 * 128 = 38.4, also 38; the clip is 0.25 * 128 =
  // 32.
  const struct {
    float sound, music, track, clip;
    int master, musicLevel, clipLevel;
  } cases[] = {
      {1.0f, 1.0f, 1.0f, 1.0f, 128, 128, 128},
      {0.5f, 0.25f, 1.0f, 0.5f, 64, 32, 64},
      {0.3f, 0.6f, 0.5f, 0.25f, 38, 38, 32},
      {0.0f, 0.0f, 1.0f, 1.0f, 0, 0, 128},
      {2.0f, -1.0f, 1.0f, 3.0f, 128, 0, 128},  // out of range is kept inside it
  };
  for (const auto& c : cases) {
    audio.SetMasters(c.sound, c.music);
    audio.PlayMusic("Music/Music/quiet_border", c.track, false);
    audio.PlaySoundOn(1, "Sounds/click", c.clip);
    // Passing -1 as the volume reads a level without changing it.
    EXPECT_EQ(Mix_MasterVolume(-1), c.master) << c.sound;
    EXPECT_EQ(Mix_VolumeMusic(-1), c.musicLevel) << c.music << " of " << c.track;
    // The clip's level sits on its own channel, apart from the effects master, so the fourth row
    // expects 128 here although the master is 0.
    EXPECT_EQ(Mix_Volume(0, -1), c.clipLevel) << c.clip;
  }
  // A track started after the player moved the slider keeps the player's volume.
  audio.SetMasters(1.0f, 0.5f);
  audio.PlayMusic("Music/Music/anthem_of_paperwork", 1.0f, false);
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

TEST_F(DummyDevice, StoppedMusicFadesOutInsteadOfBreakingOff) {
  audio.PlayMusic("Music/Music/cabinet_lullaby", 1.0f, false);
  ASSERT_TRUE(audio.IsMusicPlaying());
  const auto stopped = std::chrono::steady_clock::now();
  audio.StopMusic();
  // A fading track still counts as playing, so the test has to wait before it can see silence.
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  EXPECT_TRUE(audio.IsMusicPlaying()) << "still dying down";
  ASSERT_TRUE(WaitUntil([&] { return !audio.IsMusicPlaying(); }));
  EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(3)) << "far inside the 4.5 s a check takes";
  // Music turned on again starts at its full volume, not at the fade's end.
  audio.PlayMusic("Music/Music/cabinet_lullaby", 1.0f, false);
  EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
  EXPECT_TRUE(audio.IsMusicPlaying());
}

// The player's volume sliders, as stored, reach the mixer within a frame.
TEST_F(DummyDevice, TheSettingsVolumesAreAppliedAsTheyChange) {
  // The stored volumes are percentages: 30 gives 0.3 * 128 = 38.4, read back as 38, and 60 gives
  // 76.8, read back as 76.
  testing_support::TestRuntime t(7, {{"soundVolume", 30}, {"musicVolume", 60}});
  EnvironmentVariable video{"SDL_VIDEODRIVER", "dummy"};
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  // The software renderer draws into this surface in memory, so the test needs no window.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
  {
    // The inner block ends the life of the interface and the watch, which were given the renderer,
    // before the renderer is destroyed.
    app::Ui ui(nullptr, renderer, 1.0f);
    app::SettingsWatch watch(nullptr, renderer, 1.0f);
    audio.PlayMusic("Music/Music/quiet_border", 1.0f, false);
    watch.Apply(ui, &audio);
    EXPECT_EQ(Mix_MasterVolume(-1), 38);
    EXPECT_EQ(Mix_VolumeMusic(-1), 76);

    t.runtime.prefs.SetInt("musicVolume", 0);
    watch.Apply(ui, &audio);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "music at nought is silent";
    EXPECT_EQ(Mix_MasterVolume(-1), 38) << "and the effects are left as they were";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(picture);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A machine with no sound device: one line says so and everything else is silence.
TEST(NoSoundDevice, TheGamePlaysOnSilentlyAndSaysSoOnce) {
  EnvironmentVariable driver{"SDL_AUDIODRIVER", "no_such_driver"};
  engine::Resources resources = GameResources();
  // The capture starts before the audio opens, because the one expected line comes from that
  // failed opening.
  LogCapture log;
  {
    // The block closes the audio object before the checks, so the log count covers its destruction
    // too and SDL's audio state is read after it is gone.
    SdlAudio audio(resources);
    EXPECT_FALSE(audio.IsOpen());
    audio.SetMasters(0.5f, 0.5f);
    audio.PlaySoundOn(1, "Sounds/click", 1.0f);
    audio.PlaySound("Sounds/explosion", 1.0f);
    audio.PlayMusic("Music/Music/quiet_border", 1.0f, true);
    audio.SetMusicVolume(0.3f);
    EXPECT_FALSE(audio.IsVoicePlaying(1));
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.StopMusic();
  }
  ASSERT_EQ(log.lines.size(), 1u) << "one clear line, nothing about each sound";
  EXPECT_NE(log.lines[0].find("No sound device"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("plays silently"), std::string::npos) << log.lines[0];
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "nothing is left half open";
}

}  // namespace
