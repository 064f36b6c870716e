/*
 * Turns the command line into options, runs the chosen mode and returns its result as the exit
 * code. Arguments that do not parse end with 2, an exception thrown by a mode with 1.
 */
#include <iostream>

#include "app/Game.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/Window.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "zentravia: " << error << "\n";
    return 2;
  }
  if (options->mode == app::Mode::Help) {
    std::cout << app::HelpText();
    return 0;
  }
  const app::Paths paths = app::Paths::Resolve(options->dataDir);
  // Outside Play mode the log goes to a file only when a data directory was named; otherwise
  // StartLog gets an empty path.
  const bool writesPlayerFiles = options->mode == app::Mode::Play || !options->dataDir.empty();
  app::StartLog(writesPlayerFiles ? paths.LogFile() : std::string(), options->mode == app::Mode::Headless);
  try {
    switch (options->mode) {
      case app::Mode::Headless: return app::RunHeadless(*options, paths, std::cout);
      case app::Mode::Screenshot: return app::RunScreenshot(*options, paths);
      default: return app::RunWindow(*options, paths);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Zentravia stopped: ") + e.what());
    return 1;
  }
}
