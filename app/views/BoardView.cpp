#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"

namespace app::views {

void DrawInformationBoard(Ui& ui) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->informationBoard.shown) return;
  if (BeginPanel("##board", 500, level->darkBackground.shown)) {
    RevealedParagraph(level->informationBoardText);
    ImGui::Spacing();
    if (Button(game::Localization::GetLocalized("ui_close"), 0, true)) level->HideInformationBoeard();
  }
  EndPanel();
}

void DrawEndMessage(Ui& ui) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->endMessage.shown) return;
  if (BeginPanel("##endMessage", 520, true, true)) {
    Paragraph(level->endMessageText.text);
    ImGui::Spacing();
    if (Button(game::Localization::GetLocalized("ui_close"), 0, true)) level->HideEndMessage();
  }
  EndPanel();
}

}  // namespace app::views
