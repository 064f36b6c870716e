#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"

namespace app::views {

void DrawInformationBoard(Ui& ui, SpriteLookup sprite) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->informationBoard.shown) return;
  if (BeginPaperPanel("##board", kBoard, 520, sprite(kBoard.sprite, 520 * ui.scale))) {
    RevealedParagraph(level->informationBoardText);
    ImGui::Spacing();
    if (Button(game::Localization::GetLocalized("ui_close"), 0, true)) level->HideInformationBoeard();
  }
  EndPaperPanel();
}

void DrawEndMessage(Ui& ui, SpriteLookup sprite) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->endMessage.shown) return;
  if (BeginPaperPanel("##endMessage", kAnnouncement, 540, sprite(kAnnouncement.sprite, 540 * ui.scale), true)) {
    Paragraph(level->endMessageText.text);
    ImGui::Spacing();
    if (Button(game::Localization::GetLocalized("ui_close"), 0, true)) level->HideEndMessage();
  }
  EndPaperPanel();
}

}  // namespace app::views
