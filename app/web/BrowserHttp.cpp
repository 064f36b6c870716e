/*
 * Carries out GET requests by id, in steps that run at different times. Get files the callback in
 * waiting_ and either starts a browser fetch or queues a refusal; Finished turns the browser's
 * answer into a result and queues it too. Callbacks run only from Poll, so without regular calls
 * to it no request is ever answered.
 */
#include "app/web/BrowserHttp.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/Log.h"

namespace app {

namespace {

// Which client a fetch belongs to: the browser may call back after the client
// is gone, and then the answer is dropped.
std::map<uint64_t, BrowserHttp*>& Owners() {
  static std::map<uint64_t, BrowserHttp*> owners;
  return owners;
}

std::string ContentType(emscripten_fetch_t* fetch) {
  const size_t length = emscripten_fetch_get_response_headers_length(fetch);
  // One byte more than the length, for the terminating zero the call writes.
  std::string headers(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
  // "name: value\r\n" lines; the name in any case.
  for (size_t at = 0; at < headers.size();) {
    // A last line without a newline ends at the buffer's end, which also ends the loop.
    const size_t end = std::min(headers.find('\n', at), headers.size());
    std::string line = headers.substr(at, end - at);
    at = end + 1;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name != "content-type") continue;
    // The value still carries the space after the colon and the line's \r; both are trimmed, so "
    // text/html\r" gives "text/html".
    std::string value = line.substr(colon + 1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.erase(0, 1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    return value;
  }
  return {};
}

}  // namespace

BrowserHttp::BrowserHttp(bool online, HttpLimits limits) : online_(online), limits_(std::move(limits)) {}

BrowserHttp::~BrowserHttp() {
  for (auto& [id, fetch] : running_) {
    // The id goes first, so that Finished, if called from here on, finds no owner and leaves
    // running_ alone during this loop.
    Owners().erase(id);
    emscripten_fetch_close(fetch);
  }
}

void BrowserHttp::Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) {
  const uint64_t id = nextId_++;
  waiting_[id] = std::move(done);
  if (!online_) {
    engine::Log::Info("Offline: " + url + " is not fetched");
    // Refusals are queued like answers, so the callback never runs inside Get.
    finished_.push_back({id, {false, 0, "", "offline"}});
    return;
  }
  // Nothing but https goes out; the browser holds a redirect to the page's own rules.
  if (url.rfind("https://", 0) != 0) {
    engine::Log::Warning("Only https addresses are fetched, not " + url);
    finished_.push_back({id, {false, 0, "", "not an https address"}});
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(limits_.totalTimeoutMs);
  // The id travels instead of a pointer to this client, which could dangle by the time the browser
  // answers.
  attr.userData = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
  attr.onsuccess = Finished;
  attr.onerror = Finished;
  Owners()[id] = this;
  if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str())) {
    running_[id] = fetch;
  } else {
    Owners().erase(id);
    finished_.push_back({id, {false, 0, "", "the browser would not start the request"}});
  }
}

// Serves success and failure alike; status and size tell them apart.
void BrowserHttp::Finished(emscripten_fetch_t* fetch) {
  const auto id = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(fetch->userData));
  const auto owner = Owners().find(id);
  if (owner == Owners().end()) {
    emscripten_fetch_close(fetch);
    return;
  }
  BrowserHttp& self = *owner->second;
  Owners().erase(owner);
  self.running_.erase(id);
  engine::HttpResult result;
  result.status = fetch->status;
  result.contentType = ContentType(fetch);
  result.ok = result.status >= 200 && result.status < 300;
  // Checked before the status, so an oversized error page is reported by its size. Exactly maxBody
  // bytes still pass.
  if (fetch->numBytes > self.limits_.maxBody) {
    result.ok = false;
    result.error = "the answer is larger than " + std::to_string(self.limits_.maxBody) + " bytes";
  } else if (result.status == 0) {
    // Status 0 means that no HTTP answer came at all.
    result.error = fetch->statusText[0] ? fetch->statusText : "no answer (offline, refused or timed out)";
  } else if (!result.ok) {
    result.error = "HTTP " + std::to_string(result.status);
  } else {
    result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  }
  self.finished_.push_back({id, std::move(result)});
  // Closing frees the fetch and its data, so everything needed is copied out before.
  emscripten_fetch_close(fetch);
}

void BrowserHttp::Poll() {
  // Taken out whole, since a callback may call Get and queue a refusal; that one waits for the
  // next Poll instead of changing the list under the loop.
  auto finished = std::move(finished_);
  finished_.clear();
  for (auto& [id, result] : finished) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) continue;
    // Out of the list before it runs: a callback may ask again.
    auto done = std::move(it->second);
    waiting_.erase(it);
    done(result);
  }
}

}  // namespace app
