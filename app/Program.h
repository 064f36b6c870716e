#pragma once
#include <iosfwd>

namespace app {

// The whole program, from its command line to its exit status: 0 done, 1 a
// failure at run time, 2 a mistake on the command line. Day lines and the help
// go to `out`, mistakes to `err`.
int RunProgram(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace app
