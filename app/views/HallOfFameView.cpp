#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/views/ColumnFit.h"
#include "app/views/RecordsPanel.h"
#include "game/persistence/DateCode.h"
#include "game/records/HallOfFameMenu.h"
#include "game/records/ReignEnd.h"

namespace app::views {

using game::Localization;

namespace {

constexpr float kHallWidth = 820;
// Each column's header, and whether its cells may take a second line: numbers never do.
constexpr struct {
  const char* key;
  bool wraps;
} kColumns[] = {{"ui_hallOfFame_rank", false},
                {"ui_hallOfFame_ruler", true},
                {"ui_hallOfFame_days", false},
                {"ui_hallOfFame_end", true},
                {"ui_hallOfFame_date", true}};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];
using Row = std::array<std::string, kColumnCount>;

Row HeaderRow() {
  Row row;
  for (int i = 0; i < kColumnCount; ++i) row[i] = Localization::GetLocalized(kColumns[i].key);
  return row;
}

Row ReignRow(int rank, const game::HallEntry& entry) {
  return {std::to_string(rank),
          entry.ruler.empty() ? Localization::GetLocalized("ui_hallOfFame_nameless") : entry.ruler,
          std::to_string(entry.days), Localization::GetLocalized(game::ReignEndTitleKey(entry.end)),
          entry.date ? game::DateCode::Iso(*entry.date) : Localization::GetLocalized("ui_hallOfFame_undated")};
}

void Cells(const Row& row) {
  ImGui::TableNextRow();
  for (int i = 0; i < kColumnCount; ++i) {
    ImGui::TableNextColumn();
    if (kColumns[i].wraps)
      ImGui::TextWrapped("%s", row[i].c_str());
    else
      ImGui::TextUnformatted(row[i].c_str());
  }
}

// The best reigns as a table: rank, ruler, days in office, how it ended, the
// date, under a header row that stays while the reigns scroll.
void Table(const std::vector<game::HallEntry>& entries) {
  std::vector<Row> rows{HeaderRow()};
  for (const auto& entry : entries) rows.push_back(ReignRow(static_cast<int>(rows.size()), entry));
  std::vector<ColumnNeed> needs;
  for (int i = 0; i < kColumnCount; ++i) {
    float widest = 0;
    for (const auto& row : rows) widest = std::max(widest, ImGui::CalcTextSize(row[i].c_str()).x);
    needs.push_back({widest, kColumns[i].wraps});
  }
  // Half a letter's height of air on each side of a cell keeps a header off its
  // neighbour's; the room is counted without the air between cells and without a scroll bar.
  const float padding = ImGui::GetFontSize() / 2;
  const float room =
      ImGui::GetContentRegionAvail().x - 2 * padding * (kColumnCount - 1) - ImGui::GetStyle().ScrollbarSize;
  const auto widths = FitColumns(needs, room, 3 * ImGui::GetFontSize());

  // Tall enough for every row with the lines its wrapped texts take, up to most of the screen.
  const float cellPaddingY = ImGui::GetStyle().CellPadding.y;
  float height = ImGui::GetStyle().ItemSpacing.y;
  for (const auto& row : rows) {
    float lines = 1;
    for (int i = 0; i < kColumnCount; ++i)
      if (kColumns[i].wraps) lines = std::max(lines, std::ceil(ImGui::CalcTextSize(row[i].c_str()).x / widths[i]));
    height += lines * ImGui::GetTextLineHeight() + 2 * cellPaddingY;
  }
  height = std::min(height, ImGui::GetIO().DisplaySize.y * 0.6f);
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(padding, cellPaddingY));
  const bool shown =
      ImGui::BeginTable("##reigns", kColumnCount, ImGuiTableFlags_ScrollY | ImGuiTableFlags_RowBg, ImVec2(0, height));
  ImGui::PopStyleVar();
  if (!shown) return;
  ImGui::TableSetupScrollFreeze(0, 1);
  // Every width is given again each frame: a table latches only the first weights of stretching columns.
  for (float width : widths) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, width);
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  Cells(rows.front());
  ImGui::PopStyleColor();
  for (size_t r = 1; r < rows.size(); ++r) Cells(rows[r]);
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
