/*
 * Draws the button that opens the business register and the register itself, both from the state
 * of BuisnessesList. The register arrives as three texts of several lines; line n of each goes
 * into table row n, so the texts have to keep an entry on the same line in all three. Clicks are
 * noted while drawing and passed to the list only after the window has ended.
 */
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/views/Focus.h"
#include "app/views/Tabs.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/BuisnessesList.h"

namespace app::views {

using game::Localization;

namespace {
constexpr float kListWidth = 720;

// Empty lines are kept, since dropping one would shift the rows below it against the other
// columns. A text "a\n" gives "a" and an empty line, and an empty text gives one empty line, so
// the result has at least one element.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; from = at + 1, at = text.find('\n', from))
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

// ImGui clears Active at the start of a frame and Begin sets it again, so a window counts only if
// it was begun earlier in the same frame. Otherwise the result is 0, which drops out of the
// caller's maximum.
float BottomOfShown(const char* window) {
  const ImGuiWindow* found = ImGui::FindWindowByName(window);
  return found && found->Active ? found->Pos.y + found->Size.y : 0;
}
}  // namespace

// The business register's button waits under the notepad's while the state has
// businesses to list.
void DrawBusinessButton(Ui& ui) {
  auto* list = game::BuisnessesList::instance();
  if (!list || !list->button.shown) return;
  // With bottoms at 60, 100 and 0 and a scale of 1, the button's window starts at 108.
  const float top = std::max({BottomOfShown("##hud"), BottomOfShown("##newsButton"), BottomOfShown("##notesButton")});
  BeginEdgeWindow("##businessButton", ImVec2(12 * ui.scale, top + 8 * ui.scale));
  const bool clicked = ImGui::Button(Localization::GetLocalized("ui_buinesses_button").c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized("ui_buinesses_tooltip").c_str());
  ImGui::End();
  if (clicked) list->ClickShowList();
}

// The register: its two tabs, then three columns of a header and one line per entry.
void DrawBusinessList(Ui& ui) {
  auto* list = game::BuisnessesList::instance();
  if (!list || !list->buisnessesListMenu.shown) return;
  bool closed = false;
  if (BeginPanel("##business", kListWidth, true, OnTop(game::Screen::Business))) {
    Title(ui.title, Localization::GetLocalized("ui_buinesses_title"));
    DrawTabs(list->navigationBar, list->currentTab);
    ImGui::Spacing();
    // Line by line, so an entry that wraps keeps its row together.
    const std::vector<std::string> columns[] = {Lines(list->firstRow.text), Lines(list->secondRow.text),
                                                Lines(list->thirdRow.text)};
    const size_t rows = std::max({columns[0].size(), columns[1].size(), columns[2].size()});
    // One line more than the rows need, up to 55% of the display; beyond that the table scrolls.
    // At 20 pixels a line, 9 rows get 200, while 50 rows on a 720 pixel display are held to 396.
    const float height =
        std::min(ImGui::GetTextLineHeightWithSpacing() * (rows + 1), ImGui::GetIO().DisplaySize.y * 0.55f);
    if (ImGui::BeginTable("##columns", 3,
                          ImGuiTableFlags_SizingStretchProp | ImGuiTableFlags_ScrollY | ImGuiTableFlags_RowBg,
                          ImVec2(0, height))) {
      for (size_t row = 0; row < rows; ++row) {
        ImGui::TableNextRow();
        for (const auto& column : columns) {
          ImGui::TableNextColumn();
          // The conditional yields a temporary string, which the const reference keeps alive for
          // the rest of the loop body. A column with fewer lines fills its remaining cells with
          // empty text.
          const std::string& text = row < column.size() ? column[row] : std::string();
          if (row == 0)
            ImGui::TextDisabled("%s", text.c_str());
          else
            ImGui::TextWrapped("%s", text.c_str());
        }
      }
      ImGui::EndTable();
    }
    closed = Button(Localization::GetLocalized("ui_close") + "###closeBusiness", 0, true);
  }
  EndPanel();
  if (closed) list->ClickClose();
}

}  // namespace app::views
