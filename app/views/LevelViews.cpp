#include "app/views/Views.h"

namespace app::views {

void DrawLevel(Ui& ui, SpriteLookup sprite) {
  DrawHud(ui, sprite);
  DrawMapViews(ui);
  DrawNuclearWar(ui);
  DrawEndingNotice(ui);
  DrawOfferCard(ui, sprite);
  DrawNewDayMenu(ui, sprite);
  DrawInformationBoard(ui, sprite);
  DrawGenderMenu(ui);
  DrawEndMessage(ui, sprite);
  DrawFinishMenu(ui);
  DrawPauseMenu(ui);
}

}  // namespace app::views
