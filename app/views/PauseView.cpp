#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/PauseMenu.h"

namespace app::views {

using game::Localization;

void DrawPauseMenu(Ui& ui) {
  auto* pause = game::PauseMenu::instance();
  if (!pause || !pause->pauseMenu.shown) return;
  if (BeginPanel("##pause", 420, true, OnTop(game::Screen::Pause))) {
    Title(ui.title, Localization::GetLocalized("ui_pause_title"));
    Paragraph(Localization::GetLocalized("ui_pause_text"));
    if (Button(Localization::GetLocalized("ui_resume"), 0, true)) pause->SwitchPause();
  }
  EndPanel();
}

}  // namespace app::views
