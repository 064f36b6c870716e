#pragma once
#include <functional>
#include <string>

#include "app/DesktopPlatform.h"
#include "app/Ui.h"

namespace game {
class MainScene;
}

namespace app::views {

// A sprite as an interface picture `pixelWidth` pixels wide (null when missing).
using SpriteLookup = std::function<ImTextureID(const std::string& name, float pixelWidth)>;

// One view per screen of the level; each reads its screen's state and calls
// its handlers. DrawLevel draws them in their stacking order.
void DrawLevel(Ui& ui, SpriteLookup sprite);
void DrawHud(Ui& ui, SpriteLookup sprite);
void DrawOfferCard(Ui& ui, SpriteLookup sprite);
void DrawGenderMenu(Ui& ui);
void DrawNewDayMenu(Ui& ui, SpriteLookup sprite);
void DrawInformationBoard(Ui& ui, SpriteLookup sprite);
// A painting just won, in its frame.
void DrawPaintingRecieved(Ui& ui, SpriteLookup sprite);
void DrawEndMessage(Ui& ui, SpriteLookup sprite);
void DrawFinishMenu(Ui& ui);
void DrawPauseMenu(Ui& ui);
void DrawNuclearWar(Ui& ui);
void DrawEndingNotice(Ui& ui);
// The business register: its HUD button and the window of businesses and parties.
void DrawBusinessButton(Ui& ui);
void DrawBusinessList(Ui& ui);
// The settings window, over the pause panel.
void DrawSettings(Ui& ui);
// The gallery of endings, in whichever scene holds it.
void DrawEndingsGallery(Ui& ui, SpriteLookup sprite);
// The newspapers: the pile's button beside the HUD, and the page open over the card.
void DrawNewsButton(Ui& ui, SpriteLookup sprite);
void DrawNewspaper(Ui& ui, SpriteLookup sprite);
// The notepad: its button under the newspapers', and the notepad itself.
void DrawNotesButton(Ui& ui);
void DrawNotes(Ui& ui);
// The diary: its button under the notepad's, and the chronicle itself.
void DrawDiaryButton(Ui& ui);
void DrawDiary(Ui& ui);
// The president's office: its button beside the HUD strip, and the room.
void DrawOfficeButton(Ui& ui);
void DrawOffice(Ui& ui, SpriteLookup sprite);
// Foreign affairs: the desk at the right edge, a neighbour's politics, the compass.
void DrawPoliticsDesk(Ui& ui);
void DrawPoliticsMenu(Ui& ui);
void DrawCompassMenu(Ui& ui);
// The lessons at a level's start.
void DrawTutorial(Ui& ui);
// The encyclopedia, over everything, the pause menu included.
void DrawEncyclopedia(Ui& ui);
// The comparison of the three states: its button at the map's edge, and the window.
void DrawWorldInfoButton(Ui& ui);
void DrawWorldInfo(Ui& ui);
void DrawStateTelevision(Ui& ui, StateTelevision& television);
// The map's own interface: the floating damage numbers and the tapped hex's panel.
void DrawMapViews(Ui& ui);
void DrawDamageTexts(Ui& ui);
void DrawHexInfo(Ui& ui);
// The player's records, over whichever scene opened them: the achievements and the hall of fame.
void DrawAchievements(Ui& ui);
void DrawHallOfFame(Ui& ui);

// The menu's and the loading screen's backdrop, covering the screen.
void DrawBackdrop(SpriteLookup sprite);
// The main menu and the panels over it; the loading screen.
void DrawStart(Ui& ui, SpriteLookup sprite);
void DrawLoading(Ui& ui, SpriteLookup sprite);
void DrawCredits(Ui& ui, game::MainScene& menu, bool onTop);
void DrawNewsCard(Ui& ui, bool onTop);
void DrawEventCard(Ui& ui, game::MainScene& menu, bool onTop);

}  // namespace app::views
