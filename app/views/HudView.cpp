#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/PauseMenu.h"

namespace app::views {

using game::Localization;

namespace {

constexpr ImGuiWindowFlags kStrip = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

// An indicator: its icon, its figure, and the marker an offer lights beside it
// (the markers differ in shape: circle, triangle, square, diamond).
void Indicator(Ui& ui, SpriteLookup& sprite, const char* icon, const char* dot, const char* labelKey,
               const engine::Label& value, const engine::Panel& marker) {
  const float size = 30 * ui.scale;
  if (ImTextureID texture = sprite(icon, size)) ImGui::Image(texture, ImVec2(size, size));
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized(labelKey).c_str());
  ImGui::SameLine();
  if (!value.text.empty()) {  // the ecology indicator carries its marker only
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(value.text.c_str());
    ImGui::SameLine();
  }
  const float dotSize = 16 * ui.scale;
  if (ImTextureID texture = marker.shown ? sprite(dot, dotSize) : nullptr)
    ImGui::Image(texture, ImVec2(dotSize, dotSize));
  else
    ImGui::Dummy(ImVec2(dotSize, dotSize));
  ImGui::SameLine(0, 18 * ui.scale);
}

}  // namespace

// The strip along the top: the day, the time of day, the indicators, the price
// of the offer on the card, and the pause button.
void DrawHud(Ui& ui, SpriteLookup sprite) {
  auto* date = game::Date::Instance();
  if (!date) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(12 * ui.scale, 10 * ui.scale));
  auto* indicators = game::IndicatorUI::instance();
  ImGui::SetNextWindowBgAlpha(indicators ? 0.9f * indicators->backgroundOpacity : 0.9f);
  ImGui::Begin("##hud", nullptr, kStrip);
  ImGui::PushFont(ui.title);
  ImGui::TextUnformatted(date->dayText.text.c_str());
  ImGui::PopFont();
  ImGui::SameLine();
  // Answers past midnight keep the clock at midnight until the day turns.
  ImGui::AlignTextToFramePadding();
  ImGui::TextDisabled("%02d:00", std::min(date->hours, 24));
  if (indicators) {
    ImGui::SameLine(0, 24 * ui.scale);
    Indicator(ui, sprite, "indicator_rating", "dot_rating", "ui_rating", indicators->rating, indicators->dots[2]);
    Indicator(ui, sprite, "indicator_population", "dot_population", "ui_population", indicators->population,
              indicators->dots[0]);
    Indicator(ui, sprite, "indicator_budget", "dot_budget", "ui_budget", indicators->wealth, indicators->dots[3]);
    Indicator(ui, sprite, "indicator_ecology", "dot_ecology", "ui_ecology", indicators->ecology, indicators->dots[1]);
    if (indicators->priceTable.shown) {
      ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.70f, 0.16f, 0.12f, 1));
      ImGui::PushFont(ui.title);
      ImGui::TextUnformatted(indicators->price.text.c_str());
      ImGui::PopFont();
      ImGui::PopStyleColor();
    }
  }
  if (ImGui::IsWindowHovered() && ImGui::IsMouseClicked(0) && indicators) indicators->ClickOnIndicatorsUI();
  ImGui::End();

  if (auto* pause = game::PauseMenu::instance(); pause && !pause->isPaused) {
    ImGui::SetNextWindowPos(ImVec2(display.x - 12 * ui.scale, 10 * ui.scale), ImGuiCond_Always, ImVec2(1, 0));
    ImGui::SetNextWindowBgAlpha(0.9f);
    ImGui::Begin("##pauseButton", nullptr, kStrip & ~ImGuiWindowFlags_NoNav);
    if (ImGui::Button("II")) pause->SwitchPause();
    ImGui::End();
  }
}

}  // namespace app::views
