#include <string>

#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/LoadingMenu.h"

namespace app::views {

using game::Localization;

// A tip to read while the next scene is made; at the program's start the bar and
// what is being loaded under it.
void DrawLoading(Ui& ui, SpriteLookup sprite) {
  auto* screen = game::LoadingMenu::Instance();
  if (!screen) return;
  DrawBackdrop(sprite);
  if (BeginPanel("##loading", 620, true, false)) {
    Title(ui.title, Localization::IsRead() ? Localization::GetLocalized("ui_title") : "Zentravia");
    if (!screen->tip.text.empty()) {
      ImGui::TextDisabled("%s", Localization::GetLocalized("ui_loading_tipTitle").c_str());
      Paragraph(screen->tip.text);
    }
    if (screen->layer.shown) {
      ImGui::Spacing();
      ImGui::TextUnformatted(screen->progressText.text.c_str());
      ImGui::ProgressBar(screen->slider, ImVec2(-FLT_MIN, 0), "");
    }
  }
  EndPanel();
}

}  // namespace app::views
