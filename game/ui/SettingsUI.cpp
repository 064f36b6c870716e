#include "game/ui/SettingsUI.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/core/Settings.h"
#include "game/persistence/Localization.h"

namespace game {

namespace {

// The options a player may tick, with what ticking means by default.
std::vector<Checkbox> MakeCheckboxes() {
  return {
      {"letterByLetter", true, "ui_settings_letterByLetter"},
      {"doZoomIn", true, "ui_settings_zoomIn"},
      {"doZoomOut", true, "ui_settings_zoomOut"},
      {"doShowFightEffects", true, "ui_settings_fightEffects"},
      {"visualEffects", true, "ui_settings_visualEffects"},
      {"music", true, "ui_settings_music"},
      {SettingsUI::kFullscreenKey, false, "ui_settings_fullscreen"},
  };
}

}  // namespace

SettingsUI* SettingsUI::Open() {
  for (auto* settings : engine::Runtime::Current().FindObjectsOfType<SettingsUI>())
    if (settings->settingsMenu.shown) return settings;
  return nullptr;
}

int SettingsUI::VSyncCount() { return engine::Runtime::Current().prefs.GetInt(kVSyncKey, kPlatformVSync); }

int SettingsUI::Value(const SteppedSetting& setting) {
  const int stored = engine::Runtime::Current().prefs.GetInt(setting.key, setting.absent);
  const int clamped = std::clamp(stored, setting.min, setting.max);
  return clamped - (clamped - setting.min) % setting.step;
}

void SettingsUI::Awake() {
  Settings::Read();
  checkboxes = MakeCheckboxes();
  for (auto& checkbox : checkboxes) checkbox.Start();
}

void SettingsUI::Show() {
  RenderSettings();
  // The desktop keeps its full-screen row: a window has somewhere to go back to.
  fullscreenPoint.Show();
}

void SettingsUI::RenderSettings() {
  settingsMenu.Show();
  const int count = VSyncCount();
  vSyncStatus.text = Localization::GetLocalized(count == 2   ? "mainmenu_settings_vsync_secondFrame"
                                                : count == 1 ? "mainmenu_settings_vsync_enabled"
                                                             : "mainmenu_settings_vsync_disabled");
  currentLanguage.text = Settings::CurrentLanguage() == 30 ? "Великоросский" : "English";
}

void SettingsUI::Relabel() {
  if (settingsMenu.shown) RenderSettings();
}

// The program puts the window in the screen mode of `Settings::enableFullscreen` as it changes.
void SettingsUI::UpdateSettings() { Settings::Read(); }

void SettingsUI::SwitchCheckbox(size_t index) {
  if (index >= checkboxes.size()) return;
  Checkbox& checkbox = checkboxes[index];
  checkbox.Switch();
  // A window goes full screen, or back, as the box is ticked: there is no waiting to see it.
  if (checkbox.keyToSave == kFullscreenKey) SetFullscreen(checkbox.stateChecked());
}

void SettingsUI::SetFullscreen(bool fullscreen) {
  Settings::enableFullscreen = fullscreen;
  if (auto* open = Open()) {
    for (auto& checkbox : open->checkboxes)
      if (checkbox.keyToSave == kFullscreenKey) checkbox.SetStateChecked(fullscreen);
  } else {
    engine::Runtime::Current().prefs.SetInt(kFullscreenKey, Settings::BoolToIntDefaultFalse(fullscreen));
  }
}

void SettingsUI::ClickSwitchVSync() {
  engine::Runtime::Current().prefs.SetInt(kVSyncKey, NextVSync(VSyncCount()));
  RenderSettings();
  PlaySound(SoundType::Click);
}

void SettingsUI::ClickSwitchLanguage() {
  const int next = Settings::CurrentLanguage() == 10 ? 30 : 10;
  if (auto* localization = engine::Runtime::Current().FindObjectOfType<Localization>()) {
    localization->SetLanguage(next);
  } else {
    engine::Log::Error("No Localization to switch the language with");
    Settings::SetCurrentLanguage(next);
  }
  RenderSettings();
  PlaySound(SoundType::Click);
  StartRoutine(RelabelAfterTables());
}

// The tables come in two reads; the windows are relabelled once both are in.
engine::Routine SettingsUI::RelabelAfterTables() {
  co_await engine::WaitForSecondsRealtime{0.05};
  RelabelOpenWindows();
}

void SettingsUI::Step(const SteppedSetting& setting, int steps) {
  const int value = std::clamp(Value(setting) + steps * setting.step, setting.min, setting.max);
  engine::Runtime::Current().prefs.SetInt(setting.key, value);
  PlaySound(SoundType::ClickTiny);
}

void SettingsUI::AskClearData() {
  clearDataConfirmation.Show();
  PlaySound(SoundType::Click);
}

void SettingsUI::CancelClearData() {
  clearDataConfirmation.Hide();
  PlaySound(SoundType::ClickDecline);
}

void SettingsUI::ClickClearData() {
  // The preferences only: the ruler's notes and paintings are files of their own.
  engine::Runtime::Current().prefs.DeleteAll();
  clearDataConfirmation.Hide();
  PlaySound(SoundType::ClickDecline);
}

void SettingsUI::Close() {
  settingsMenu.Hide();
  clearDataConfirmation.Hide();
  PlaySound(SoundType::ClickDecline);
  UpdateSettings();
  StartRoutine(DestroyLater());
}

// The window is gone on real time: the pause it was opened from stops game time.
engine::Routine SettingsUI::DestroyLater() {
  co_await engine::WaitForSecondsRealtime{0.2};
  gameObject().scene().Destroy(gameObject());
}

}  // namespace game
