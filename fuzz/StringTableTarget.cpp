/*
 * Feeds raw bytes to the localization parser and checks the keys and values it returns for
 * separators, line ends, outer blanks and length, then types each value out as a label.
 */
#include <string>

#include "fuzz/FuzzTarget.h"
#include "game/persistence/Localization.h"

namespace fuzz {

namespace {

// An empty string counts as trimmed, and is tested first because front and back need a character.
bool Trimmed(const std::string& s) {
  const std::string_view space = " \t\r\n\v\f";
  return s.empty() || (space.find(s.front()) == std::string_view::npos && space.find(s.back()) == std::string_view::npos);
}

}  // namespace

void StringTable(std::string_view bytes) {
  QuietLog quiet;
  game::StringTable table;
  game::Localization::ParseTable(std::string(bytes), table);
  for (const auto& [key, value] : table) {
    Expect(key.find_first_of("\t=\n") == std::string::npos, "a key never holds the cut of its line nor a line end");
    Expect(value.find('\n') == std::string::npos, "a value never runs past its line");
    Expect(Trimmed(key) && Trimmed(value), "keys and values come without blanks at their ends");
    Expect(key.size() + value.size() <= bytes.size(), "a pair is never longer than its table");
    TypeOut(value);
  }
}

}  // namespace fuzz
