#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/views/Focus.h"
#include "app/views/Tabs.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/ui/CompassMenu.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NuclearButton.h"
#include "game/ui/PoliticsMenu.h"

namespace app::views {

using game::Localization;

namespace {

std::string L(const std::string& key) { return Localization::GetLocalized(key); }

constexpr float kFlapSeconds = 0.25f;
const ImVec4 kRed{0.74f, 0.11f, 0.08f, 1};
const ImVec4 kRedLit{0.86f, 0.18f, 0.12f, 1};
const ImVec4 kRedPressed{0.55f, 0.07f, 0.05f, 1};

// How far the flap has moved on its last way, from 0 to 1.
float FlapProgress(const game::NuclearButton& button) {
  if (button.animationStartedAt < 0) return 1;
  const double since = engine::Runtime::Current().time.time - button.animationStartedAt;
  return std::clamp(static_cast<float>(since) / kFlapSeconds, 0.0f, 1.0f);
}

// The flap and, while it is up, the red button under it, drawn growing out of the
// desk as the flap lifts. Returns what was pressed; the caller acts after drawing.
struct NuclearPress {
  bool flap = false, button = false;
};
NuclearPress DrawNuclearControls(Ui& ui, float width) {
  NuclearPress pressed;
  auto* nuclear = game::NuclearButton::Instance();
  if (!nuclear || !game::NuclearButton::IsInstalled()) return pressed;
  ImGui::PushID("nuclear");
  pressed.flap = Button(L(nuclear->isPulledOut ? "ui_nuclear_flap_close" : "ui_nuclear_flap_open"), width);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", L("ui_nuclear_flap_tooltip").c_str());
  const float progress = FlapProgress(*nuclear);
  const float shown = nuclear->isPulledOut ? progress : 1 - progress;
  const float height = ImGui::GetFrameHeight() * 1.6f * shown;
  if (height > 1) {
    // Striped like any machine that must not be touched; the label says what it does, not only the colour.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(at, ImVec2(at.x + width, at.y + height), IM_COL32(40, 34, 30, 255), 4 * ui.scale);
    const float stripe = 10 * ui.scale;
    draw->PushClipRect(at, ImVec2(at.x + width, at.y + height), true);
    for (float x = -height; x < width; x += 2 * stripe)
      draw->AddQuadFilled(ImVec2(at.x + x, at.y + height), ImVec2(at.x + x + stripe, at.y + height),
                          ImVec2(at.x + x + stripe + height, at.y), ImVec2(at.x + x + height, at.y),
                          IM_COL32(230, 184, 40, 255));
    draw->PopClipRect();
    const float inset = 5 * ui.scale;
    ImGui::SetCursorScreenPos(ImVec2(at.x + inset, at.y + std::min(inset, height / 4)));
    ImGui::PushStyleColor(ImGuiCol_Button, kRed);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kRedLit);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, kRedPressed);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
    const ImVec2 size(width - 2 * inset, std::max(height - 2 * std::min(inset, height / 4), 1.0f));
    // A button half out of the desk cannot be reached yet.
    if (nuclear->isPulledOut && progress >= 1 && !nuclear->isPressed) {
      pressed.button = ImGui::Button(L("ui_nuclear_button").c_str(), size);
    } else {
      ImGui::BeginDisabled();
      ImGui::Button(L("ui_nuclear_button").c_str(), size);
      ImGui::EndDisabled();
    }
    ImGui::PopStyleColor(4);
    ImGui::SetCursorScreenPos(ImVec2(at.x, at.y + height + ImGui::GetStyle().ItemSpacing.y));
    ImGui::Dummy(ImVec2(width, 0));
  }
  ImGui::PopID();
  return pressed;
}

void Act(const NuclearPress& pressed) {
  auto* nuclear = game::NuclearButton::Instance();
  if (pressed.flap) nuclear->PullOutUI();
  if (pressed.button) nuclear->ClickNuclearButtonUI();
}

// The compass square: four quarters in the usual colours, the axes with their
// names at the ends, and the marker where the course stands.
void DrawCompassPicture(Ui& ui, const game::PoliticalCompassUI& compass, float side) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float left = at.x + (ImGui::GetContentRegionAvail().x - side) / 2;
  const float labelHeight = ImGui::GetTextLineHeightWithSpacing();
  const ImVec2 from(left, at.y + labelHeight), to(left + side, at.y + labelHeight + side);
  const ImVec2 centre((from.x + to.x) / 2, (from.y + to.y) / 2);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(from, centre, IM_COL32(232, 146, 136, 255));  // authoritarian left
  draw->AddRectFilled(ImVec2(centre.x, from.y), ImVec2(to.x, centre.y),
                      IM_COL32(140, 182, 230, 255));  // authoritarian right
  draw->AddRectFilled(ImVec2(from.x, centre.y), ImVec2(centre.x, to.y),
                      IM_COL32(160, 214, 150, 255));              // libertarian left
  draw->AddRectFilled(centre, to, IM_COL32(206, 170, 222, 255));  // libertarian right
  const ImU32 ink = IM_COL32(58, 48, 40, 255);
  draw->AddRect(from, to, ink, 0, 0, 2 * ui.scale);
  draw->AddLine(ImVec2(centre.x, from.y), ImVec2(centre.x, to.y), ink, 1.5f * ui.scale);
  draw->AddLine(ImVec2(from.x, centre.y), ImVec2(to.x, centre.y), ink, 1.5f * ui.scale);
  const auto label = [&](const std::string& text, ImVec2 where, ImVec2 pivot) {
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    draw->AddText(ImVec2(where.x - size.x * pivot.x, where.y - size.y * pivot.y), ImGui::GetColorU32(ImGuiCol_Text),
                  text.c_str());
  };
  const float pad = 4 * ui.scale;
  label(L("ui_compass_authoritarian"), ImVec2(centre.x, from.y - pad), ImVec2(0.5f, 1));
  label(L("ui_compass_libertarian"), ImVec2(centre.x, to.y + pad), ImVec2(0.5f, 0));
  label(L("ui_compass_left"), ImVec2(from.x + pad, centre.y + pad), ImVec2(0, 0));
  label(L("ui_compass_right"), ImVec2(to.x - pad, centre.y + pad), ImVec2(1, 0));
  // The picture's units to pixels: the square is the picture less its frame.
  const float k = side / compass.quadSideLength;
  const ImVec2 marker(centre.x + compass.point.x * k, centre.y - compass.point.y * k);
  const float radius = compass.pointSideLength * k / 2;
  draw->AddCircleFilled(marker, radius + 2 * ui.scale, IM_COL32_WHITE);
  draw->AddCircleFilled(marker, radius, ink);
  draw->AddCircleFilled(marker, radius * 0.4f, IM_COL32(214, 40, 28, 255));
  ImGui::Dummy(ImVec2(side, side + 2 * labelHeight));
}

}  // namespace

