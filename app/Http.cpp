/*
 * Fetches web addresses on a worker thread through curl's multi interface and hands the answers
 * back on the thread that calls Poll. Get files the callback under a number and queues the
 * address, the worker runs the transfers side by side and lists their results, and Poll matches
 * results to callbacks by number. The callbacks are kept outside the lock, so Get and Poll belong
 * on the same thread. The offline client fetches nothing and fails each request at the next Poll.
 */
#include "app/Http.h"

#include <curl/curl.h>

#include <deque>
#include <mutex>

#include "engine/Log.h"

namespace app {

namespace {

// One transfer as the worker sees it: an address and what has come back so far.
struct Transfer {
  uint64_t id = 0;
  std::string body;
  std::size_t maxBody = 0;
  bool tooBig = false;
  char error[CURL_ERROR_SIZE] = {};
};

// Curl calls this for each piece of a body as it arrives. The limit is tested before the piece is
// added: with a maxBody of 1000 and 900 bytes held, a piece of 200 is refused and the transfer
// marked too big.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  if (transfer->body.size() + size * count > transfer->maxBody) {
    transfer->tooBig = true;
    return 0;  // anything but the full count stops the transfer
  }
  transfer->body.append(data, size * count);
  return size * count;
}

}  // namespace

// What both threads reach. The mutex guards the two queues and the stopping flag; multi is set
// before the worker starts and not reassigned, so it is read without the lock.
struct CurlHttp::Shared {
  struct Job {
    uint64_t id;
    std::string url;
  };
  struct Answer {
    uint64_t id;
    engine::HttpResult result;
  };
  std::mutex mutex;
  std::deque<Job> queued;
  std::deque<Answer> finished;
  bool stopping = false;
  CURLM* multi = nullptr;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(std::move(limits)), shared_(std::make_unique<Shared>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  shared_->multi = curl_multi_init();
  if (!shared_->multi) {
    engine::Log::Error("The web client could not start; nothing will be downloaded");
    return;
  }
  worker_ = std::thread([this] { Work(); });
}

CurlHttp::~CurlHttp() {
  // The order matters: flag, wake, join, and only then the cleanup, which would otherwise free the
  // handle while the worker still uses it. Callbacks still waiting are dropped without being
  // called.
  if (shared_->multi) {
    {
      std::lock_guard lock(shared_->mutex);
      shared_->stopping = true;
    }
    // The worker sleeps in curl's poll; this wakes it at once, however slow the server.
    curl_multi_wakeup(shared_->multi);
    worker_.join();
    curl_multi_cleanup(shared_->multi);
  }
  curl_global_cleanup();
}

void CurlHttp::Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) {
  const uint64_t id = nextId_++;
  waiting_.emplace(id, std::move(done));
  {
    std::lock_guard lock(shared_->mutex);
    // Even without a client the failure goes through the finished list, so the caller hears of it
    // from Poll and not from inside Get.
    if (shared_->multi)
      shared_->queued.push_back({id, url});
    else
      shared_->finished.push_back({id, {false, 0, "", "the web client did not start"}});
  }
  if (shared_->multi) curl_multi_wakeup(shared_->multi);
}

void CurlHttp::Work() {
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  auto start = [&](const Shared::Job& job) {
    CURL* curl = curl_easy_init();
    if (!curl) {
      std::lock_guard lock(shared_->mutex);
      shared_->finished.push_back({job.id, {false, 0, "", "curl could not start"}});
      return;
    }
    // Curl keeps pointers to this transfer and its error buffer until the handle is cleaned up.
    // Moving the unique_ptr into the map leaves the address as it was.
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->maxBody = limits_.maxBody;
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // Nothing but https goes out, and a redirect may not lead anywhere else.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Keeps curl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Quitting never waits for a name lookup still under way.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // This stops a transfer early when the server announces its length; Collect counts what really
    // arrives when it does not.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBody));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Zentravia");
    // The player's proxy serves the wide web; this machine's own addresses are never sent through it.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    if (!limits_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, limits_.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(shared_->multi, curl);
    running.emplace(curl, std::move(transfer));
  };
  auto finish = [&](CURL* curl, CURLcode code) {
    Transfer& transfer = *running.at(curl);
    engine::HttpResult result;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    const char* type = nullptr;
    // The string belongs to the curl handle, so it is copied before the cleanup below.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) result.contentType = type;
    // To curl a 404 is a completed transfer with CURLE_OK, so the status has to be tested as well;
    // it ends up as "HTTP 404".
    result.ok = code == CURLE_OK && result.status >= 200 && result.status < 300;
    // Size comes first, because a refusal by Collect reaches here as a plain write error that
    // would hide the reason.
    if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED)
      result.error = "the answer is larger than " + std::to_string(limits_.maxBody) + " bytes";
    else if (code != CURLE_OK)
      result.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
    else if (!result.ok)
      result.error = "HTTP " + std::to_string(result.status);
    if (result.ok) result.body = std::move(transfer.body);
    {
      std::lock_guard lock(shared_->mutex);
      shared_->finished.push_back({transfer.id, std::move(result)});
    }
    curl_multi_remove_handle(shared_->multi, curl);
    curl_easy_cleanup(curl);
    running.erase(curl);
  };
  for (;;) {
    std::deque<Shared::Job> jobs;
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->stopping) break;
      // Taking the whole queue at once keeps the lock short: Get does not wait while curl works.
      jobs.swap(shared_->queued);
    }
    for (const auto& job : jobs) start(job);
    int active = 0;
    curl_multi_perform(shared_->multi, &active);
    int left = 0;
    // Finishing removes the handle, after which the message is no longer valid; its handle and
    // result are therefore passed by value.
    while (CURLMsg* message = curl_multi_info_read(shared_->multi, &left))
      if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    // curl shortens the wait to its own next deadline; a new request or quitting wakes it.
    curl_multi_poll(shared_->multi, nullptr, 0, 1000, nullptr);
  }
  // Transfers cut off by quitting are released without an answer.
  for (auto& [curl, transfer] : running) {
    curl_multi_remove_handle(shared_->multi, curl);
    curl_easy_cleanup(curl);
  }
}

void CurlHttp::Poll() {
  std::deque<Shared::Answer> answers;
  {
    std::lock_guard lock(shared_->mutex);
    // The lock is released before the callbacks run, since one that calls Get takes the same
    // mutex.
    answers.swap(shared_->finished);
  }
  for (auto& answer : answers) {
    auto it = waiting_.find(answer.id);
    if (it == waiting_.end()) continue;
    // Out of the list before it runs: a callback may ask again.
    auto done = std::move(it->second);
    waiting_.erase(it);
    done(answer.result);
  }
}

void OfflineHttp::Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) {
  engine::Log::Info("Offline: " + url + " is not fetched");
  waiting_.push_back(std::move(done));
}

void OfflineHttp::Poll() {
  // The list is moved out first, so a request made by a callback waits for the next Poll and does
  // not grow the list being walked.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& done : waiting) done({false, 0, "", "offline"});
}

}  // namespace app
