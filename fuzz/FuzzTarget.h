#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace fuzz {

// One reader of the bytes the game takes from outside or from its own files, fed
// as the game feeds it. The same function serves the fuzzer and the replay of the
// kept inputs in the tests.
struct Target {
  const char* name;
  void (*run)(std::string_view bytes);
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

// A promise the reader keeps whatever the bytes. A broken one aborts under the
// fuzzer, which keeps the input; the replay test turns it into a failure instead.
using FailureHandler = void (*)(const char* broken);
FailureHandler SetFailureHandler(FailureHandler handler);
void Expect(bool holds, const char* promise);

// The fuzzer runs a reader's costliest checks on a share of its inputs only; the
// replay of the kept inputs runs them on every one.
void SetThorough(bool thorough);
bool Thorough();

// Every text is typed out letter by letter; each step must show a whole beginning of it.
void TypeOut(const std::string& text);

// Millions of bad files would say so millions of times; the log is mute while a reader runs.
class QuietLog {
 public:
  QuietLog() : previous_(engine::Log::SetSink([](engine::LogLevel, std::string_view) {})) {}
  ~QuietLog() { engine::Log::SetSink(std::move(previous_)); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  engine::Log::Sink previous_;
};

// The readers, one a file.
void StringTable(std::string_view bytes);
void Preferences(std::string_view bytes);
void Templates(std::string_view bytes);
void Paintings(std::string_view bytes);
void Note(std::string_view bytes);
void WebText(std::string_view bytes);

}  // namespace fuzz
