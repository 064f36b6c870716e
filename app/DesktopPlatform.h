#pragma once
#include <map>
#include <set>

#include "app/Audio.h"
#include "app/Http.h"
#include "engine/Platform.h"
#include "engine/Resources.h"

namespace app {

// Opens web addresses with the desktop's own opener (never through a shell).
class DesktopBrowser : public engine::IBrowser {
 public:
  explicit DesktopBrowser(bool enabled) : enabled_(enabled) {}
  void OpenUrl(const std::string& url) override;
  // Only https addresses go out, and nothing at all from a headless run.
  bool Opens(const std::string& url) const;

 private:
  bool enabled_;
};

class DesktopDevice : public engine::IDevice {
 public:
  explicit DesktopDevice(bool fixedDate) : fixedDate_(fixedDate) {}
  int SystemLanguage() const override;
  engine::CalendarDate Today() const override;
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  std::string Version() const override { return "0.1.0"; }
  void Quit() override { quitRequested = true; }

  int width = 1280, height = 720;
  bool quitRequested = false;

 private:
  bool fixedDate_;
};

// There is no game service on the desktop: nothing to sign in to (it says so to
// every attempt), and the game keeps its achievements and reigns itself; what
// would go to a service goes to the log.
class LoggingGameService : public engine::IGameService {
 public:
  void ReportAchievement(const std::string& id) override;
  void ReportScore(const std::string& leaderboard, long score) override;
};

// The desktop has no advert network. Its "rewarded advert" is a short broadcast
// of state television that the player sits through for the reward; headless
// runs have none at all.
class StateTelevision : public engine::IAdverts {
 public:
  explicit StateTelevision(bool available) : available_(available) {}
  static constexpr double kDuration = 6.0;  // seconds of real time before it can be closed

  bool IsRewardedReady() const override { return available_ && !IsShowing(); }
  void ShowRewarded(std::function<void(bool)> done) override;
  bool IsShowing() const { return static_cast<bool>(done_); }
  // Real seconds since the broadcast began.
  double Elapsed() const;
  // Closes the broadcast: rewarded only when it was watched to the end.
  void Close();
  int programme = 0;  // which of the broadcasts is on

 private:
  bool available_;
  std::function<void(bool)> done_;
  unsigned long long startedAt_ = 0;
  double timeScaleBefore_ = 1;  // the broadcast holds the game, as a phone's advert does
};

}  // namespace app
