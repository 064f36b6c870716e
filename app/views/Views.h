#pragma once
#include "app/Ui.h"

namespace app::views {

// One view per screen of the level; each reads its screen's state and calls
// its handlers. DrawLevel draws them in their stacking order.
void DrawLevel(Ui& ui);
void DrawHud(Ui& ui);
void DrawGenderMenu(Ui& ui);
void DrawNewDayMenu(Ui& ui);
void DrawInformationBoard(Ui& ui);
void DrawEndMessage(Ui& ui);
void DrawFinishMenu(Ui& ui);
void DrawPauseMenu(Ui& ui);
void DrawNuclearWar(Ui& ui);
void DrawEndingNotice(Ui& ui);

}  // namespace app::views
