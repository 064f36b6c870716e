#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/Platform.h"

namespace game {

// The six achievements, kept in the preferences as the day each was first won,
// under "<setting>_won" (the date as DateCode writes it). There is no game
// service on the desktop to keep them, so the game keeps its own.
struct Achievements {
  // The achievements' settings of the build, in the order the screen lists them.
  static constexpr std::array<const char*, 6> kAll = {
      "achievement_mandela_effect", "achievement_20yearsingovernment", "achievement_tarvane",
      "achievement_democrat",       "achievement_gedocide",            "achievement_pooreconomy"};

  static std::string StoredKey(const std::string& setting) { return setting + "_won"; }
  // The day it was first won; nothing while it is not, nor when the stored day cannot
  // be read or has not come yet (a clock set back, a hand-edited file).
  static std::optional<engine::CalendarDate> WonOn(const std::string& setting);
  // Won today unless won before: the first day stays. False only when the day could
  // not be kept.
  static bool Win(const std::string& setting);
  // Texts of the screen: "ui_achievement_<name>_title", "_line" and "_hint".
  static std::string TextKey(const std::string& setting, const std::string& part);
};

}  // namespace game
