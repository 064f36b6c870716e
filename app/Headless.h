#pragma once
#include <iosfwd>

#include "app/Options.h"
#include "app/Paths.h"

namespace app {

// Runs a level without a window, as fast as the machine goes, and prints one
// JSON line per day and a summary line to `out`.
int RunHeadless(const Options& options, const Paths& paths, std::ostream& out);

}  // namespace app
