/*
 * Draws the settings window straight from the open settings object each frame: a table of
 * checkboxes, rows for vsync, language and the stepped values, then clearing the data and closing.
 * Clicks on these controls go to that object while the window is being drawn; only closing waits
 * until the panel has ended. A layout pass measures the boxes before the table is begun.
 */
#include <algorithm>
#include <string>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/SettingsUI.h"

namespace app::views {

using game::Localization;

namespace {

constexpr float kSettingsWidth = 680;

// A label on the left and its control on the right half of the line.
void RowLabel(const std::string& text) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(text.c_str());
  // The text has already moved the cursor to the next line, so the width measured is the whole
  // line's: at 600 the control starts 330 from the window's left.
  ImGui::SameLine(ImGui::GetContentRegionAvail().x * 0.55f);
}

// A stepped setting: its value between a button down and a button up.
void Stepper(game::SettingsUI& settings, const game::SteppedSetting& setting) {
  // Each row has the same "-" and "+" labels; the setting's key keeps their ids apart.
  ImGui::PushID(setting.key);
  RowLabel(Localization::GetLocalized(setting.labelKey));
  const int value = game::SettingsUI::Value(setting);
  const float side = ImGui::GetFrameHeight() * 1.4f;
  ImGui::BeginDisabled(value <= setting.min);
  if (ImGui::Button("-", ImVec2(side, 0))) settings.Step(setting, -1);
  ImGui::EndDisabled();
  ImGui::SameLine();
  const std::string shown = std::to_string(value) + "%";
  const float room = ImGui::GetContentRegionAvail().x - side - ImGui::GetStyle().ItemSpacing.x;
  const float textWidth = ImGui::CalcTextSize(shown.c_str()).x;
  // Centres the value in the gap left between the two buttons: 200 of room and text 40 wide shift
  // it by 80, while text wider than the gap is not shifted at all.
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(room - textWidth, 0.0f) / 2);
  ImGui::TextUnformatted(shown.c_str());
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - side);
  ImGui::BeginDisabled(value >= setting.max);
  if (ImGui::Button("+", ImVec2(side, 0))) settings.Step(setting, +1);
  ImGui::EndDisabled();
  ImGui::PopID();
}

}  // namespace

// The settings window lies over the pause panel it was opened from.
void DrawSettings(Ui& ui) {
  auto* settings = game::SettingsUI::Open();
  if (!settings) return;
  bool closed = false;
  if (BeginPanel("##settings", kSettingsWidth, false, OnTop(game::Screen::Settings))) {
    Title(ui.title, Localization::GetLocalized("ui_settings_title"));
    // Two columns of boxes keep the window short enough for a low screen; a
    // narrow one (a phone held upright) takes them one under another.
    auto shown = [&](const game::Checkbox& box) {
      return box.keyToSave != game::SettingsUI::kFullscreenKey || settings->fullscreenPoint.shown;
    };
    float widest[2] = {0, 0};  // of the boxes that would go left and right
    size_t placed = 0;
    for (const game::Checkbox& box : settings->checkboxes)
      if (shown(box)) {
        const float width = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x +
                            ImGui::CalcTextSize(Localization::GetLocalized(box.labelKey).c_str()).x;
        // Only shown boxes advance the count, so its parity matches the column a two-column table
        // would put them in: widths 100, 150 and 120 give 120 on the left and 150 on the right.
        widest[placed % 2] = std::max(widest[placed % 2], width);
        ++placed;
      }
    const float twoColumns = widest[0] + widest[1] + 4 * ImGui::GetStyle().CellPadding.x;
    const int columns = twoColumns <= ImGui::GetContentRegionAvail().x ? 2 : 1;
    if (ImGui::BeginTable("##boxes", columns)) {
      for (size_t i = 0; i < settings->checkboxes.size(); ++i) {
        const game::Checkbox& box = settings->checkboxes[i];
        // Skipping keeps i as the index into the full list, which is what SwitchCheckbox is given.
        if (!shown(box)) continue;
        ImGui::TableNextColumn();
        // ImGui flips this local copy; the setting itself is changed through SwitchCheckbox.
        bool checked = box.stateChecked();
        ImGui::PushTextWrapPos(0);
        if (ImGui::Checkbox((Localization::GetLocalized(box.labelKey) + "###" + box.keyToSave).c_str(), &checked))
          settings->SwitchCheckbox(i);
        ImGui::PopTextWrapPos();
      }
      ImGui::EndTable();
    }
    ImGui::Spacing();
    RowLabel(Localization::GetLocalized("ui_settings_vsync"));
    // The caption is the current status and changes with it; the part after ### keeps the button's
    // id the same.
    if (ImGui::Button((settings->vSyncStatus.text + "###vsync").c_str(), ImVec2(-FLT_MIN, 0)))
      settings->ClickSwitchVSync();
    RowLabel(Localization::GetLocalized("ui_settings_language"));
    if (ImGui::Button((settings->currentLanguage.text + "###language").c_str(), ImVec2(-FLT_MIN, 0)))
      settings->ClickSwitchLanguage();
    for (const game::SteppedSetting* setting : game::SettingsUI::kStepped) Stepper(*settings, *setting);
    ImGui::Spacing();
    if (settings->clearDataConfirmation.shown) {
      WarningText(Localization::GetLocalized("ui_settings_clearData_confirm"));
      const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
      if (Button(Localization::GetLocalized("ui_settings_clearData_yes") + "###clearYes", half))
        settings->ClickClearData();
      ImGui::SameLine();
      if (Button(Localization::GetLocalized("ui_settings_clearData_no") + "###clearNo", half, true))
        settings->CancelClearData();
    } else if (Button(Localization::GetLocalized("ui_settings_clearData") + "###clear")) {
      settings->AskClearData();
    }
    // While the clearing question is shown, the default flag goes to its refusing button, not to
    // this one.
    closed =
        Button(Localization::GetLocalized("ui_close") + "###closeSettings", 0, !settings->clearDataConfirmation.shown);
  }
  EndPanel();
  if (closed) settings->Close();
}

}  // namespace app::views
