#pragma once
#include <string>

namespace game {

// Addresses and service ids of this build, from assets/build_settings.json.
struct BuildSettings {
  static std::string Get(const std::string& key);
};

}  // namespace game
