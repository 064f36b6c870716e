/*
 * Draws two overlays for a level, reading the state held by the game's UI singletons and changing
 * none of it. Both functions draw nothing while their singleton is missing or its panel is hidden.
 */
#include <cmath>

#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/persistence/Localization.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/LevelUI.h"

namespace app::views {

// "NuclearWar": a white flash that burns down to an orange glow.
void DrawNuclearWar(Ui& ui) {
  auto* level = game::LevelUI::instance();
  if (!level || !level->nuclearWarScreen.shown) return;
  const float t = static_cast<float>(engine::Runtime::Current().time.time - level->nuclearWarStartedAt);
  // Falls from 1 to 0 by t = 1.2 and stays there. At t = 0.6 it is about 0.5, so the fill is about
  // (255, 190, 140); the alpha stays 200, leaving what lies behind faintly visible.
  const float flash = std::max(0.0f, 1.0f - t / 1.2f);
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // The background list is painted behind every ImGui window, so the glow never covers a menu.
  auto* draw = ImGui::GetBackgroundDrawList();
  draw->AddRectFilled(ImVec2(0, 0), display, IM_COL32(255, 140 + static_cast<int>(100 * flash), 40 + static_cast<int>(200 * flash), 200));
  const std::string text = game::Localization::GetLocalized("ui_nuclearWar");
  ImGui::PushFont(ui.title);
  // Measured with the title font at its normal size, hence the same 1.6 factor when the enlarged
  // text is centred below.
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  draw->AddText(ui.title, ui.title->FontSize * 1.6f, ImVec2((display.x - size.x * 1.6f) / 2, display.y * 0.2f),
                IM_COL32(60, 20, 10, 255), text.c_str());
  ImGui::PopFont();
}

void DrawEndingNotice(Ui& ui) {
  auto* endings = game::EndingsLevelUI::instance();
  if (!endings || !endings->endingUnlockedNotification.shown) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // The pivot (0.5, 0) centres the notice whatever width its text gives it.
  ImGui::SetNextWindowPos(ImVec2(display.x / 2, 70 * ui.scale), ImGuiCond_Always, ImVec2(0.5f, 0));
  ImGui::Begin("##ending", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  ImGui::TextDisabled("%s", game::Localization::GetLocalized("ui_endingUnlocked").c_str());
  ImGui::PushFont(ui.title);
  ImGui::TextUnformatted(endings->notificationText.text.c_str());
  ImGui::PopFont();
  ImGui::End();
}

}  // namespace app::views
