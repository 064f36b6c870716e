/*
 * Reads back the days kept in the records in two steps: Decode turns text into a day, and Past
 * drops one later than the device's today. Callers may run the steps apart, to keep a future day
 * in the file yet hide it on screen.
 */
#include "game/records/StoredDay.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/persistence/DateCode.h"

namespace game {

engine::CalendarDate StoredDay::Today() {
  auto* device = engine::Runtime::Current().platform.device;
  return device ? device->Today() : engine::CalendarDate{};
}

std::optional<engine::CalendarDate> StoredDay::Read(const std::string& text, const std::string& where,
                                                    const std::string& then) {
  // At most one warning comes out, since Past lets an empty result through silently.
  return Past(Decode(text, where, then), where, then);
}

std::optional<engine::CalendarDate> StoredDay::Decode(const std::string& text, const std::string& where,
                                                      const std::string& then) {
  const auto day = DateCode::DecodeDay(text);
  // Only the first 40 characters are quoted, so a damaged file cannot flood the log.
  if (!day) engine::Log::Warning(where + " holds no day (" + text.substr(0, 40) + "); " + then);
  return day;
}

std::optional<engine::CalendarDate> StoredDay::Past(const std::optional<engine::CalendarDate>& day,
                                                    const std::string& where, const std::string& then) {
  // Today itself counts as come; only tomorrow or later is dropped.
  if (!day || DateCode::DayNumber(*day) <= DateCode::DayNumber(Today())) return day;
  engine::Log::Warning(where + " says " + DateCode::Iso(*day) + ", a day still to come; " + then);
  return std::nullopt;
}

}  // namespace game
