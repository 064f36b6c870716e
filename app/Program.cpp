/*
 * Turns a command line into one run and an exit status. A parse error or a request for help
 * returns before Paths::ForRun and StartLog are reached; the rest runs inside one catch for
 * standard exceptions.
 */
#include "app/Program.h"

#include <exception>
#include <ostream>

#include "app/Game.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/Window.h"
#include "engine/Log.h"

namespace app {

int RunProgram(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) {
    err << "zentravia: " << error << "\n";
    return 2;
  }
  if (options->mode == Mode::Help) {
    out << HelpText();
    return 0;
  }
  try {
    // Held until the run returns: in a scratch run `paths` shares ownership of the folder its
    // files lie in.
    const Paths paths = Paths::ForRun(*options);
    StartLog(paths.LogFile(), options->mode == Mode::Headless);
    switch (options->mode) {
      case Mode::Headless:
        return RunHeadless(*options, paths, out);
      case Mode::Screenshot:
        return RunScreenshot(*options, paths);
      default:
        return RunWindow(*options, paths);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Zentravia stopped: ") + e.what());
    return 1;
  }
}

}  // namespace app
