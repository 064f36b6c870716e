/*
 * Shows two notices of the level, the information board and the end message, as paper panels with
 * a close button. Both go through Notice, which only reports the click; the caller hides its
 * notice afterwards, once the panel has ended.
 */
#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"

namespace app::views {

namespace {
// A notice's text scrolls above its close button when it is long; the button stays on the paper.
bool Notice(const char* id, const Paper& paper, float width, const SpriteLookup& sprite, bool topmost,
            const std::function<void()>& text) {
  // Stays false when the panel does not open; EndPaperPanel runs in that case too.
  bool closed = false;
  if (BeginPaperPanel(id, paper, width, sprite, topmost)) {
    // Keeps one framed row with its spacing free under the text, the room the close button takes.
    BeginPaperText("##text", ImGui::GetFrameHeightWithSpacing());
    text();
    EndPaperText();
    closed = Button(game::Localization::GetLocalized("ui_close") + "###close", 0, true);
  }
  EndPaperPanel();
  return closed;
}
}  // namespace

void DrawInformationBoard(Ui& ui, SpriteLookup sprite) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->informationBoard.shown) return;
  if (Notice("##board", kBoard, 520, sprite, OnTop(game::Screen::Board),
             [&] { RevealedParagraph(level->informationBoardText); }))
    level->HideInformationBoeard();
}

void DrawEndMessage(Ui& ui, SpriteLookup sprite) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->endMessage.shown) return;
  if (Notice("##endMessage", kAnnouncement, 540, sprite,
             OnTop(game::Screen::EndMessage), [&] { Paragraph(level->endMessageText.text); }))
    level->HideEndMessage();
}

}  // namespace app::views
