#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The few file operations the game needs, in the player's data folders.
namespace Files {

std::optional<std::string> Read(const std::string& path);
// Writes through a flushed temporary file renamed over the target.
bool WriteAtomic(const std::string& path, const std::string& data);
bool Exists(const std::string& path);
bool CreateDirectories(const std::string& path);
bool Remove(const std::string& path);
// Regular files of a folder, in the order the file system lists them.
std::vector<std::string> List(const std::string& folder);
// Moves an unreadable file out of the way (<path>.unreadable, -2, -3…) and
// returns where it went, or empty when it could not be moved.
std::string MoveAside(const std::string& path);

}  // namespace Files
}  // namespace engine
