#pragma once
#include <memory>
#include <string>

#include "app/Options.h"

namespace app {

// A private folder under the system's temporary folder, removed with its last owner.
class ScratchFolder {
 public:
  ScratchFolder();  // throws std::runtime_error when no folder can be made
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Where the game keeps the player's files: the XDG folders, or all under
// --data-dir when one is given.
struct Paths {
  std::string config;  // preferences
  std::string data;    // paintings and notes
  std::string state;   // the log
  std::string cache;   // what can be made again (rasterised sprites)
  std::string assets;  // the packaged assets
  // Set when the run keeps no files: its folders lie in here and go with it.
  std::shared_ptr<const ScratchFolder> scratch;

  // The folders of a run. Only the game in its window reads and writes the
  // player's own files; a headless reign or a screenshot is an experiment and
  // touches them only when --data-dir names the folder.
  static Paths ForRun(const Options& options);
  // The folders under `dataDir`, or the player's XDG folders when it is empty; created.
  static Paths Resolve(const std::string& dataDir);
  std::string PreferencesFile() const { return config + "/preferences.json"; }
  // A scratch run logs to stderr alone: a file would vanish with its folder.
  std::string LogFile() const { return scratch ? std::string() : state + "/zentravia.log"; }
};

}  // namespace app
