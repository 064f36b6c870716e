#pragma once
#include <optional>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/core/Ending.h"
#include "game/ui/Relabelled.h"

namespace game {

// The notice that an ending was just unlocked.
class EndingsLevelUI : public engine::AutoCleanupSingleton<EndingsLevelUI>, public Relabelled {
  Z_COMPONENT(EndingsLevelUI)
 public:
  static EndingsLevelUI* instance() { return Instance(); }
  engine::Panel endingUnlockedNotification;
  engine::Label notificationText;

  void UnlockEnding(EndingType type);
  // The ending this reign has reached, whether or not it was new to the player.
  std::optional<EndingType> reached;
  // A type the registry lacks counts as unlocked, so it is never announced.
  static bool IsEndingUnlocked(EndingType type);
  void Relabel() override;

 private:
  engine::Routine HideLater();
  engine::RoutineHandle hide_;
};

}  // namespace game
