/*
 * Copies the stored preferences into the static settings, then applies sound, performance and
 * post-processing.
 */
#include "game/core/Settings.h"

#include "engine/Display.h"
#include "engine/Runtime.h"
#include "game/audio/Music.h"

namespace game {

void Settings::SetCurrentLanguage(int value) {
  _currentLanguage = value;
  engine::Runtime::Current().prefs.SetInt(locationKey, value);
}

void Settings::Read() {
  auto& prefs = engine::Runtime::Current().prefs;
  letterByLetter = prefs.GetInt("letterByLetter");
  canZoomOut = IntToBoolDefaultTrue(prefs.GetInt("doZoomOut"));
  doZoomIn = IntToBoolDefaultTrue(prefs.GetInt("doZoomIn"));
  enableFullscreen = IntToBoolDefaultFalse(prefs.GetInt("fullscreen"));
  doShowFightEffects = IntToBoolDefaultTrue(prefs.GetInt("doShowFightEffects"));
  Music::CheckSound();
  SetPerformance();
  SetPostEffectSettings();
}

void Settings::SetPerformance() {
  auto& prefs = engine::Runtime::Current().prefs;
  // HasKey tells an unset mode, which means Performance, from a stored 0, which is Quality.
  performanceMode = prefs.HasKey("PerformanceMode") ? static_cast<PerformanceMode>(prefs.GetInt("PerformanceMode"))
                                                    : PerformanceMode::Performance;
}

void Settings::SetPostEffectSettings() {
  auto& runtime = engine::Runtime::Current();
  // Only a stored 1 switches the effects off; any other value leaves the camera untouched and
  // doesn't switch them back on.
  if (runtime.prefs.GetInt("visualEffects") != 1) return;
  if (auto* camera = runtime.FindObjectOfType<engine::Camera>()) camera->postProcessing = false;
}

}  // namespace game
