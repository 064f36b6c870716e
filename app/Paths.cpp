/*
 * Decides which folders a run uses and creates those for config, data and state. ForRun sends a
 * played game, or a run with its own data folder, straight to Resolve; other runs get a
 * ScratchFolder, held by the returned Paths through a shared pointer and deleted with its last
 * owner.
 */
#include "app/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/Files.h"

namespace app {

namespace {
std::string Xdg(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  // Only an absolute path counts; a relative one falls back to the folder under HOME, or under the
  // current folder when HOME is unset or empty.
  if (value && value[0] == '/') return std::string(value) + "/zentravia";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/" + fallbackUnderHome + "/zentravia";
}
}  // namespace

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "zentravia-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so the pattern afterwards holds the real path.
  if (ec || !::mkdtemp(pattern.data()))
    throw std::runtime_error("no scratch folder could be made in the temporary folder (" +
                             (ec ? ec.message() : std::string(std::strerror(errno))) + "); give --data-dir DIR");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  // The overload with an error code does not throw on a failed removal, as a destructor must not.
  std::filesystem::remove_all(path_, ec);
}

Paths Paths::ForRun(const Options& options) {
  if (options.mode == Mode::Play || !options.dataDir.empty()) return Resolve(options.dataDir);
  auto scratch = std::make_shared<const ScratchFolder>();
  Paths p = Resolve(scratch->path());
  p.scratch = std::move(scratch);
  return p;
}

Paths Paths::Resolve(const std::string& dataDir) {
  Paths p;
  if (!dataDir.empty()) {
    p.config = dataDir + "/config";
    p.data = dataDir + "/data";
    p.state = dataDir + "/state";
    p.cache = dataDir + "/cache";
  } else {
    p.config = Xdg("XDG_CONFIG_HOME", ".config");
    p.data = Xdg("XDG_DATA_HOME", ".local/share");
    p.state = Xdg("XDG_STATE_HOME", ".local/state");
    p.cache = Xdg("XDG_CACHE_HOME", ".cache");
  }
  const char* assets = std::getenv("ZENTRAVIA_ASSETS");
  p.assets = assets && assets[0] ? assets : ZENTRAVIA_ASSETS_DIR;
  // The cache folder is named above but not created here.
  for (auto* folder : {&p.config, &p.data, &p.state}) engine::Files::CreateDirectories(*folder);
  return p;
}

}  // namespace app
