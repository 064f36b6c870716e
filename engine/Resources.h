#pragma once
#include <optional>
#include <string>

namespace engine {

// Packaged files under assets/, addressed by paths relative to it. A path without
// an extension means a text resource (.txt), as string tables are named.
class Resources {
 public:
  explicit Resources(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }

  std::optional<std::string> LoadText(const std::string& path) const;
  // The file on disk behind a resource path, or empty when it is missing or the
  // path tries to leave the assets folder.
  std::string FullPath(const std::string& path) const;

 private:
  std::string root_;
};

}  // namespace engine
