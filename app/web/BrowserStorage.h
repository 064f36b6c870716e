#pragma once

namespace app {

// The player's files in the browser: one folder kept in the browser's IndexedDB,
// so a reload finds the settings, endings, notes, paintings and reigns again. The
// game writes to the folder as on the desktop (atomically, by a rename); what it
// wrote goes to the browser's store within a second, and at once when the page is
// hidden or closed.
namespace BrowserStorage {

// Mounts the store at `folder` and reads in what a previous visit left there;
// then calls `ready` with whether the store could be read (without it the game
// still plays, and forgets at the reload).
void Open(const char* folder, void (*ready)(bool stored));
// Once a frame: writes the folder back to the store when a second has passed
// since the last time and no write is under way.
void Tick(double nowSeconds);
// The store has been read (or could not be): the page's side says so.
void Ready(bool stored);

}  // namespace BrowserStorage

}  // namespace app
