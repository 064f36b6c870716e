#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/records/RecordsWindow.h"

namespace game {

struct AchievementRow {
  std::string setting;
  std::optional<engine::CalendarDate> wonOn;
};

// The achievements screen: all six, the ones won with their day.
class AchievementsMenu : public RecordsWindow<AchievementsMenu> {
  Z_COMPONENT(AchievementsMenu)
 public:
  std::vector<AchievementRow> rows;
  int WonCount() const;

 protected:
  void Read() override;
};

}  // namespace game
