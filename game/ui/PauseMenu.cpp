/*
 * Stops and resumes game time through the time scale and answers the buttons of the pause panel.
 */
#include "game/ui/PauseMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/persistence/SaveLoadData.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/SettingsUI.h"

namespace game {

PauseMenu* PauseMenu::instance() { return engine::Runtime::Current().FindObjectOfType<PauseMenu>(); }

void PauseMenu::SwitchPause() {
  isPaused = !isPaused;
  // At scale 0 waits on game time stand still, which is why the settings window times its own
  // removal on real time.
  engine::Runtime::Current().time.timeScale = isPaused ? 0 : 1;
  if (isPaused)
    pauseMenu.Show();
  else
    pauseMenu.Hide();
  // A reign resumed leaves the settings as they were set.
  if (auto* settings = SettingsUI::Open(); settings && !isPaused) settings->Close();
  PlaySound(SoundType::Click);
}

void PauseMenu::ClickMenu() {
  PlaySound(SoundType::Click);
  // Load also sets the time scale back to 1, so the pause does not follow the player into the
  // menu.
  SceneLoader::Load(SceneLoader::MENU);
  SaveLoadData::SavePaintings();
}

SettingsUI* PauseMenu::ClickSettings() {
  // An open window is reused, so repeated clicks do not stack a second one; a window already
  // closing does not count as open.
  SettingsUI* settings = SettingsUI::Open();
  if (!settings) {
    auto& object = gameObject().scene().CreateObject("Settings", &gameObject());
    settings = object.AddComponent<SettingsUI>();
    settings->Show();
  }
  PlaySound(SoundType::Click);
  return settings;
}

void PauseMenu::ClickTutorial() {
  if (auto* ui = LevelUI::instance()) ui->ShowZentraviapedia();
  PlaySound(SoundType::Click);
}

// The paintings are kept on the way out by the level itself.
void PauseMenu::ClickQuit() {
  PlaySound(SoundType::Click);
  if (auto* device = engine::Runtime::Current().platform.device) device->Quit();
}

}  // namespace game
