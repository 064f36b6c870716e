#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The few file operations the game needs, in the player's data folders. The
// player's files are small; anything else found under their names (a pipe, a
// device, a file of gigabytes) is refused with a log line instead of read.
namespace Files {

constexpr std::size_t kMaxFileBytes = 4u << 20;

// A regular file of at most kMaxFileBytes; nothing for a missing or refused one.
std::optional<std::string> Read(const std::string& path);
// Writes through a flushed temporary file of its own (<path>.XXXXXX.tmp, so two
// writers never share one) renamed over the target.
bool WriteAtomic(const std::string& path, const std::string& data);
bool Exists(const std::string& path);
bool CreateDirectories(const std::string& path);
bool Remove(const std::string& path);
// Regular files of a folder, in the order the file system lists them, without the
// temporaries of unfinished writes and the files kept aside.
std::vector<std::string> List(const std::string& folder);
// Moves an unreadable file out of the way (<path>.unreadable, -2, -3…) and
// returns where it went, or empty when it could not be moved.
std::string MoveAside(const std::string& path);
// Keeps a copy of a file under the same kind of name, the original staying where
// it is; returns where the copy went, or empty when none could be made.
std::string CopyAside(const std::string& path);

}  // namespace Files
}  // namespace engine
