#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/ui/PauseMenu.h"

namespace app::views {

using game::Localization;

// The strip along the top: the day, the time of day, and the pause button.
void DrawHud(Ui& ui) {
  auto* date = game::Date::Instance();
  if (!date) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(12 * ui.scale, 10 * ui.scale));
  ImGui::SetNextWindowBgAlpha(0.9f);
  ImGui::Begin("##hud", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  ImGui::PushFont(ui.title);
  ImGui::TextUnformatted(date->dayText.text.c_str());
  ImGui::PopFont();
  ImGui::SameLine();
  // Answers past midnight keep the clock at midnight until the day turns.
  ImGui::AlignTextToFramePadding();
  ImGui::TextDisabled("%02d:00", std::min(date->hours, 24));
  ImGui::End();

  if (auto* pause = game::PauseMenu::instance(); pause && !pause->isPaused) {
    ImGui::SetNextWindowPos(ImVec2(display.x - 12 * ui.scale, 10 * ui.scale), ImGuiCond_Always, ImVec2(1, 0));
    ImGui::SetNextWindowBgAlpha(0.9f);
    ImGui::Begin("##pauseButton", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
    if (ImGui::Button("II")) pause->SwitchPause();
    ImGui::End();
  }
}

}  // namespace app::views
