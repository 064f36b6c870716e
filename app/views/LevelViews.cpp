/*
 * Draws one frame of the level's whole interface. The begin call must come first, since the views
 * ask OnTop which screen may be touched, and the end call last, since it drops the keyboard focus
 * only if no window on top claimed it during the frame.
 */
#include "app/views/Focus.h"
#include "app/views/Views.h"

namespace app::views {

void DrawLevel(Ui& ui, SpriteLookup sprite) {
  BeginLevelFrame();
  DrawHud(ui, sprite);
  DrawNewsButton(ui, sprite);
  DrawNotesButton(ui);
  DrawBusinessButton(ui);
  DrawDiaryButton(ui);
  DrawOfficeButton(ui);
  DrawWorldInfoButton(ui);
  DrawPoliticsDesk(ui);
  DrawMapViews(ui);
  DrawNuclearWar(ui);
  DrawEndingNotice(ui);
  DrawOfferCard(ui, sprite);
  DrawOffice(ui, sprite);
  DrawNotes(ui);
  DrawDiary(ui);
  DrawBusinessList(ui);
  DrawNewspaper(ui, sprite);
  DrawWorldInfo(ui);
  DrawPoliticsMenu(ui);
  DrawCompassMenu(ui);
  DrawNewDayMenu(ui, sprite);
  DrawInformationBoard(ui, sprite);
  DrawPaintingRecieved(ui, sprite);
  DrawGenderMenu(ui);
  DrawEndMessage(ui, sprite);
  DrawFinishMenu(ui);
  DrawTutorial(ui);
  DrawPauseMenu(ui);
  DrawSettings(ui);
  DrawEncyclopedia(ui);
  EndLevelFrame();
}

}  // namespace app::views
