#pragma once
#include <iosfwd>

#include "app/Options.h"
#include "app/Paths.h"

namespace app {

// Runs a level without a window, as fast as the machine goes, and prints one
// JSON line per day and a summary line to `out`. `secondsRun`, when given, hears
// how many seconds of the level's clock the reign ran before it ended or stopped.
int RunHeadless(const Options& options, const Paths& paths, std::ostream& out, double* secondsRun = nullptr);

}  // namespace app
