#pragma once
#include <optional>
#include <string>

#include "engine/Platform.h"

namespace game {

// The days the player's records keep: today as the device's calendar has it, and a
// kept day read back.
struct StoredDay {
  static engine::CalendarDate Today();
  // The day `text` keeps, or nothing when it keeps none or one still to come (a clock
  // set back, a hand-edited file); either is said in the log, naming `where` it was
  // found and `then` what follows.
  static std::optional<engine::CalendarDate> Read(const std::string& text, const std::string& where,
                                                  const std::string& then);
  // The day a text keeps, whether or not it has come; nothing, said in the log, when it keeps none.
  static std::optional<engine::CalendarDate> Decode(const std::string& text, const std::string& where,
                                                    const std::string& then);
  // The day when it has come; nothing, said in the log, when it lies ahead.
  static std::optional<engine::CalendarDate> Past(const std::optional<engine::CalendarDate>& day,
                                                  const std::string& where, const std::string& then);
};

}  // namespace game
