#pragma once
#include <string>

namespace game {

enum class PerformanceMode { Quality, Balanced, Performance };

// Options read from the preferences store. An option that is on by default is
// stored as 0 for on; one that is off by default as 1 for on.
struct Settings {
  static inline PerformanceMode performanceMode = PerformanceMode::Performance;
  static inline int letterByLetter = 0;
  static inline bool enableFullscreen = false;
  static inline bool doZoomIn = true;
  static inline bool canZoomOut = true;
  static inline bool doShowFightEffects = true;
  static inline const std::string locationKey = "Language";

  static int CurrentLanguage() { return _currentLanguage; }
  static void SetCurrentLanguage(int value);

  static void Read();
  static void SetPerformance();
  static void SetPostEffectSettings();

  static bool IntToBoolDefaultTrue(int v) { return v == 0; }
  static int BoolToIntDefaultTrue(bool b) { return b ? 0 : 1; }
  static bool IntToBoolDefaultFalse(int v) { return v == 1; }
  static int BoolToIntDefaultFalse(bool b) { return b ? 1 : 0; }

  // Also the language number itself (10 English, 30 Russian).
  static inline int _currentLanguage = 10;
};

}  // namespace game
