/*
 * Lists the readers in one table and sends each broken promise through a replaceable handler.
 * FindTarget picks a reader by name, and a failed Expect calls whatever handler SetFailureHandler
 * last put in place, Abort until then. The handler and the thorough flag are shared by the whole
 * process.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Widgets.h"

namespace fuzz {

namespace {

// The string tables and the articles share one reader; their seeds differ (short
// interface labels, long newspaper prose), so each gets a corpus of its own.
constexpr Target kTargets[] = {
    {"string_table", StringTable}, {"articles", StringTable}, {"preferences", Preferences},
    {"templates", Templates},      {"paintings", Paintings},  {"note", Note},
    {"web_text", WebText},
};

void Abort(const char* broken) {
  std::fprintf(stderr, "broken promise: %s\n", broken);
  std::abort();
}

bool& ThoroughFlag() {
  static bool thorough = false;
  return thorough;
}

FailureHandler& Handler() {
  static FailureHandler handler = Abort;
  return handler;
}

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
  for (const Target& target : kTargets)
    if (name == target.name) return &target;
  return nullptr;
}

FailureHandler SetFailureHandler(FailureHandler handler) {
  FailureHandler previous = Handler();
  // Null puts Abort back, so Expect has a handler to call.
  Handler() = handler ? handler : Abort;
  return previous;
}

void SetThorough(bool thorough) { ThoroughFlag() = thorough; }

bool Thorough() { return ThoroughFlag(); }

void Expect(bool holds, const char* promise) {
  // A handler may return, and the reader then goes on past the broken promise.
  if (!holds) Handler()(promise);
}

void TypeOut(const std::string& text) {
  engine::Label label{text};
  const int characters = label.CharacterCount();
  Expect(characters >= 0 && static_cast<size_t>(characters) <= text.size(), "a text has at most a character a byte");
  // Three characters give 0, 1, 1, 2, 3 and 4; an empty text gives -1 once, which Visible takes as
  // all of it.
  for (int shown : {0, 1, characters / 2, characters - 1, characters, characters + 1}) {
    label.visibleCharacters = shown;
    const std::string visible = label.Visible();
    Expect(text.compare(0, visible.size(), visible) == 0, "what a label shows begins its text");
  }
}

}  // namespace fuzz
