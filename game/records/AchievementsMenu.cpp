#include "game/records/AchievementsMenu.h"

#include <algorithm>

#include "game/records/Achievements.h"

namespace game {

void AchievementsMenu::Read() {
  rows.clear();
  for (const char* setting : Achievements::kAll) rows.push_back({setting, Achievements::WonOn(setting)});
}

int AchievementsMenu::WonCount() const {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const AchievementRow& r) { return r.wonOn; }));
}

}  // namespace game
