/*
 * Passes log lines to one replaceable sink, which starts as stderr, and keeps a size-capped log on
 * disk. LogFile counts the bytes it has written in `size_` and rotates before a line that would
 * pass the cap. Nothing here locks the sink or the file, so callers on several threads must take
 * turns.
 */
#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
  // Built on first use, so a line logged while other globals are still being constructed already
  // finds a sink.
  static Log::Sink sink = &Log::WriteToStderr;
  return sink;
}
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  // An empty sink drops the line; calling an empty std::function would throw.
  if (CurrentSink()) CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::WriteToStderr(LogLevel level, std::string_view message) {
  std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

LogFile::LogFile(std::string path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), out_(std::make_unique<std::ofstream>()) {
  std::error_code ec;
  const auto status = std::filesystem::status(path_, ec);
  // A pipe or a device under the log's name would hold the start or swallow the log.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    Log::WriteToStderr(LogLevel::Error, path_ + " is not a regular file; the log goes to the terminal only");
    return;
  }
  Open();
  if (size_ >= maxBytes_) Rotate();
}

LogFile::~LogFile() = default;

bool LogFile::IsOpen() const { return out_->is_open(); }

void LogFile::Open() {
  out_->open(path_, std::ios::app | std::ios::binary);
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path_, ec);
  size_ = ec ? 0 : static_cast<std::size_t>(bytes);
}

void LogFile::Rotate() {
  out_->close();
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  // When the rename fails, the log is emptied in place, so the cap still holds at the cost of the
  // old lines.
  if (ec) std::filesystem::resize_file(path_, 0, ec);
  Open();
}

void LogFile::Write(LogLevel level, std::string_view message) {
  if (!IsOpen()) return;
  std::string line = std::string("[") + ToString(level) + "] ";
  line.append(message).append("\n");
  // An empty file is not rotated: a single line longer than the cap would otherwise push out the
  // older log for nothing.
  if (size_ > 0 && size_ + line.size() > maxBytes_) Rotate();
  *out_ << line << std::flush;
  size_ += line.size();
}

}  // namespace engine
