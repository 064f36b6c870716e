#include "app/views/Views.h"

namespace app::views {

void DrawLevel(Ui& ui, SpriteLookup sprite) {
  DrawHud(ui, sprite);
  DrawMapViews(ui);
  DrawNuclearWar(ui);
  DrawEndingNotice(ui);
  DrawOfferCard(ui, sprite);
  DrawNewDayMenu(ui);
  DrawInformationBoard(ui);
  DrawGenderMenu(ui);
  DrawEndMessage(ui);
  DrawFinishMenu(ui);
  DrawPauseMenu(ui);
}

}  // namespace app::views
