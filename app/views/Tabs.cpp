/*
 * Lays the tabs out as equal buttons on one line, remembers a click by pointer while drawing, and
 * runs that tab's action once the loop is done.
 */
#include "app/views/Tabs.h"

#include <imgui.h>

namespace app::views {

void DrawTabs(game::NavigationBar& bar, const std::string& current) {
  const game::NavigationButtonTab* clicked = nullptr;
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // For a region 400 wide with spacing 8, four tabs get (400 - 24) / 4 = 94 each; an empty bar
  // must skip the division by zero.
  const float width = bar.buttons.empty() ? 0
                                          : (ImGui::GetContentRegionAvail().x - spacing * (bar.buttons.size() - 1)) /
                                                static_cast<float>(bar.buttons.size());
  for (size_t i = 0; i < bar.buttons.size(); ++i) {
    const auto& tab = bar.buttons[i];
    const bool chosen = tab.key == current;
    if (i > 0) ImGui::SameLine();
    if (chosen) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    if (ImGui::Button((tab.title.text + "###tab_" + tab.key).c_str(), ImVec2(width, 0))) clicked = &tab;
    if (chosen) {
      ImGui::PopStyleColor();
      const ImVec2 from = ImGui::GetItemRectMin(), to = ImGui::GetItemRectMax();
      const float rule = 3 * ImGui::GetFontSize() / 19.0f;
      ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(from.x, to.y + rule), ImVec2(to.x, to.y + 2 * rule),
                                                ImGui::GetColorU32(ImGuiCol_Text));
    }
  }
  // Run after the row is drawn: the action may rebuild the bar.
  if (clicked) {
    // The action runs on a copy, since clicked points into bar.buttons and would dangle if the bar
    // were rebuilt.
    game::NavigationButtonTab tab = *clicked;
    tab.ClickTabButton();
  }
}

}  // namespace app::views
