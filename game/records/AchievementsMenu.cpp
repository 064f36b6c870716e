#include "game/records/AchievementsMenu.h"

#include <algorithm>

#include "game/records/Achievements.h"

namespace game {

void AchievementsMenu::Read() {
  rows.clear();
  for (const char* setting : Achievements::kAll) rows.push_back({setting, Achievements::WonOn(setting)});
  // What the ruler has won comes first, where a glance finds it; each part keeps the list's order.
  std::stable_partition(rows.begin(), rows.end(), [](const AchievementRow& r) { return r.wonOn.has_value(); });
}

int AchievementsMenu::WonCount() const {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const AchievementRow& r) { return r.wonOn; }));
}

}  // namespace game
