#include <imgui_internal.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/persistence/Localization.h"
#include "game/ui/ButtonSwitchDiaryMode.h"
#include "game/ui/DiaryUI.h"
#include "game/ui/LevelUI.h"

namespace app::views {

using game::Localization;

namespace {

constexpr float kDiaryWidth = 600;
constexpr float kTextLines = 14;

game::DiaryUI* OpenDiary() {
  auto* diary = game::DiaryUI::instance();
  return diary && diary->diary.shown ? diary : nullptr;
}

// A day's heading as the diary writes it: the word for a day, its number and a colon.
bool IsDayHeading(const std::string& line, const std::string& day) {
  if (line.size() < day.size() + 2 || line.compare(0, day.size(), day) != 0 || line.back() != ':') return false;
  return std::all_of(line.begin() + static_cast<long>(day.size()), line.end() - 1,
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The chronicle line by line: each day's heading in the binding's brown over a
// rule, with room above it; the deeds wrap under it.
void Chronicle(const std::string& text) {
  const std::string day = Localization::GetLocalized("date_day") + " ";
  std::istringstream lines(text);
  bool first = true;
  for (std::string line; std::getline(lines, line); first = false) {
    if (!IsDayHeading(line, day)) {
      Paragraph(line);
      continue;
    }
    if (!first) ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_Border));
    ImGui::TextUnformatted(line.c_str());
    ImGui::PopStyleColor();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + ImGui::GetContentRegionAvail().x, at.y + 1),
                                              ImGui::GetColorU32(ImGuiCol_Separator));
    ImGui::Dummy(ImVec2(0, 1));
  }
}

bool Pressed(ImGuiKey key) {
  const int index = ImGui::GetKeyIndex(key);
  return index >= 0 && ImGui::IsKeyPressed(index);
}

// The arrows and the page keys leaf through the chronicle; the buttons below it
// take Tab and Left/Right, so the two never fight over a key.
void LeafWithKeys() {
  const float line = ImGui::GetTextLineHeightWithSpacing(), page = ImGui::GetWindowHeight() - line;
  float scroll = ImGui::GetScrollY();
  if (Pressed(ImGuiKey_UpArrow)) scroll -= line;
  if (Pressed(ImGuiKey_DownArrow)) scroll += line;
  if (Pressed(ImGuiKey_PageUp)) scroll -= page;
  if (Pressed(ImGuiKey_PageDown)) scroll += page;
  if (Pressed(ImGuiKey_Home)) scroll = 0;
  if (Pressed(ImGuiKey_End)) scroll = ImGui::GetScrollMaxY();
  if (scroll != ImGui::GetScrollY()) ImGui::SetScrollY(std::clamp(scroll, 0.0f, ImGui::GetScrollMaxY()));
}

}  // namespace

// Under the notepad's button (and any other drawn before it), the diary's; like
// them it waits under any screen but the card.
void DrawDiaryButton(Ui& ui) {
  auto* diary = game::DiaryUI::instance();
  if (!diary) return;
  if (EdgeButton("##diaryButton", Localization::GetLocalized("ui_diary_button"),
                 Localization::GetLocalized("ui_diary_tooltip"),
                 {"##hud", "##newsButton", "##notesButton", "##businessButton"}, ui.scale))
    diary->Show();
}

// The chronicle of the reign, a day's heading over each day's deeds, the newest
// last: it opens at the bottom and follows what is written while it is open.
// Under it the mode button (Enter) and the close button; Esc closes it too.
void DrawDiary(Ui& ui) {
  static std::string shownText;
  game::DiaryUI* diary = OpenDiary();
  if (!diary) {
    shownText.clear();
    return;
  }
  auto* modeButton = engine::Runtime::Current().FindObjectOfType<game::ButtonSwitchDiaryMode>();
  const bool onTop = OnTop(game::Screen::Diary);
  bool closed = false, switched = false;
  if (BeginPanel("##diary", kDiaryWidth, true, onTop)) {
    Title(ui.title, Localization::GetLocalized("ui_diary_title"));
    // As many lines as fit the screen under the HUD, beside the title and the buttons.
    const float line = ImGui::GetTextLineHeightWithSpacing();
    const float room = ImGui::GetIO().DisplaySize.y - 6 * ImGui::GetFrameHeightWithSpacing() - 4 * line;
    const float height = std::clamp(room, 3 * line, kTextLines * line);
    // The keyboard's focus stays on the buttons: the page keys leaf, they do not step into the text.
    ImGui::PushItemFlag(ImGuiItemFlags_NoNav, true);
    ImGui::BeginChild("##diaryText", ImVec2(0, height), true, ImGuiWindowFlags_NoNav);
    const std::string& text = diary->content.text;
    if (text.empty()) {
      ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
      Paragraph(Localization::GetLocalized("ui_diary_empty"));
      ImGui::PopStyleColor();
    } else {
      Chronicle(text);
    }
    if (text != shownText) {
      shownText = text;
      ImGui::SetScrollHereY(1.0f);
    }
    if (onTop) LeafWithKeys();
    ImGui::EndChild();
    ImGui::PopItemFlag();
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    const std::string mode = modeButton ? modeButton->modeText.text : std::string();
    switched = Button(mode + "###mode", half, true);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized("ui_diary_mode_tooltip").c_str());
    ImGui::SameLine();
    closed = Button(Localization::GetLocalized("ui_close") + "###close", half);
  }
  EndPanel();
  // Act after drawing: each changes what the window shows.
  if (closed)
    diary->Hide();
  else if (switched && modeButton)
    modeButton->ClickSwitchMode();
}

}  // namespace app::views
