#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Platform.h"
#include "game/platform/PlainText.h"

namespace app {

// How long and how much a download may take. The game's two texts are tiny and
// nothing waits for them, so a slow or chatty server is cut off early.
struct HttpLimits {
  long connectTimeoutMs = 3000;
  long totalTimeoutMs = 6000;
  std::size_t maxBody = game::PlainText::kMaxBytes;
  // The one authority trusted instead of the system's; our own tests' server needs it.
  std::string caFile;
};

// GET requests over https only, all on one worker thread; answers reach the game in
// Poll() on the main thread. A request whose answer has not come when the client is
// destroyed is cut off at once, and its callback never runs.
class CurlHttp : public engine::IHttp {
 public:
  explicit CurlHttp(HttpLimits limits = {});
  ~CurlHttp() override;
  void Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override;
  void Poll() override;

 private:
  struct Shared;
  void Work();
  const HttpLimits limits_;
  std::unique_ptr<Shared> shared_;
  // Touched by the main thread only: the worker never holds the game's callbacks.
  std::map<uint64_t, std::function<void(const engine::HttpResult&)>> waiting_;
  uint64_t nextId_ = 1;
  std::thread worker_;
};

// Headless runs and screenshots never go online: every request fails at the next frame.
class OfflineHttp : public engine::IHttp {
 public:
  void Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override;
  void Poll() override;

 private:
  std::vector<std::function<void(const engine::HttpResult&)>> waiting_;
};

}  // namespace app
