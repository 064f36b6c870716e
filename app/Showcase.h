#pragma once

namespace app {

// Windows of this module a screenshot opens over a level that has run its seconds.
void ShowSettingsWindow();
void ShowBusinessList();
// The endings gallery, with two endings reached so both faces of an entry show.
void ShowEndingsGallery();
// Panels of the main menu a screenshot opens once the menu has run its seconds.
void ShowCredits();
void ShowNewsCard();
void ShowEventCard();
// The player's records, with two achievements won and a few reigns ended, so both
// faces of an achievement and a ranked hall show.
void ShowAchievements();
void ShowHallOfFame();

}  // namespace app
