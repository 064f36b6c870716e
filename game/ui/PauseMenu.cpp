#include "game/ui/PauseMenu.h"

#include "game/audio/LevelAudio.h"

namespace game {

PauseMenu* PauseMenu::instance() { return engine::Runtime::Current().FindObjectOfType<PauseMenu>(); }

void PauseMenu::SwitchPause() {
  isPaused = !isPaused;
  engine::Runtime::Current().time.timeScale = isPaused ? 0 : 1;
  if (isPaused)
    pauseMenu.Show();
  else
    pauseMenu.Hide();
  PlaySound(SoundType::Click);
}

}  // namespace game
