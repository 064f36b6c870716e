#include <algorithm>
#include <string>

#include "app/views/RecordsPanel.h"
#include "game/persistence/DateCode.h"
#include "game/records/HallOfFameMenu.h"
#include "game/records/ReignEnd.h"

namespace app::views {

using game::Localization;

namespace {

constexpr float kHallWidth = 820;
// Each column's words and its share of the width: names and ends get the room.
constexpr struct {
  const char* key;
  float weight;
} kColumns[] = {{"ui_hallOfFame_rank", 0.5f},
                {"ui_hallOfFame_ruler", 3.0f},
                {"ui_hallOfFame_days", 1.4f},
                {"ui_hallOfFame_end", 3.6f},
                {"ui_hallOfFame_date", 1.5f}};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

// The best reigns as a table: rank, ruler, days in office, how it ended, the date,
// under a header row that stays while the reigns scroll.
void Table(const std::vector<game::HallEntry>& entries) {
  const float height = std::min(ImGui::GetTextLineHeightWithSpacing() * (entries.size() + 1.5f),
                                ImGui::GetIO().DisplaySize.y * 0.6f);
  if (!ImGui::BeginTable("##reigns", kColumnCount, ImGuiTableFlags_ScrollY | ImGuiTableFlags_RowBg,
                         ImVec2(0, height)))
    return;
  ImGui::TableSetupScrollFreeze(0, 1);
  for (const auto& column : kColumns) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthStretch, column.weight);
  ImGui::TableNextRow();
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  for (const auto& column : kColumns) {
    ImGui::TableNextColumn();
    ImGui::TextWrapped("%s", Localization::GetLocalized(column.key).c_str());
  }
  ImGui::PopStyleColor();
  int rank = 0;
  for (const auto& entry : entries) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::Text("%d", ++rank);
    ImGui::TableNextColumn();
    const std::string ruler = entry.ruler.empty() ? Localization::GetLocalized("ui_hallOfFame_nameless") : entry.ruler;
    ImGui::TextWrapped("%s", ruler.c_str());
    ImGui::TableNextColumn();
    ImGui::Text("%d", entry.days);
    ImGui::TableNextColumn();
    ImGui::TextWrapped("%s", Localization::GetLocalized(game::ReignEndTitleKey(entry.end)).c_str());
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(entry.date ? game::DateCode::Iso(*entry.date).c_str()
                                      : Localization::GetLocalized("ui_hallOfFame_undated").c_str());
  }
  ImGui::EndTable();
}

}  // namespace

void DrawHallOfFame(Ui& ui) {
  DrawRecordsPanel<game::HallOfFameMenu>(ui, "##hallOfFame", kHallWidth, "ui_hallOfFame_title",
                                         [](game::HallOfFameMenu& menu) {
                                           if (menu.entries.empty())
                                             Paragraph(Localization::GetLocalized("ui_hallOfFame_empty"));
                                           else
                                             Table(menu.entries);
                                         });
}

}  // namespace app::views
