/*
 * Slides the flap of a desk button in and out and, on a press with the flap out, starts the
 * level's war routine. Both clicks first ask IsInstalled, which needs the level UI and the state
 * to agree.
 */
#include "game/ui/NuclearButton.h"

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/core/LevelController.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"

namespace game {

bool NuclearButton::IsInstalled() {
  auto* ui = LevelUI::instance();
  auto* reich = Reich::instance();
  return ui && ui->nuclearButton.shown && reich && reich->ownsNuclearButton;
}

void NuclearButton::PullOutUI() {
  if (!IsInstalled()) return;
  PlaySound(SoundType::PushTable);
  // Chosen before the flip below: a flap that is out gets PushInButton.
  animation = isPulledOut ? "PushInButton" : "PullOutButton";
  animationStartedAt = engine::Runtime::Current().time.time;
  isPulledOut = !isPulledOut;
}

void NuclearButton::ClickNuclearButtonUI() {
  if (!isPulledOut || !IsInstalled()) return;
  // One war is all the world has room for, whoever started it.
  auto* ui = LevelUI::instance();
  if (isPressed || (ui && ui->nuclearWarScreen.shown)) return;
  auto* level = LevelController::Instance();
  if (!level) {
    engine::Log::Warning("NuclearButton: no level to end");
    return;
  }
  // Set before the routine starts, so a second click stops at the check above.
  isPressed = true;
  PlaySound(SoundType::ClickNuclearButton);
  StartRoutine(level->StartNuclearWar(Reich::instance()));
}

}  // namespace game
