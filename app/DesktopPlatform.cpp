#include "app/DesktopPlatform.h"

#include <SDL.h>
#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/platform/BuildSettings.h"

extern char** environ;

namespace app {

// ---- Web ----

namespace {
constexpr size_t kMaxBody = 1 << 20;  // the two files are small; anything bigger is not ours

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  if (body->size() + size * count > kMaxBody) return 0;
  body->append(data, size * count);
  return size * count;
}

engine::HttpResult Fetch(const std::string& url) {
  engine::HttpResult result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "curl could not start";
    return result;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 15L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  curl_easy_cleanup(curl);
  result.ok = code == CURLE_OK && result.status >= 200 && result.status < 300;
  if (code != CURLE_OK) result.error = curl_easy_strerror(code);
  else if (!result.ok) result.error = "HTTP " + std::to_string(result.status);
  if (!result.ok) result.body.clear();
  return result;
}
}  // namespace

CurlHttp::CurlHttp() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  worker_ = std::thread([this] { Work(); });
}

CurlHttp::~CurlHttp() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  curl_global_cleanup();
}

void CurlHttp::Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({url, std::move(done), {}});
  }
  wake_.notify_one();
}

void CurlHttp::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (stopping_) return;
      job = std::move(pending_.front());
      pending_.pop_front();
    }
    job.result = Fetch(job.url);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
  }
}

void CurlHttp::Poll() {
  std::deque<Job> done;
  {
    std::lock_guard lock(mutex_);
    done.swap(finished_);
  }
  for (auto& job : done) {
    if (!job.result.ok) engine::Log::Warning("Download of " + job.url + " failed: " + job.result.error);
    job.done(job.result);
  }
}

void OfflineHttp::Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) {
  engine::Log::Info("Offline: " + url + " is not fetched");
  waiting_.push_back(std::move(done));
}

void OfflineHttp::Poll() {
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& done : waiting) done({false, 0, "", "offline"});
}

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
