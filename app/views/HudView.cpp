#include "app/views/Focus.h"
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

struct Indicator {
  const char* icon;
  const char* dot;
  const char* tooltipKey;
  const engine::Label& value;
  const engine::Panel& marker;
  bool alarming = false;               // bad news: red, with a warning sign
  const engine::Panel* tag = nullptr;  // the price tag of the offer on the card, beside the budget
  const engine::Label* tagText = nullptr;
};

// How wide an indicator draws, its gap after it included (a warning sign or a
// price tag aside: they come and go, and the strip must not jump with them).
float Width(const Ui& ui, const Indicator& indicator) {
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  return (30 + 16 + 18) * ui.scale + 2 * spacing + ImGui::CalcTextSize(indicator.value.text.c_str()).x;
}

// An indicator: its icon, its figure, and the marker an offer lights beside it
// (the markers differ in shape: circle, triangle, square, diamond). One that would
// run under the pause button (a phone held upright) starts a second line.
void Draw(Ui& ui, SpriteLookup& sprite, const Indicator& indicator, float right) {
  if (ImGui::GetCursorScreenPos().x + Width(ui, indicator) > right) ImGui::NewLine();
  const float size = 30 * ui.scale;
  if (ImTextureID texture = sprite(indicator.icon, size)) ImGui::Image(texture, ImVec2(size, size));
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized(indicator.tooltipKey).c_str());
  ImGui::SameLine();
  if (indicator.alarming) {
    WarningSign(ImGui::GetFrameHeight());
    ImGui::SameLine(0, ImGui::GetStyle().ItemSpacing.x / 2);
  }
  if (!indicator.value.text.empty()) {  // the ecology indicator carries its marker only
    ImGui::AlignTextToFramePadding();
    if (indicator.alarming) ImGui::PushStyleColor(ImGuiCol_Text, kWarningInk);
    ImGui::TextUnformatted(indicator.value.text.c_str());
    if (indicator.alarming) ImGui::PopStyleColor();
    ImGui::SameLine();
  }
  if (indicator.tag && indicator.tag->shown) {
    // A price tag, framed as one, so it never reads as a second figure of the budget.
    const ImVec4 red(0.70f, 0.16f, 0.12f, 1);
    ImGui::PushStyleColor(ImGuiCol_Text, red);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(indicator.tagText->text.c_str());
    ImGui::PopStyleColor();
    const ImVec2 from = ImGui::GetItemRectMin(), to = ImGui::GetItemRectMax();
    const float padX = 5 * ui.scale, padY = 2 * ui.scale;
    ImGui::GetWindowDrawList()->AddRect(ImVec2(from.x - padX, from.y - padY), ImVec2(to.x + padX, to.y + padY),
                                        ImGui::GetColorU32(red), 4 * ui.scale, 0, 1.5f * ui.scale);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized("ui_offer_price").c_str());
    ImGui::SameLine();
  }
  const float dotSize = 16 * ui.scale;
  if (ImTextureID texture = indicator.marker.shown ? sprite(indicator.dot, dotSize) : nullptr)
    ImGui::Image(texture, ImVec2(dotSize, dotSize));
  else
    ImGui::Dummy(ImVec2(dotSize, dotSize));
  ImGui::SameLine(0, 18 * ui.scale);
}

float Bottom() { return ImGui::GetWindowPos().y + ImGui::GetWindowSize().y; }

}  // namespace

// The strip along the top: the day, the time of day, the indicators with the
// price of the offer on the card beside the budget, and the pause button.
void DrawHud(Ui& ui, SpriteLookup sprite) {
  ReserveTop(0);
  auto* date = game::Date::Instance();
  if (!date) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(12 * ui.scale, 10 * ui.scale));
  ImGui::SetNextWindowBgAlpha(0.9f);
  // The strip sits beside the card, not under it (a card may be paused over);
  // under any other screen it waits. It never takes the keyboard: Esc pauses.
  const ImGuiWindowFlags strip = kStrip | TouchFlags(OnTop(game::Screen::Map) || OnTop(game::Screen::Card));
  ImGui::Begin("##hud", nullptr, strip);
  ImGui::PushFont(ui.title);
  ImGui::TextUnformatted(date->dayText.text.c_str());
  ImGui::PopFont();
  ImGui::SameLine();
  ImGui::AlignTextToFramePadding();
  ImGui::TextDisabled("%s", game::IndicatorUI::ClockText(date->hours).c_str());
  if (const auto* hud = game::IndicatorUI::instance()) {
    ImGui::SameLine(0, 24 * ui.scale);
    const bool inDebt = hud->InDebt();
    // Where the pause button's window begins, less the strip's own padding.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float right = display.x - 12 * ui.scale - ImGui::CalcTextSize("II").x - 2 * style.FramePadding.x -
                        3 * style.WindowPadding.x;
    Draw(ui, sprite, {"indicator_rating", "dot_rating", "ui_rating", hud->rating, hud->dots[2]}, right);
    Draw(ui, sprite, {"indicator_population", "dot_population", "ui_population", hud->population, hud->dots[0]},
         right);
    Draw(ui, sprite,
         {"indicator_budget", "dot_budget", inDebt ? "ui_budget_inDebt" : "ui_budget", hud->wealth, hud->dots[3],
          inDebt, &hud->priceTable, &hud->price},
         right);
    Draw(ui, sprite, {"indicator_ecology", "dot_ecology", "ui_ecology", hud->ecology, hud->dots[1]}, right);
  }
  // The strip stays solid whatever is clicked on it: its figures must stay readable over the map.
  float bottom = Bottom();
  ImGui::End();

  if (auto* pause = game::PauseMenu::instance(); pause && !pause->isPaused) {
    ImGui::SetNextWindowPos(ImVec2(display.x - 12 * ui.scale, 10 * ui.scale), ImGuiCond_Always, ImVec2(1, 0));
    ImGui::SetNextWindowBgAlpha(0.9f);
    ImGui::Begin("##pauseButton", nullptr, strip);
    if (ImGui::Button("II")) pause->SwitchPause();
    bottom = std::max(bottom, Bottom());
    ImGui::End();
  }
  ReserveTop(bottom);
}

}  // namespace app::views
