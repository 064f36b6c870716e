#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Packaged files under assets/, addressed by paths relative to it. A path without
// an extension means a text resource (.txt), as string tables are named.
class Resources {
 public:
  explicit Resources(std::string root) : roots_{std::move(root)} {}
  const std::string& root() const { return roots_.front(); }
  // A further folder searched after the first (assets made at build time).
  void AddRoot(const std::string& root) { roots_.push_back(root); }

  std::optional<std::string> LoadText(const std::string& path) const;
  // The file on disk behind a resource path, or empty when it is missing or the
  // path tries to leave the assets folder.
  std::string FullPath(const std::string& path) const;

 private:
  std::vector<std::string> roots_;
};

}  // namespace engine
