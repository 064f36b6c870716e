#include <algorithm>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/HexInfo.h"

namespace app::views {

using game::Localization;

// The tapped hex's card in the lower left corner: what the hex is, and the
// buttons that act on it. It never takes the keyboard, and under any other screen
// it cannot be touched either.
void DrawHexInfo(Ui& ui) {
  auto* info = game::HexInfo::instance();
  if (!info || !info->hexInfo.shown) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const float width = std::min(360 * ui.scale, display.x - 24 * ui.scale);
  ImGui::SetNextWindowPos(ImVec2(12 * ui.scale, display.y - 12 * ui.scale), ImGuiCond_Always, ImVec2(0, 1));
  ImGui::SetNextWindowSize(ImVec2(width, 0), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.94f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                 TouchFlags(OnTop(game::Screen::Map));
  if (ImGui::Begin("##hexInfo", nullptr, flags)) {
    Paragraph(info->hexInfoText.text);
    const bool demolish = info->demolishButton.shown, politics = info->politicsButton.shown;
    if (demolish || politics) ImGui::Spacing();
    if (demolish && ImGui::Button(Localization::GetLocalized("ui_hexInfo_demolish").c_str())) info->Demolish();
    if (demolish && politics) ImGui::SameLine();
    if (politics && ImGui::Button(Localization::GetLocalized("ui_hexInfo_politics").c_str()))
      info->ShowPoliticsManagement();
  }
  ImGui::End();
}

void DrawMapViews(Ui& ui) {
  DrawDamageTexts(ui);
  DrawHexInfo(ui);
}

}  // namespace app::views
