#pragma once
#include <optional>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/core/Ending.h"

namespace game {

// The notice that an ending was just unlocked.
class EndingsLevelUI : public engine::AutoCleanupSingleton<EndingsLevelUI> {
  Z_COMPONENT(EndingsLevelUI)
 public:
  static EndingsLevelUI* instance() { return Instance(); }
  engine::Panel endingUnlockedNotification;
  engine::Label notificationText;

  void UnlockEnding(EndingType type);
  // The ending this reign has reached, whether or not it was new to the player.
  std::optional<EndingType> reached;
  bool IsEndingUnlocked(EndingType type);

 private:
  engine::Routine HideLater();
  engine::RoutineHandle hide_;
};

}  // namespace game
