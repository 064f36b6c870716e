/*
 * Stands in for the sound, network, browser, device, game service and advert interfaces that the
 * engine reaches through its Platform. FakePlatform owns one fake of each kind, and Get hands out
 * pointers to them. Requests are answered at once and without any outside effect, and tests read
 * the recorded calls or change the public fields to steer the answers.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace testing_support {

// Platform fakes that remember every call, so tests can read what the game asked for.
struct FakeAudio : engine::IAudioOut {
  // Stops are recorded in the music list too, as "<stop>", so the order of starts and stops can be
  // checked.
  std::vector<std::string> sounds, music;
  void PlaySound(const std::string& clip, float) override { sounds.push_back(clip); }
  void PlayMusic(const std::string& clip, float, bool) override {
    music.push_back(clip);
    musicPlaying = true;
  }
  void StopMusic() override {
    music.push_back("<stop>");
    musicPlaying = false;
  }
  void SetMusicVolume(float) override {}
  // A clip never ends by itself here: the flag stays true until StopMusic.
  bool musicPlaying = false;
  bool IsMusicPlaying() const override { return musicPlaying; }
};

struct FakeHttp : engine::IHttp {
  std::vector<std::string> requests;
  void Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override {
    requests.push_back(url);
    // The callback runs before Get returns, so calling code sees the failed answer while still
    // inside its own request.
    done({false, 0, "", "offline"});
  }
};

struct FakeBrowser : engine::IBrowser {
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

struct FakeDevice : engine::IDevice {
  int language = 10;
  // A fixed day keeps results independent of the machine's clock.
  engine::CalendarDate today{2024, 6, 1};
  int width = 1920, height = 1080;
  bool camera = true;
  bool quitRequested = false;
  int SystemLanguage() const override { return language; }
  engine::CalendarDate Today() const override { return today; }
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  bool HasCamera() const override { return camera; }
  std::string Version() const override { return "test"; }
  void Quit() override { quitRequested = true; }
};

struct FakeGameService : engine::IGameService {
  std::vector<std::string> achievements;
  std::vector<std::pair<std::string, long>> scores;
  void ReportAchievement(const std::string& id) override { achievements.push_back(id); }
  void ReportScore(const std::string& board, long score) override { scores.emplace_back(board, score); }
};

struct FakeAdverts : engine::IAdverts {
  bool ready = true;
  int shown = 0;
  bool IsRewardedReady() const override { return ready; }
  // Does not look at `ready`; each call is counted and answered with true before it returns.
  void ShowRewarded(std::function<void(bool)> done) override {
    ++shown;
    done(true);
  }
};

struct FakePlatform {
  FakeAudio audio;
  FakeHttp http;
  FakeBrowser browser;
  FakeDevice device;
  FakeGameService gameService;
  FakeAdverts adverts;
  // The pointers refer to this object's members, so it must outlive the runtime that uses them and
  // must not be moved meanwhile.
  engine::Platform Get() { return {&audio, &http, &browser, &device, &gameService, &adverts}; }
};

}  // namespace testing_support
