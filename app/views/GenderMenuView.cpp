/*
 * Asks the player to choose a gender while the level's gender panel is shown, and hands the choice
 * to the player object. The panel has no close button, so the view offers no way on but choosing.
 */
#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/core/Player.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"

namespace app::views {

using game::Localization;

void DrawGenderMenu(Ui& ui) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->genderMenu.shown) return;
  if (BeginPanel("##gender", 520, true, OnTop(game::Screen::Gender))) {
    Title(ui.title, Localization::GetLocalized("ui_selectGender_title"));
    Paragraph(Localization::GetLocalized("ui_selectGender_text"));
    // Two buttons and the gap between them fill the row exactly: 500 of room with a gap of 8 gives
    // 246 each.
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    if (Button(Localization::GetLocalized("ui_selectGender_male"), half, true)) game::Player::Instance()->SelectMaleGenderUI();
    ImGui::SameLine();
    if (Button(Localization::GetLocalized("ui_selectGender_female"), half)) game::Player::Instance()->SelectFemaleGenderUI();
  }
  EndPanel();
}

}  // namespace app::views
