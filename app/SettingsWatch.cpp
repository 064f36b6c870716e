/*
 * Compares the current settings with those last applied and calls the renderer, interface, mixer
 * or window only where they differ, so Apply is cheap on a frame without changes. FramePeriod
 * answers from the count the last Apply saw.
 */
#include "app/SettingsWatch.h"

#include <algorithm>

#include "app/DesktopPlatform.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/core/Settings.h"
#include "game/ui/SettingsUI.h"

namespace app {

using game::SettingsUI;

SettingsWatch::SettingsWatch(SDL_Window* window, SDL_Renderer* renderer, float baseScale)
    : window_(window), renderer_(renderer), baseScale_(baseScale), fullscreen_(game::Settings::enableFullscreen) {}

void SettingsWatch::Apply(Ui& ui, engine::IAudioOut* audio) {
  const engine::Preferences& prefs = engine::Runtime::Current().prefs;
  // No stored count keeps the platform's way.
  const int vsync = prefs.HasKey(SettingsUI::kVSyncKey) ? SettingsUI::VSyncCount() : -1;
  // Counts 1 and 2 both switch the renderer's sync on; only FramePeriod tells them apart.
  if (vsync != vsync_ && vsync >= 0) {
    if (SDL_RenderSetVSync(renderer_, vsync > 0 ? 1 : 0) != 0)
      engine::Log::Warning(std::string("Vertical sync could not be changed: ") + SDL_GetError());
  }
  vsync_ = vsync;

  if (const int scale = SettingsUI::Value(SettingsUI::kUiScale); scale != uiScale_) {
    uiScale_ = scale;
    ui.SetScale(baseScale_ * static_cast<float>(scale) / 100.0f);
  }

  const int sound = SettingsUI::Value(SettingsUI::kSoundVolume), music = SettingsUI::Value(SettingsUI::kMusicVolume);
  // The cast gives null for a null `audio` or another kind of output, and the volumes are then
  // only remembered.
  if (auto* mixer = dynamic_cast<SdlAudio*>(audio); mixer && (sound != sound_ || music != music_))
    mixer->SetMasters(static_cast<float>(sound) / 100.0f, static_cast<float>(music) / 100.0f);
  sound_ = sound;
  music_ = music;

  // Borderless at the desktop's size, as F11 does it.
  if (game::Settings::enableFullscreen != fullscreen_ && window_) {
    fullscreen_ = game::Settings::enableFullscreen;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
}

// With a display period of 16 ms, count 2 gives 32 and count 0 gives 0; -1, nothing stored, gives
// 16 as count 1 does.
double SettingsWatch::FramePeriod(double displayPeriod) const {
  if (vsync_ == 0) return 0;
  return vsync_ == 2 ? 2 * displayPeriod : displayPeriod;
}

}  // namespace app
