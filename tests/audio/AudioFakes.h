#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/TestRuntime.h"

namespace audio_tests {

// An audio out that knows which voices still sound, until the test lets them finish.
struct VoiceAudio : testing_support::FakeAudio {
  struct Played {
    uint64_t voice;
    std::string clip;
    float volume;
  };
  std::vector<Played> played;
  std::set<uint64_t> sounding;
  void PlaySoundOn(uint64_t voice, const std::string& clip, float volume) override {
    played.push_back({voice, clip, volume});
    sounding.insert(voice);
  }
  bool IsVoicePlaying(uint64_t voice) const override { return sounding.count(voice) > 0; }
  void FinishAll() { sounding.clear(); }
};

// A runtime whose audio out tells voices apart, with an empty scene to put players in.
struct AudioRuntime {
  explicit AudioRuntime(engine::PrefMap prefs = {}) : t(7, std::move(prefs)) {
    t.runtime.platform.audio = &audio;
    t.Empty("first");
  }
  engine::Runtime& runtime() { return t.runtime; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) t.runtime.Step(1.0 / 30.0);
  }
  VoiceAudio audio;
  testing_support::TestRuntime t;
};

}  // namespace audio_tests
