/*
 * Builds an argc and argv pair from a list of strings, so tests can call the option parser or the
 * whole program.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app_tests {

// Arguments as main() receives them, program name first.
struct CommandLine {
  explicit CommandLine(std::vector<std::string> arguments) : args(std::move(arguments)) {
    // The pointers look into the strings of args, so args must stay unchanged while argv is in
    // use.
    for (auto& a : args) pointers.push_back(a.data());
  }
  int argc() const { return static_cast<int>(pointers.size()); }
  char** argv() { return pointers.data(); }
  std::optional<app::Options> Parse(std::string& error) { return app::ParseOptions(argc(), argv(), error); }
  std::string Quoted() const {
    std::string line;
    for (auto& a : args) line += (line.empty() ? "\"" : " \"") + a + "\"";
    return line;
  }

  std::vector<std::string> args;
  std::vector<char*> pointers{const_cast<char*>("zentravia")};
};

}  // namespace app_tests
