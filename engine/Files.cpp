/*
 * Reads, replaces, lists and sets aside files, and reports failure by an empty result or false.
 * Paths from callers pass Addressable before they reach the system. Reading checks the opened
 * file's kind and size, then counts the bytes against the cap. Writing fills a temporary, flushes
 * it, renames it over the target and flushes the folder, in that order. MoveAside and CopyAside
 * share one search for a free name, and List hides both those names and the temporaries.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kAsideMark = ".unreadable";
// Names tried for a file kept aside before giving up: a folder full of them is
// not worth searching further, and a path the system cannot name never frees one.
constexpr int kAsideNames = 100;

// A name with a NUL in it would address another file than the one it spells.
bool Addressable(const std::string& path) {
  if (path.find('\0') == std::string::npos) return true;
  Log::Error("A file name holds a NUL character; the game leaves it alone");
  return false;
}

// The link itself is examined, not what it points to, so a dangling symbolic link still counts as
// taken.
bool Taken(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string FreeAsideName(const std::string& path) {
  for (int n = 1; n <= kAsideNames; ++n) {
    // For "a.json" the names run "a.json.unreadable", "a.json.unreadable-2" and so on up to
    // "-100".
    std::string candidate = path + kAsideMark + (n == 1 ? std::string() : "-" + std::to_string(n));
    if (!Taken(candidate)) return candidate;
  }
  Log::Error("No free name to keep " + path + " aside");
  return {};
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test must come first: with a shorter text the unsigned subtraction would wrap round
  // to a huge offset.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  // One write may take only part of the data, so the loop goes on from `done`; a signal before any
  // byte was written just repeats the call.
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& target) {
  // A bare file name has no parent path; its folder is the current one.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
  if (!Addressable(path)) return std::nullopt;
  // Non-blocking, so that a pipe under a player file's name cannot hold the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // A missing file is an ordinary answer and stays out of the log.
    if (errno != ENOENT) Log::Error("Could not read " + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::optional<std::string> text;
  struct stat info {};
  // The descriptor is examined rather than the path, so the file checked is the same one that is
  // read below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    Log::Error(path + " is not a regular file; the game does not read it");
  } else if (static_cast<unsigned long long>(info.st_size) > kMaxFileBytes) {
    Log::Error(path + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB; the game does not read it");
  } else {
    // Reading on past the cap tells a file that grew while it was read.
    std::string data;
    data.reserve(static_cast<size_t>(info.st_size));
    char chunk[64 * 1024];
    ssize_t n = 0;
    // The loop ends with n at 0 for the end of the file, negative for an error and positive when
    // the cap was passed. A file of exactly 4194304 bytes is still accepted: one more read returns
    // 0.
    while (data.size() <= kMaxFileBytes && (n = ::read(fd, chunk, sizeof chunk)) != 0) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      data.append(chunk, static_cast<size_t>(n));
    }
    if (n < 0)
      Log::Error("Could not read " + path + ": " + std::strerror(errno));
    else if (data.size() > kMaxFileBytes)
      Log::Error(path + " grew past " + std::to_string(kMaxFileBytes >> 20) + " MB while read; the game ignores it");
    else
      text = std::move(data);
  }
  ::close(fd);
  return text;
}

bool WriteAtomic(const std::string& path, const std::string& data) {
  if (!Addressable(path)) return false;
  const fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // The temporary lies in the target's own folder, because a rename replaces a file in one step
  // only within one file system.
  std::string temp = path + ".XXXXXX" + kTemporarySuffix;
  // mkostemps needs the length of the suffix, here 4, to find the six X before it, and writes the
  // chosen name back into `temp`.
  const int fd = ::mkostemps(temp.data(), static_cast<int>(std::strlen(kTemporarySuffix)), O_CLOEXEC);
  if (fd < 0) {
    Log::Error("Could not write " + path + ": " + std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  // Close stands before `ok` so that the descriptor is released even after a failed write.
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("Could not write " + path + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  // The rename is an entry in the folder, which needs its own flush to outlast a power cut.
  SyncFolder(target);
  return true;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return Addressable(path) && fs::exists(path, ec);
}

bool CreateDirectories(const std::string& path) {
  if (!Addressable(path)) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  return !ec;
}

bool Remove(const std::string& path) {
  std::error_code ec;
  return Addressable(path) && fs::remove(path, ec);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> files;
  if (!Addressable(folder)) return files;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The aside mark is looked for anywhere in the name, since a number may follow it.
    if (EndsWith(name, kTemporarySuffix) || name.find(kAsideMark) != std::string::npos) continue;
    if (it->is_regular_file(ec)) files.push_back(it->path().string());
  }
  return files;
}

std::string MoveAside(const std::string& path) {
  if (!Addressable(path)) return {};
  const std::string aside = FreeAsideName(path);
  std::error_code ec;
  if (!aside.empty()) fs::rename(path, aside, ec);
  return aside.empty() || ec ? std::string() : aside;
}

std::string CopyAside(const std::string& path) {
  if (!Addressable(path)) return {};
  const std::string aside = FreeAsideName(path);
  std::error_code ec;
  // With no overwrite option the copy fails if the name was taken since the search, so an earlier
  // kept file is not replaced.
  if (!aside.empty()) fs::copy_file(path, aside, fs::copy_options::none, ec);
  return aside.empty() || ec ? std::string() : aside;
}

}  // namespace engine::Files
