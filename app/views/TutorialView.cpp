/*
 * Draws the open lesson page afresh each frame from the scene's Tutorial object, which holds the
 * text and page number. A click is only noted while the panel is built and handed to that object
 * once the panel is closed.
 */
#include <string>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/persistence/Localization.h"
#include "game/ui/Tutorial.h"

namespace app::views {

using game::Localization;

// The lessons: a page of text, where the reader is, and the two ways on. Enter
// turns the page; Esc puts the lessons away.
void DrawTutorial(Ui& ui) {
  auto* lessons = engine::Runtime::Current().FindObjectOfType<game::Tutorial>();
  if (!lessons || !lessons->tutorial.shown) return;
  bool next = false, skip = false;
  if (BeginPanel("##tutorial", 560, true, OnTop(game::Screen::Tutorial))) {
    Title(ui.title, Localization::GetLocalized("ui_tutorial_title"));
    // Pages count from zero and tutorialPagesCount is the last page's index, so both gain one:
    // page 0 with a count of 4 reads 1 / 5.
    ImGui::TextDisabled("%s %d / %d", Localization::GetLocalized("ui_tutorial_page").c_str(), lessons->tutorialPage + 1,
                        lessons->tutorialPagesCount + 1);
    Paragraph(lessons->tutorialText.text);
    ImGui::Spacing();
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    skip = Button(Localization::GetLocalized("ui_tutorial_skip") + "###skip", half);
    ImGui::SameLine();
    const bool last = lessons->tutorialPage >= lessons->tutorialPagesCount;
    // Only the part after ### makes the button's id, so it stays the same button when its label
    // changes from next to done.
    next = Button(Localization::GetLocalized(last ? "ui_tutorial_done" : "ui_tutorial_next") + "###next", half, true);
  }
  EndPanel();
  if (next)
    lessons->ShowNextTutorialUI();
  else if (skip)
    lessons->SkipTutorial();
}

}  // namespace app::views
