#pragma once
#include <functional>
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

}  // namespace engine
