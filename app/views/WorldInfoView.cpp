#include <imgui_internal.h>

#include <algorithm>

#include "app/views/Focus.h"
#include "app/views/Tabs.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"
#include "game/ui/WorldInfo.h"

namespace app::views {

using game::Localization;

namespace {

constexpr float kWidth = 760;
constexpr float kTextLines = 9;

game::WorldInfo* World() { return engine::Runtime::Current().FindObjectOfType<game::WorldInfo>(); }

// The lower edge of a button window drawn this frame, 0 when it is not drawn.
float LowerEdge(const char* window) {
  const ImGuiWindow* found = ImGui::FindWindowByName(window);
  return found && found->Active ? found->Pos.y + found->Size.y : 0;
}

}  // namespace

// The world button waits at the map's edge under the other buttons there.
void DrawWorldInfoButton(Ui& ui) {
  game::WorldInfo* world = World();
  if (!world || !world->worldInfoButton.shown) return;
  float top = LowerEdge("##hud");
  for (const char* above : {"##newsButton", "##notesButton", "##diaryButton", "##businessButton"})
    top = std::max(top, LowerEdge(above));
  BeginEdgeWindow("##worldInfoButton", ImVec2(12 * ui.scale, top + 8 * ui.scale));
  const bool clicked = ImGui::Button(Localization::GetLocalized("ui_worldInfo_button").c_str());
  ImGui::End();
  if (clicked) world->ClickShowWorldInfo();
}

// The three states side by side, in one size of type, or the alliances page.
void DrawWorldInfo(Ui& ui) {
  game::WorldInfo* world = World();
  if (!world || !world->worldInfo.shown) return;
  bool closed = false;
  if (BeginPanel("##worldInfo", kWidth, true, OnTop(game::Screen::WorldInfo))) {
    Title(ui.title, Localization::GetLocalized("ui_worldInfo_title"));
    DrawTabs(world->navigationBar, world->tab);
    ImGui::Spacing();
    const float height =
        std::min(kTextLines * ImGui::GetTextLineHeightWithSpacing(), ImGui::GetIO().DisplaySize.y * 0.5f);
    ImGui::BeginChild("##page", ImVec2(0, height), false);
    if (world->alliancesContent.shown) {
      Paragraph(world->alliancesInfo.text);
    } else if (world->worldContent.shown && ImGui::BeginTable("##states", 3, ImGuiTableFlags_BordersInnerV)) {
      for (const engine::Label* column : {&world->reichInfo, &world->utopiaInfo, &world->dystopiaInfo}) {
        ImGui::TableNextColumn();
        Paragraph(column->text);
      }
      ImGui::EndTable();
    }
    ImGui::EndChild();
    closed = Button(Localization::GetLocalized("ui_close") + "###close", 0, true);
  }
  EndPanel();
  if (closed) world->HideWorldInfo();
}

}  // namespace app::views
