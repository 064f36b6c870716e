#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "nlohmann/json.hpp"
#include "tools/sfxgen/Loudness.h"

namespace {

// Every clip the designer's file names for the effects and the music.
std::vector<std::string> NamedClips() {
  std::ifstream file(ZENTRAVIA_SOURCE_DIR "/assets/templates.json");
  const auto templates = nlohmann::json::parse(file);
  std::vector<std::string> clips;
  for (const auto& [key, value] : templates.at("LevelAudio").items()) {
    if (value.is_string()) clips.push_back(value.get<std::string>());
    for (const auto& clip : value.is_array() ? value : nlohmann::json::array()) clips.push_back(clip.get<std::string>());
  }
  for (const auto& track : templates.at("Music").at("tracks")) clips.push_back(track.get<std::string>());
  return clips;
}

struct Wav {
  int rate = 0;
  std::vector<float> samples;
};

// The file as the mixer will read it: 16-bit mono, as the generator writes.
bool Read(const std::string& path, Wav& wav, std::string& problem) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &length)) {
    problem = SDL_GetError();
    return false;
  }
  const bool ours = format.format == AUDIO_S16LSB && format.channels == 1;
  if (ours) {
    wav.rate = format.freq;
    const auto* pcm = reinterpret_cast<const Sint16*>(bytes);
    for (Uint32 i = 0; i < length / 2; ++i) wav.samples.push_back(static_cast<float>(pcm[i]) / 32768.0f);
  } else {
    problem = "not 16-bit mono";
  }
  SDL_FreeWAV(bytes);
  return ours;
}

// Each effect and track the game plays was synthesised by the build, and they
// all sit at one loudness: none drowns the rest, none clips, none is lost.
TEST(GeneratedSounds, EveryNamedClipExistsAndSitsAtTheCommonLoudness) {
  engine::Resources resources(ZENTRAVIA_SOURCE_DIR "/assets");
  resources.AddRoot(ZENTRAVIA_GENERATED_ASSETS_DIR);
  const std::vector<std::string> clips = NamedClips();
  ASSERT_GE(clips.size(), 14u + 3u) << "a clip for each kind of sound and three tracks at least";
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    const std::string path = resources.FullPath(clip + ".wav");
    ASSERT_FALSE(path.empty()) << "the build made no such file";
    Wav wav;
    std::string problem;
    ASSERT_TRUE(Read(path, wav, problem)) << problem;
    const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
    if (clip.rfind("Music/", 0) == 0)
      EXPECT_GT(seconds, 30.0) << "a track, not a jingle";
    else
      EXPECT_LT(seconds, 3.0) << "an effect, not a track";

    const loudness::Levels levels = loudness::Measure(wav.samples, wav.rate);
    EXPECT_LE(levels.peakDb, loudness::kCeilingDb + 0.05) << "no piece clips";
    EXPECT_LE(levels.lufs, loudness::kTargetLufs + 0.5);
    // Only the ceiling may hold a piece under the target, and then its peak is at the ceiling.
    if (levels.lufs < loudness::kTargetLufs - 0.5) EXPECT_GT(levels.peakDb, loudness::kCeilingDb - 0.2) << levels.lufs;
  }
}

// The meter against what any meter of its kind says: a full-scale 1 kHz sine
// reads -3 LUFS, a sine ten times smaller reads 20 LU less, silence reads
// nothing, and a click's tail does not water down its loudness.
TEST(GeneratedSounds, TheMeterReadsKnownSignalsAsItsKindDoes) {
  const int rate = 44100;
  const auto sine = [](double amplitude, double seconds, double hz, int rate = 44100) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * i / rate));
    return s;
  };
  EXPECT_NEAR(loudness::Measure(sine(1.0, 2.0, 1000), rate).lufs, -3.01, 0.1);
  EXPECT_NEAR(loudness::Measure(sine(1.0, 2.0, 1000, 22050), 22050).lufs, -3.01, 0.1) << "at the music's rate too";
  EXPECT_NEAR(loudness::Measure(sine(0.1, 2.0, 1000), rate).lufs, -23.01, 0.1);
  EXPECT_NEAR(loudness::Measure(sine(1.0, 0.0, 1000), rate).lufs, -180.0, 0.1);
  EXPECT_LT(loudness::Measure(sine(1.0, 2.0, 20), rate).lufs, -13.0) << "rumble weighs less than a tone of its size";

  std::vector<float> click = sine(0.5, 0.1, 1000), tailed = click;
  tailed.resize(static_cast<size_t>(rate * 1.1), 0.0f);
  EXPECT_NEAR(loudness::Measure(tailed, rate).lufs, loudness::Measure(click, rate).lufs, 0.01);
  EXPECT_NEAR(loudness::Measure(click, rate).peakDb, -6.02, 0.05);
  // The gain lifts a quiet piece to the target, and a spiky one only to the ceiling.
  EXPECT_NEAR(loudness::LevellingGain({-15.0, -30.0}), loudness::FromDb(10.0), 1e-9);
  EXPECT_NEAR(loudness::LevellingGain({-3.0, -30.0}), loudness::FromDb(2.0), 1e-9);
  EXPECT_EQ(loudness::LevellingGain({-180.0, -180.0}), 1.0) << "silence stays silence";
}

}  // namespace
