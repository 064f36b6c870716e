#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Http.h"
#include "engine/Platform.h"

struct emscripten_fetch_t;

namespace app {

// GET requests through the browser's own fetch, https only, with the desktop's
// limits on time and size. The browser calls back between frames; the answers
// reach the game in Poll(), like the desktop's. A client that is not online (a
// run of the program under node) refuses every request at the next frame.
class BrowserHttp : public engine::IHttp {
 public:
  explicit BrowserHttp(bool online, HttpLimits limits = {});
  // Requests still under way are cut off; their callbacks never run.
  ~BrowserHttp() override;
  BrowserHttp(const BrowserHttp&) = delete;
  void Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override;
  void Poll() override;

 private:
  static void Finished(emscripten_fetch_t* fetch);
  bool online_;
  HttpLimits limits_;
  uint64_t nextId_ = 1;
  std::map<uint64_t, std::function<void(const engine::HttpResult&)>> waiting_;
  std::map<uint64_t, emscripten_fetch_t*> running_;
  std::vector<std::pair<uint64_t, engine::HttpResult>> finished_;
};

}  // namespace app
