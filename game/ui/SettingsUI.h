#pragma once
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/ui/Checkbox.h"
#include "game/ui/Relabelled.h"

namespace game {

// One of the desktop's stepped settings: a whole number kept in the preferences.
struct SteppedSetting {
  const char* key;
  const char* labelKey;
  int absent, min, max, step;
};

// The settings window, made when it is opened and gone shortly after it closes.
// Ticked options are stored at once and read by the game when the window closes;
// the desktop's own (vertical sync, scale, volumes, full screen) the program applies
// as soon as they are stored.
class SettingsUI : public engine::Component, public Relabelled {
  Z_COMPONENT(SettingsUI)
 public:
  // The window that is open now, if any (one that is closing does not count).
  static SettingsUI* Open();
  static inline const std::string kVSyncKey = "VSync";
  static inline const std::string kFullscreenKey = "fullscreen";
  // Without a stored count the platform's own, which on the desktop waits for every frame.
  static constexpr int kPlatformVSync = 1;
  static constexpr SteppedSetting kUiScale{"uiScale", "ui_settings_uiScale", 100, 75, 200, 5};
  static constexpr SteppedSetting kSoundVolume{"soundVolume", "ui_settings_soundVolume", 100, 0, 100, 10};
  static constexpr SteppedSetting kMusicVolume{"musicVolume", "ui_settings_musicVolume", 100, 0, 100, 10};
  static constexpr const SteppedSetting* kStepped[] = {&kUiScale, &kSoundVolume, &kMusicVolume};

  engine::Panel settingsMenu;
  engine::Panel clearDataConfirmation;
  engine::Panel fullscreenPoint;
  engine::Label vSyncStatus;
  engine::Label currentLanguage;
  std::vector<Checkbox> checkboxes;

  // The count after this one: 0, 1, 2 and round again; anything else starts over.
  static int NextVSync(int count) { return count == 0 ? 1 : count == 1 ? 2 : 0; }
  static int VSyncCount();
  // A stepped setting as stored, kept inside its range and on its steps.
  static int Value(const SteppedSetting& setting);

  void Show();
  void RenderSettings();
  void UpdateSettings();
  void SwitchCheckbox(size_t index);
  void ClickSwitchVSync();
  void ClickSwitchLanguage();
  void Step(const SteppedSetting& setting, int steps);
  // Clearing everything is asked twice.
  void AskClearData();
  void CancelClearData();
  void ClickClearData();
  void Close();
  void Relabel() override;
  // Full screen or a window, from the box or from the desktop's own key: taken at
  // once, kept, and shown by the box of an open window.
  static void SetFullscreen(bool fullscreen);

 protected:
  void Awake() override;

 private:
  engine::Routine RelabelAfterTables();
  engine::Routine DestroyLater();
};

}  // namespace game
