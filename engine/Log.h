#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One log for the whole program. The game writes here and never to a stream of
// its own; the program decides where lines go (stderr, the log file, a test).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink and returns the previous one, so a caller can restore it.
  static Sink SetSink(Sink sink);
  static void WriteToStderr(LogLevel level, std::string_view message);
};

const char* ToString(LogLevel level);

// The log on disk. It never outgrows its cap: past it the file becomes <path>.1,
// replacing the older one, and a fresh file begins, so an hour of a noisy fault
// costs two files of a megabyte, not the player's disk.
class LogFile {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 1u << 20;
  explicit LogFile(std::string path, std::size_t maxBytes = kDefaultMaxBytes);
  ~LogFile();
  bool IsOpen() const;
  void Write(LogLevel level, std::string_view message);

 private:
  void Open();
  void Rotate();
  std::string path_;
  std::size_t maxBytes_;
  std::size_t size_ = 0;
  std::unique_ptr<std::ofstream> out_;
};

}  // namespace engine
