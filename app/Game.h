#pragma once
#include <memory>

#include "app/DesktopPlatform.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "engine/Runtime.h"

namespace app {

// A runtime that knows the game, over the desktop platform (interactive) or the
// silent, offline one (headless, screenshots).
struct GameRuntime {
  GameRuntime(const Options& options, const Paths& paths, bool interactive);
  ~GameRuntime();

  std::unique_ptr<engine::IAudioOut> audio;
  std::unique_ptr<engine::IHttp> http;
  DesktopBrowser browser;
  DesktopDevice device;
  LoggingGameService gameService;
  StateTelevision adverts;
  std::unique_ptr<engine::Runtime> runtime;
};

// Sends the log to stderr and, when given, to a file.
void StartLog(const std::string& file, bool quiet);

}  // namespace app
