#pragma once

namespace app::PageProbe {

// What the page's own tests see of the interface: every labelled item of the
// last frame (its window, its label with the "###id" Dear ImGui keys it by, its
// rectangle in the canvas's pixels, whether it is ticked) and every window drawn
// (its rectangle, whether its content scrolls and how far, whether it takes taps:
// of the screens the game lays over one another only the one on top does), read from the page as
// Module.UTF8ToString(Module._ZentraviaProbe()). Only a page opened with
// "?probe" in its address keeps the list; for every other it costs nothing.
void Enable();
// After each frame is drawn: the items just drawn become the ones shown.
void EndFrame();

}  // namespace app::PageProbe
