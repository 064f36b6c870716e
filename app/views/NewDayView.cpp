/*
 * Draws the morning report from the new day menu's state, as either the summary or a detail panel.
 * Button presses go to the menu, which switches between the two, or to the date object, which
 * takes the confirmation.
 */
#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/ui/NewDayMenu.h"

namespace app::views {

using game::Localization;

// The morning report; a detail panel takes the place of the summary on the same sheet.
void DrawNewDayMenu(Ui& ui, SpriteLookup sprite) {
  auto* menu = game::NewDayMenu::instance();
  if (!menu || !menu->newDayMenu.shown) return;
  if (BeginPaperPanel("##newDay", kReport, 580, sprite, OnTop(game::Screen::NewDay))) {
    // The branch is chosen before any button is handled, so a press that changes this flag shows
    // its result on the next frame.
    if (menu->additionalInfoMenu.shown) {
      PaperHeading(ui.title, menu->additionalTitle.text, kReport, 80, 92);
      Paragraph(menu->additionalBaseText.text);
      ImGui::Spacing();
      if (Button(Localization::GetLocalized("ui_close"))) menu->CloseAdditionalInfo();
    } else {
      PaperHeading(ui.title, menu->title.text, kReport, 80, 92);
      Paragraph(menu->baseText.text);
      ImGui::Spacing();
      const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
      if (Button(Localization::GetLocalized("ui_newDay_details_budget"), half)) menu->ShowAditionalBudgetInfo();
      ImGui::SameLine();
      if (Button(Localization::GetLocalized("ui_newDay_details_population"), half)) menu->ShowAditionalPopulationInfo();
    }
    ImGui::Spacing();
    // Outside the branch, so the day can be confirmed from a detail panel too. The part after ###
    // alone forms the button's ImGui ID, which stays the same when the translated label changes.
    if (Button(Localization::GetLocalized("ui_newDay_ok") + "###ok", 0, true)) game::Date::Instance()->ok();
  }
  EndPaperPanel();
}

}  // namespace app::views
