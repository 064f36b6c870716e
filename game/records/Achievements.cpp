/*
 * Records achievement wins in the preferences and builds the keys of their screen texts. Win
 * accepts only names listed in kAll, and goes through WonOn to decide whether today's date has to
 * be written.
 */
#include "game/records/Achievements.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/persistence/DateCode.h"
#include "game/records/StoredDay.h"

namespace game {

namespace {
constexpr std::string_view kPrefix = "achievement_";
}  // namespace

std::string Achievements::TextKey(const std::string& setting, const std::string& part) {
  // "achievement_tarvane" with part "title" gives "ui_achievement_tarvane_title"; a setting
  // without the prefix is used whole.
  const std::string name = setting.rfind(kPrefix, 0) == 0 ? setting.substr(kPrefix.size()) : setting;
  return "ui_achievement_" + name + "_" + part;
}

std::optional<engine::CalendarDate> Achievements::WonOn(const std::string& setting) {
  const auto& prefs = engine::Runtime::Current().prefs;
  const std::string key = StoredKey(setting);
  if (!prefs.HasKey(key)) return std::nullopt;
  return StoredDay::Read(prefs.GetString(key), "Preferences key " + key, "the achievement counts as not won");
}

bool Achievements::Win(const std::string& setting) {
  if (std::find(kAll.begin(), kAll.end(), setting) == kAll.end()) {
    engine::Log::Error("No achievement is called " + setting);
    return false;
  }
  // A stored day that WonOn turns down counts as not won, so today's date replaces it below.
  if (WonOn(setting)) return true;
  const engine::CalendarDate today = StoredDay::Today();
  if (!engine::Runtime::Current().prefs.SetString(StoredKey(setting), DateCode::EncodeDay(today))) {
    engine::Log::Error("The achievement " + setting + " could not be saved; it is not recorded as won");
    return false;
  }
  engine::Log::Info("Achievement " + setting + " won on " + DateCode::Iso(today));
  return true;
}

}  // namespace game
