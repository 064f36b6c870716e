#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

std::string Resources::FullPath(const std::string& path) const {
  const fs::path relative(path);
  if (path.empty() || relative.is_absolute()) return {};
  for (auto& part : relative)
    if (part == "..") return {};
  fs::path full = fs::path(root_) / relative;
  if (!full.has_extension()) full += ".txt";
  std::error_code ec;
  return fs::is_regular_file(full, ec) ? full.string() : std::string();
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  const std::string full = FullPath(path);
  if (full.empty()) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
