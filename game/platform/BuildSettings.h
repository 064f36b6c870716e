#pragma once
#include <string>

namespace game {

// Addresses and service ids of this build, from assets/build_settings.json.
struct BuildSettings {
  static std::string Get(const std::string& key);
  // An address the game may send the player to: https, and printable ASCII only.
  static bool IsOutsideLink(const std::string& address);
  // The address under that key when it is such a link; empty (and logged) when it is not.
  static std::string OutsideLink(const std::string& key);
};

}  // namespace game
