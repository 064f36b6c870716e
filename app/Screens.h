#pragma once
#include <string>
#include <vector>

#include "engine/Preferences.h"

namespace app {

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const ScreenRect&) const = default;
};

// The window as the player left it, kept in the preferences beside the other
// settings. A width of 0 means nothing is remembered.
struct WindowPlace {
  ScreenRect rect;
  bool fullscreen = false;

  static WindowPlace Read(const engine::Preferences& prefs);
  void Store(engine::Preferences& prefs) const;
};

// The size the interface is laid out for.
constexpr int kPreferredWidth = 1280, kPreferredHeight = 760;

// Where the window opens: where the player left it, while the middle of its top
// edge (where it is dragged from) still lies on a display big enough for it;
// otherwise the preferred size, shrunk to the first display's usable area less
// the window's frame (`frameTop` above it, `frameSide` on each side), centred.
ScreenRect PlaceWindow(const ScreenRect& remembered, const std::vector<ScreenRect>& usable, int frameTop = 0,
                       int frameSide = 0);

// Why the program cannot show its window when SDL started the video driver
// `driver`: its "offscreen" and "dummy" drivers draw nowhere, so a window there
// would run unseen until killed. Empty when there is a display, or when the
// player asked for that driver by name (SDL_VIDEODRIVER). `display` and
// `wayland` are the values of DISPLAY and WAYLAND_DISPLAY, null when unset.
std::string NoDisplayReason(const std::string& driver, const char* askedDriver, const char* display,
                            const char* wayland);

}  // namespace app
