#pragma once
#include <string>

namespace game {

// Achievements and the days-in-government leaderboard on the platform's game
// service. Ids are settings of the build.
struct GameServices {
  static void ReportAchievement(const std::string& settingKey);
  static void ReportDaysInGovernment(int days);
};

}  // namespace game
