#include "app/views/Views.h"

namespace app::views {

void DrawLevel(Ui& ui) {
  DrawHud(ui);
  DrawNuclearWar(ui);
  DrawEndingNotice(ui);
  DrawNewDayMenu(ui);
  DrawInformationBoard(ui);
  DrawGenderMenu(ui);
  DrawEndMessage(ui);
  DrawFinishMenu(ui);
  DrawPauseMenu(ui);
}

}  // namespace app::views
