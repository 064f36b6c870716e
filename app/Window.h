#pragma once
#include "app/Options.h"
#include "app/Paths.h"

namespace app {

// The game in its window until the player closes it.
int RunWindow(const Options& options, const Paths& paths);
// Renders a scene without any display and saves it as a PNG.
int RunScreenshot(const Options& options, const Paths& paths);

}  // namespace app