// The foreign-affairs desk at the right edge, under the pause button: the
// neighbours' embassies, the compass and, once it is installed, the button.
void DrawPoliticsDesk(Ui& ui) {
  if (!game::LevelUI::instance() || game::PoliticsMenu::Neighbours().empty()) return;
  auto* menu = game::PoliticsMenu::Instance();
  auto* compass = game::CompassMenu::Instance();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const float width = 150 * ui.scale;
  // Below the strip, the pause button and the office's door, wherever a narrow screen put it.
  const float top = std::max({BottomOf("##pauseButton"), BottomOf("##hud"), BottomOf("##officeButton")}) + 8 * ui.scale;
  BeginEdgeWindow("##politicsDesk",
                  ImVec2(display.x - 12 * ui.scale - width - 2 * ImGui::GetStyle().WindowPadding.x, top));
  ImGui::TextDisabled("%s", L("ui_politics_desk").c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", L("ui_politics_desk_tooltip").c_str());
  game::AState* opened = nullptr;
  for (game::AState* neighbour : game::PoliticsMenu::Neighbours()) {
    ImGui::PushID(neighbour);
    if (Button(neighbour->GetSelfName(), width)) opened = neighbour;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", L("ui_politics_neighbour_tooltip").c_str());
    ImGui::PopID();
  }
  const bool showCompass = Button(L("ui_compass_button"), width);
  const NuclearPress pressed = DrawNuclearControls(ui, width);
  ImGui::End();
  if (opened) menu->Show(opened);
  if (showCompass) compass->ClickShowCompass();
  Act(pressed);
}

// A neighbour's report and what diplomacy can try today; the button, once
// installed, is on this desk too, within reach of the keyboard.
void DrawPoliticsMenu(Ui& ui) {
  auto* menu = engine::Runtime::Current().FindObjectOfType<game::PoliticsMenu>();
  if (!menu || !menu->menu.shown || !menu->state) return;
  int clicked = -1;
  bool closed = false;
  NuclearPress pressed;
  if (BeginPanel("##politics", 440, true, OnTop(game::Screen::Politics))) {
    Title(ui.title, menu->state->GetSelfName());
    Paragraph(menu->baseInfo.text);
    ImGui::Spacing();
    if (menu->buttons.empty()) {
      ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
      Paragraph(L("ui_politics_noActions"));
      ImGui::PopStyleColor();
    }
    for (size_t i = 0; i < menu->buttons.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      if (Button(menu->buttons[i].title.text + "###" + menu->buttons[i].key, 0, i == 0)) clicked = static_cast<int>(i);
      ImGui::PopID();
    }
    if (game::NuclearButton::IsInstalled()) {
      ImGui::Spacing();
      pressed = DrawNuclearControls(ui, ImGui::GetContentRegionAvail().x);
    }
    ImGui::Spacing();
    closed = Button(L("ui_close") + "###close", 0, menu->buttons.empty());
  }
  EndPanel();
  // Act after drawing: each action rebuilds the buttons.
  if (closed) return menu->Hide();
  if (clicked >= 0) menu->ClickButton(static_cast<size_t>(clicked));
  Act(pressed);
}

// The compass with its two tabs, the course's marker and what the tab is about.
void DrawCompassMenu(Ui& ui) {
  auto* compass = engine::Runtime::Current().FindObjectOfType<game::CompassMenu>();
  if (!compass || !compass->compassMenu.shown) return;
  bool closed = false;
  if (BeginPanel("##compass", 400, true, OnTop(game::Screen::Compass))) {
    Title(ui.title, compass->title.text);
    DrawTabs(compass->navigationBar, compass->currentTab);
    ImGui::Spacing();
    const float side = std::min(ImGui::GetContentRegionAvail().x * 0.8f, ImGui::GetIO().DisplaySize.y - 260 * ui.scale);
    DrawCompassPicture(ui, compass->commonCompassUI, std::max(side, 80 * ui.scale));
    Paragraph(compass->description.text);
    ImGui::Spacing();
    closed = Button(L("ui_close") + "###close", 0, true);
  }
  EndPanel();
  if (closed) compass->HideCompass();
}

}  // namespace app::views
