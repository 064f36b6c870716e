#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// Sets an environment variable (or unsets it, given nothing) while it lives.
struct EnvironmentVariable {
  EnvironmentVariable(const char* name, std::optional<std::string> value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~EnvironmentVariable() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }
  const char* name;
  std::optional<std::string> previous;
};

}  // namespace testing_support
