/*
 * Resolves a relative path against each root in turn, the first regular file winning, and reads
 * that file as text.
 */
#include "engine/Resources.h"

#include <filesystem>

#include "engine/Files.h"

namespace engine {

namespace fs = std::filesystem;

std::string Resources::FullPath(const std::string& path) const {
  const fs::path relative(path);
  if (path.empty() || relative.is_absolute()) return {};
  // Whole parts are compared: "a..b" passes, "a/../b" does not.
  for (auto& part : relative)
    if (part == "..") return {};
  for (const auto& root : roots_) {
    fs::path full = fs::path(root) / relative;
    if (!full.has_extension()) full += ".txt";
    // With an error code a failed lookup moves on to the next root instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return full.string();
  }
  return {};
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  const std::string full = FullPath(path);
  if (full.empty()) return std::nullopt;
  return Files::Read(full);
}

}  // namespace engine
