#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// What only the program can provide. The game talks to these; the program gives
// the real ones and the tests give fakes that record every call.

class IAudioOut {
 public:
  virtual ~IAudioOut() = default;
  // `clip` is a resource path under assets/ without extension ("Sounds/click").
  virtual void PlaySound(const std::string& clip, float volume) = 0;
  virtual void PlayMusic(const std::string& clip, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsMusicPlaying() const = 0;
  // Effects sound on voices the game numbers, one clip at a time each: a new clip
  // on a voice replaces the old. An output that cannot tell whether a voice still
  // sounds answers no, so the game never piles up voices for it.
  virtual void PlaySoundOn(uint64_t voice, const std::string& clip, float volume) { PlaySound(clip, volume); }
  virtual bool IsVoicePlaying(uint64_t voice) const { return false; }
};

struct HttpResult {
  HttpResult() = default;
  HttpResult(bool ok, long status, std::string body, std::string error, std::string contentType = {})
      : ok(ok), status(status), body(std::move(body)), error(std::move(error)), contentType(std::move(contentType)) {}
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
  std::string contentType;  // as the server named it; empty when it sent none
};

class IHttp {
 public:
  virtual ~IHttp() = default;
  // The callback runs later on the main thread, from Runtime::Step.
  virtual void Get(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
  // Hands finished requests to their callbacks; called once per frame.
  virtual void Poll() {}
};

class IBrowser {
 public:
  virtual ~IBrowser() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

struct CalendarDate {
  int year = 2026, month = 1, day = 1;
};

class IDevice {
 public:
  virtual ~IDevice() = default;
  // The platform's system-language number: 10 English, 30 Russian, 38 Ukrainian, 3 Belarusian…
  virtual int SystemLanguage() const = 0;
  virtual CalendarDate Today() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual bool HasCamera() const { return true; }
  virtual std::string Version() const = 0;
  virtual void Quit() = 0;
};

class IGameService {
 public:
  virtual ~IGameService() = default;
  virtual void ReportAchievement(const std::string& id) = 0;
  virtual void ReportScore(const std::string& leaderboard, long score) = 0;
  // Signs the player in; `done` hears whether it worked. A platform with no
  // service to sign in to says it did not.
  virtual void SignIn(std::function<void(bool signedIn)> done) { done(false); }
};

class IAdverts {
 public:
  virtual ~IAdverts() = default;
  virtual bool IsRewardedReady() const = 0;
  // `rewarded` runs when the player has watched the advert to the end.
  virtual void ShowRewarded(std::function<void(bool rewarded)> done) = 0;
};

struct Platform {
  IAudioOut* audio = nullptr;
  IHttp* http = nullptr;
  IBrowser* browser = nullptr;
  IDevice* device = nullptr;
  IGameService* gameService = nullptr;
  IAdverts* adverts = nullptr;
};

}  // namespace engine
