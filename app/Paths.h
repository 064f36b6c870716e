#pragma once
#include <string>

namespace app {

// Where the game keeps the player's files: the XDG folders, or all under
// --data-dir when one is given.
struct Paths {
  std::string config;  // preferences
  std::string data;    // paintings and notes
  std::string state;   // the log
  std::string assets;  // the packaged assets

  static Paths Resolve(const std::string& dataDir);
  std::string PreferencesFile() const { return config + "/preferences.json"; }
  std::string LogFile() const { return state + "/zentravia.log"; }
};

}  // namespace app
