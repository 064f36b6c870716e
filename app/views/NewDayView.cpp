#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/ui/NewDayMenu.h"

namespace app::views {

using game::Localization;

void DrawNewDayMenu(Ui& ui) {
  auto* menu = game::NewDayMenu::instance();
  if (!menu || !menu->newDayMenu.shown) return;
  if (BeginPanel("##newDay", 480)) {
    Title(ui.title, menu->title.text);
    Paragraph(menu->baseText.text);
    ImGui::Spacing();
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    if (Button(Localization::GetLocalized("ui_newDay_details_budget"), half)) menu->ShowAditionalBudgetInfo();
    ImGui::SameLine();
    if (Button(Localization::GetLocalized("ui_newDay_details_population"), half)) menu->ShowAditionalPopulationInfo();
    if (menu->additionalInfoMenu.shown) {
      ImGui::Separator();
      ImGui::PushFont(ui.title);
      ImGui::TextUnformatted(menu->additionalTitle.text.c_str());
      ImGui::PopFont();
      Paragraph(menu->additionalBaseText.text);
      if (Button(Localization::GetLocalized("ui_close"))) menu->CloseAdditionalInfo();
    }
    ImGui::Separator();
    if (Button(Localization::GetLocalized("ui_newDay_ok"), 0, true)) game::Date::Instance()->ok();
  }
  EndPanel();
}

}  // namespace app::views
