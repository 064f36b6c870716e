/*
 * Shows the screen at the end of a reign and passes its button presses to the finish menu, which
 * holds the texts and carries out the actions.
 */
#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/FinishMenu.h"

namespace app::views {

using game::Localization;

void DrawFinishMenu(Ui& ui) {
  auto* finish = game::FinishMenu::instance();
  if (!finish || !finish->loseMenu.shown) return;
  if (BeginPanel("##finish", 460, true, OnTop(game::Screen::Finish))) {
    Title(ui.title, Localization::GetLocalized("ui_title"));
    Paragraph(finish->presidencyTime.text);
    // An empty reason is left out, so it takes no space in the panel.
    if (!finish->reignEnd.text.empty()) Paragraph(finish->reignEnd.text);
    ImGui::Spacing();
    if (Button(Localization::GetLocalized("ui_playAgain") + "###playAgain", 0, true)) finish->PlayAgain();
    if (Button(Localization::GetLocalized("ui_mainMenu") + "###mainMenu")) finish->OpenMainMenu();
    // The check comes first, so the button is not even drawn when rating is unavailable.
    if (finish->CanRateTheGame() && Button(Localization::GetLocalized("ui_rateGame"))) finish->RateTheGame();
  }
  EndPanel();
}

}  // namespace app::views
