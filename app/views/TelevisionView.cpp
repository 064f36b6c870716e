/*
 * Covers the backdrop, then draws a panel with the programme's text and a progress bar worked out
 * from the television's elapsed time; the close button takes the place of the waiting text when
 * the bar is full.
 */
#include <string>

#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"

namespace app::views {

using game::Localization;

// The broadcast the Reich's treasury is rescued by: it can be closed once it has run.
void DrawStateTelevision(Ui& ui, StateTelevision& television) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), display, IM_COL32(12, 14, 20, 255));
  if (BeginPanel("##television", 560, true, true)) {
    Title(ui.title, Localization::GetLocalized("ui_advert_title"));
    Paragraph(Localization::GetLocalized("ui_advert_programme_" + std::to_string(television.programme)));
    const double elapsed = television.Elapsed();
    // Capped at 1 so a late frame cannot overfill the bar: a quarter of kDuration gives 0.25,
    // twice kDuration gives 1.
    const float progress = static_cast<float>(std::min(1.0, elapsed / StateTelevision::kDuration));
    ImGui::ProgressBar(progress, ImVec2(-1, 0), "");
    if (progress < 1) {
      ImGui::TextDisabled("%s", Localization::GetLocalized("ui_advert_wait").c_str());
    } else if (Button(Localization::GetLocalized("ui_advert_close") + "###close", 0, true)) {
      television.Close();
    }
  }
  EndPanel();
}

}  // namespace app::views
