/*
 * Desktop answers to what the engine asks of a platform: links, language and date, a timed
 * broadcast in place of adverts, and a log in place of a game service. A link has to pass the
 * address check and the headless check before a separate opener process is started. The broadcast
 * is on for as long as its callback is stored: ShowRewarded stores it and stops the game's clock,
 * and Close takes it out, restores the clock and reports whether enough real time went by.
 */
#include "app/DesktopPlatform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/platform/BuildSettings.h"

extern char** environ;

namespace app {

// ---- Browser ----

bool DesktopBrowser::Opens(const std::string& url) const { return enabled_ && game::BuildSettings::IsOutsideLink(url); }

void DesktopBrowser::OpenUrl(const std::string& url) {
  if (!game::BuildSettings::IsOutsideLink(url)) {
    engine::Log::Error("Not an https address, refused: " + url);
    return;
  }
  if (!Opens(url)) {
    engine::Log::Info("A headless run opens no browser; refused " + url);
    return;
  }
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    engine::Log::Warning("Could not open " + url + ": no xdg-open on this system");
    return;
  }
  // Reap the opener without waiting for the browser it starts.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

// ---- Device ----

int DesktopDevice::SystemLanguage() const {
  // The first variable that names a language decides: "de_DE.UTF-8" is cut to "de" and gives 15.
  // "C" and "POSIX" (cut to "PO") name none, so the search goes on.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !value[0]) continue;
    const std::string lang(value, value + std::min<size_t>(2, std::strlen(value)));
    if (lang == "ru") return 30;
    if (lang == "uk") return 38;
    if (lang == "be") return 3;
    if (lang == "de") return 15;
    if (lang == "fr") return 14;
    if (lang == "en") return 10;
    if (lang == "C" || lang == "PO") continue;
    return 42;  // a language the game does not know
  }
  return 10;
}

engine::CalendarDate DesktopDevice::Today() const {
  if (fixedDate_) return {2026, 1, 1};  // headless runs print the same bytes on any day
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// ---- Adverts ----

void StateTelevision::ShowRewarded(std::function<void(bool)> done) {
  if (!IsRewardedReady()) {
    engine::Log::Info("No broadcast can be shown now");
    done(false);
    return;
  }
  done_ = std::move(done);
  // SDL's ticks ignore the game's time scale, so Elapsed keeps counting while the game is held at
  // 0.
  startedAt_ = SDL_GetTicks64();
  programme = static_cast<int>(startedAt_ % 3);
  auto& time = engine::Runtime::Current().time;
  timeScaleBefore_ = time.timeScale;
  time.timeScale = 0;
}

double StateTelevision::Elapsed() const { return IsShowing() ? (SDL_GetTicks64() - startedAt_) / 1000.0 : 0.0; }

void StateTelevision::Close() {
  if (!IsShowing()) return;
  const bool watched = Elapsed() >= kDuration;
  // The callback is taken out and the time scale restored before it runs, so it may start another
  // broadcast, which then saves the right scale.
  auto done = std::move(done_);
  done_ = nullptr;
  engine::Runtime::Current().time.timeScale = timeScaleBefore_;
  done(watched);
}

// ---- Game service ----

void LoggingGameService::ReportAchievement(const std::string& id) { engine::Log::Info("Achievement: " + id); }

void LoggingGameService::ReportScore(const std::string& leaderboard, long score) {
  engine::Log::Info("Score on " + leaderboard + ": " + std::to_string(score));
}

}  // namespace app
