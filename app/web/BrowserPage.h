#pragma once

namespace app::BrowserPage {

// The game in the page's canvas: opens the player's stored files, then runs a
// frame each time the browser draws. Returns at once; the browser runs the rest.
void Start();

}  // namespace app::BrowserPage
