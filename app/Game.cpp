#include "app/Game.h"

#include <cstdio>
#include <memory>
#include <random>

#include "engine/Log.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserHttp.h"
#endif
#include "game/Game.h"
#include "game/persistence/Localization.h"
#include "game/ui/Tutorial.h"

namespace app {

void StartLog(const std::string& file, bool quiet) {
  auto out = file.empty() ? nullptr : std::make_shared<engine::LogFile>(file);
  engine::Log::SetSink([out, quiet](engine::LogLevel level, std::string_view message) {
    if (!quiet || level != engine::LogLevel::Info) engine::Log::WriteToStderr(level, message);
    if (out) out->Write(level, message);
  });
}

GameRuntime::GameRuntime(const Options& options, const Paths& paths, bool interactive)
    : browser(interactive), device(!interactive), adverts(interactive) {
  engine::RuntimeOptions o;
  o.seed = options.seedGiven ? options.seed : static_cast<uint64_t>(std::random_device{}());
  o.assetsRoot = paths.assets;
  o.persistentDataPath = paths.data;
  // A headless reign is a simulation: it never changes the player's settings or endings.
  if (interactive) o.preferences = std::make_unique<engine::JsonFilePreferences>(paths.PreferencesFile());
  game::ResetProgram();
  runtime = std::make_unique<engine::Runtime>(std::move(o));
  runtime->resources.AddRoot(ZENTRAVIA_GENERATED_ASSETS_DIR);
  // Only the window has a player to teach the first steps to.
  game::Tutorial::isPlayerAtTheKeys = interactive;
  if (interactive) {
    audio = std::make_unique<SdlAudio>(runtime->resources);
#ifdef __EMSCRIPTEN__
    http = std::make_unique<BrowserHttp>(/*online=*/true);
#else
    http = std::make_unique<CurlHttp>();
#endif
  } else {
    audio = std::make_unique<SilentAudio>();
#ifdef __EMSCRIPTEN__
    // The browser has no curl: its own fetch serves, refusing everything here.
    http = std::make_unique<BrowserHttp>(/*online=*/false);
#else
    http = std::make_unique<OfflineHttp>();
#endif
  }
  runtime->platform = {audio.get(), http.get(), &browser, &device, &gameService, &adverts};
  game::RegisterGame(*runtime);
}

GameRuntime::~GameRuntime() { runtime.reset(); }

}  // namespace app
