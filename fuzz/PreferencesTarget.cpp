#include <string>

#include "engine/Preferences.h"
#include "fuzz/FuzzTarget.h"

namespace fuzz {

// The preferences file as the game reads it, and the file it writes back: what it
// writes, it must read again, value for value.
void Preferences(std::string_view bytes) {
  QuietLog quiet;
  const auto values = engine::JsonFilePreferences::Parse(std::string(bytes));
  if (!values) return;
  bool dropped = false;
  const auto again = engine::JsonFilePreferences::Parse(engine::JsonFilePreferences::Text(*values), &dropped);
  Expect(again.has_value(), "the preferences the game writes read back");
  Expect(!dropped, "the preferences the game writes hold only integers and texts");
  Expect(again && *again == *values, "the preferences read back as they were written");
}

}  // namespace fuzz
