/*
 * Draws the pause panel for any frame in which the pause menu is shown, and passes each button
 * press straight to that menu's object; nothing is remembered here between frames.
 */
#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/PauseMenu.h"

namespace app::views {

using game::Localization;

// Resume, the settings, the encyclopedia, the main menu and the door.
void DrawPauseMenu(Ui& ui) {
  auto* pause = game::PauseMenu::instance();
  // Leaving here, before BeginPanel, is what keeps the early exit from needing an EndPanel; past
  // this line the two run as a pair.
  if (!pause || !pause->pauseMenu.shown) return;
  if (BeginPanel("##pause", 420, true, OnTop(game::Screen::Pause))) {
    Title(ui.title, Localization::GetLocalized("ui_pause_title"));
    Paragraph(Localization::GetLocalized("ui_pause_text"));
    if (Button(Localization::GetLocalized("ui_resume"), 0, true)) pause->SwitchPause();
    if (Button(Localization::GetLocalized("ui_settings_title"))) pause->ClickSettings();
    if (Button(Localization::GetLocalized("ui_pause_encyclopedia"))) pause->ClickTutorial();
    if (Button(Localization::GetLocalized("ui_mainMenu"))) pause->ClickMenu();
    if (Button(Localization::GetLocalized("ui_pause_quit"))) pause->ClickQuit();
  }
  EndPanel();
}

}  // namespace app::views
