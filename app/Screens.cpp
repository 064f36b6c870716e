/*
 * Carries the window's place to and from the preferences, chooses where a window opens, and words
 * the reason when none could be seen. An empty rect is the shared sign for nothing remembered:
 * Read makes one of a size with a missing side, Store writes no place for it, and PlaceWindow
 * falls back to the preferred size.
 */
#include "app/Screens.h"

#include <algorithm>

namespace app {

namespace {
constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
constexpr const char* kFullscreen = "fullscreen";  // the settings screen's own option
}  // namespace

WindowPlace WindowPlace::Read(const engine::Preferences& prefs) {
  WindowPlace place;
  place.rect = {prefs.GetInt(kX), prefs.GetInt(kY), std::max(0, prefs.GetInt(kWidth)),
                std::max(0, prefs.GetInt(kHeight))};
  if (place.rect.w == 0 || place.rect.h == 0) place.rect = {};
  place.fullscreen = prefs.GetInt(kFullscreen) == 1;
  return place;
}

void WindowPlace::Store(engine::Preferences& prefs) const {
  // An empty rect leaves the place stored earlier as it was; the fullscreen flag is written either
  // way.
  if (rect.w > 0 && rect.h > 0) {
    prefs.SetInt(kX, rect.x);
    prefs.SetInt(kY, rect.y);
    prefs.SetInt(kWidth, rect.w);
    prefs.SetInt(kHeight, rect.h);
  }
  prefs.SetInt(kFullscreen, fullscreen ? 1 : 0);
}

ScreenRect PlaceWindow(const ScreenRect& remembered, const std::vector<ScreenRect>& usable, int frameTop,
                       int frameSide) {
  if (remembered.w > 0 && remembered.h > 0)
    for (const ScreenRect& display : usable)
      if (display.Contains(remembered.x + remembered.w / 2, remembered.y) && remembered.w <= display.w &&
          remembered.h <= display.h)
        return remembered;
  // On a first display of 1920 x 1040 at 0, 0 with frameTop 30 and frameSide 5, the window stays
  // 1280 x 760 and opens at x 320, y 30 + 245 / 2 = 152.
  const ScreenRect display = usable.empty() ? ScreenRect{0, 0, kPreferredWidth, kPreferredHeight} : usable.front();
  // The floor of 1 keeps a display smaller than the frame from giving a zero or negative size.
  const int w = std::max(1, std::min(kPreferredWidth, display.w - 2 * frameSide));
  const int h = std::max(1, std::min(kPreferredHeight, display.h - frameTop - frameSide));
  return {display.x + (display.w - w) / 2, display.y + frameTop + (display.h - frameTop - frameSide - h) / 2, w, h};
}

std::string NoDisplayReason(const std::string& driver, const char* askedDriver, const char* display,
                            const char* wayland) {
  if (driver != "offscreen" && driver != "dummy") return {};
  if (askedDriver && *askedDriver) return {};
  std::string reason = "no display found: ";
  if ((!display || !*display) && (!wayland || !*wayland))
    reason += "neither DISPLAY nor WAYLAND_DISPLAY is set";
  else
    reason += std::string("could not reach the display ") + (display && *display ? display : wayland);
  return reason + ". Start the game from a desktop session, or use --headless or --screenshot without one.";
}

}  // namespace app
