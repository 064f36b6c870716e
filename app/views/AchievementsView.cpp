#include "app/views/RecordsPanel.h"
#include "game/persistence/DateCode.h"
#include "game/records/Achievements.h"
#include "game/records/AchievementsMenu.h"

namespace app::views {

using game::Achievements;
using game::Localization;

namespace {

constexpr float kListWidth = 680;

// One achievement under its title: the day it was won, or greyed with a hint of how
// it is won and the words "not yet", so grey is never the only sign.
void Row(Ui& ui, const game::AchievementRow& row) {
  ImGui::PushID(row.setting.c_str());
  if (!row.wonOn) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  ImGui::PushFont(ui.title);
  ImGui::TextWrapped("%s", Localization::GetLocalized(Achievements::TextKey(row.setting, "title")).c_str());
  ImGui::PopFont();
  Paragraph(Localization::GetLocalized(Achievements::TextKey(row.setting, row.wonOn ? "line" : "hint")));
  if (row.wonOn) {
    ImGui::TextDisabled("%s %s", Localization::GetLocalized("ui_achievements_wonOn").c_str(),
                        game::DateCode::Iso(*row.wonOn).c_str());
  } else {
    ImGui::TextUnformatted(Localization::GetLocalized("ui_achievements_notWon").c_str());
    ImGui::PopStyleColor();
  }
  ImGui::PopID();
  ImGui::Spacing();
}

}  // namespace

void DrawAchievements(Ui& ui) {
  DrawRecordsPanel<game::AchievementsMenu>(
      ui, "##achievements", kListWidth, "ui_achievements_title", [&ui](game::AchievementsMenu& menu) {
        ImGui::TextDisabled("%s: %d / %d", Localization::GetLocalized("ui_achievements_count").c_str(),
                            menu.WonCount(), static_cast<int>(menu.rows.size()));
        ImGui::Separator();
        const float height = ImGui::GetIO().DisplaySize.y * 0.6f;
        ImGui::BeginChild("##achievementsList", ImVec2(0, height), false, ImGuiWindowFlags_NavFlattened);
        for (const auto& row : menu.rows) Row(ui, row);
        ImGui::EndChild();
      });
}

}  // namespace app::views
