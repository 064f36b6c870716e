#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/chronicle/Notes.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"

namespace app::views {

using game::Localization;

namespace {

constexpr float kNotepadWidth = 560;
constexpr float kTextLines = 9;

game::Notes* OpenNotepad() {
  auto* notes = engine::Runtime::Current().FindObjectOfType<game::Notes>();
  return notes && notes->notesUI.shown ? notes : nullptr;
}

// A "##" in a player's title would hide the rest of it, as ImGui reads labels.
std::string TabLabel(const game::NoteData& note) {
  std::string label;
  for (char c : note.title) {
    if (c == '#' && !label.empty() && label.back() == '#') label += ' ';
    label += c;
  }
  return label + "###note" + std::to_string(note.id);
}

// What the text box asks of the frame around it.
struct TextBoxState {
  bool cursorToEnd = false;  // it has just taken the keyboard: the cursor goes after the text, to write on
  bool leave = false;        // Tab was pressed: the keyboard goes on to the buttons
};

// The text box: past the limit the characters just typed or pasted are refused,
// wherever the cursor is; Tab leaves it instead of writing a tab.
int TextBox(ImGuiInputTextCallbackData* data) {
  auto& state = *static_cast<TextBoxState*>(data->UserData);
  switch (data->EventFlag) {
    case ImGuiInputTextFlags_CallbackAlways:
      if (state.cursorToEnd) data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
      state.cursorToEnd = false;
      return 0;
    case ImGuiInputTextFlags_CallbackCharFilter:
      if (data->EventChar != '\t') return 0;
      state.leave = true;
      return 1;
    case ImGuiInputTextFlags_CallbackEdit:
      break;
    default:
      return 0;
  }
  std::string text(data->Buf, static_cast<size_t>(data->BufTextLen));
  const size_t cursor = game::Notes::LimitInput(text, static_cast<size_t>(data->CursorPos));
  if (text.size() == static_cast<size_t>(data->BufTextLen)) return 0;
  data->DeleteChars(0, data->BufTextLen);
  data->InsertChars(0, text.c_str(), text.c_str() + text.size());
  data->CursorPos = data->SelectionStart = data->SelectionEnd = static_cast<int>(cursor);
  return 0;
}

}  // namespace

// Until the president's office opens the notepad, a button under the newspapers
// does; like them it waits under any screen but the card.
void DrawNotesButton(Ui& ui) {
  if (!game::LevelUI::instance()) return;
  const float top = std::max(BottomOf("##hud"), BottomOf("##newsButton"));
  BeginEdgeWindow("##notesButton", ImVec2(12 * ui.scale, top + 8 * ui.scale));
  const bool clicked = ImGui::Button(Localization::GetLocalized("ui_notes_button").c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized("ui_notes_tooltip").c_str());
  ImGui::End();
  if (clicked) game::Notes::Instance()->ShowNotes();
}

// The notepad: a tab per note, the text box with its counter, and the buttons.
// The text box has the keyboard; Esc closes the notepad keeping what was typed.
void DrawNotes(Ui& ui) {
  // The note whose tab and text box last had the keyboard: another one, or the
  // notepad coming (back) on top, takes the tab and puts the keyboard in its box.
  static int shownNote = -1;
  static TextBoxState box;
  game::Notes* notes = OpenNotepad();
  const bool onTop = OnTop(game::Screen::Notes);
  if (!notes || !onTop) shownNote = -1;
  if (!notes) return;
  bool closed = false, created = false, deleted = false;
  int picked = -1;
  if (BeginPanel("##notes", kNotepadWidth, true, onTop)) {
    const bool arrived = shownNote != notes->currentNote;
    if (onTop) shownNote = notes->currentNote;
    Title(ui.title, Localization::GetLocalized("ui_notes_title"));
    if (ImGui::BeginTabBar("##tabs", ImGuiTabBarFlags_FittingPolicyScroll)) {
      for (const auto& note : notes->notes) {
        const bool current = note.id == notes->currentNote;
        if (ImGui::BeginTabItem(TabLabel(note).c_str(), nullptr,
                                arrived && current ? ImGuiTabItemFlags_SetSelected : 0)) {
          if (!arrived && !current) picked = note.id;
          ImGui::EndTabItem();
        }
      }
      ImGui::EndTabBar();
    }
    const std::string boxId = "##text" + std::to_string(notes->currentNote);
    if (!onTop && ImGui::GetActiveID() == ImGui::GetID(boxId.c_str())) {
      // A screen came up over the notepad: the keys are its own now.
      ImGui::ClearActiveID();
      notes->SaveNote();
    }
    if (arrived && onTop) {
      ImGui::SetKeyboardFocusHere();
      box.cursorToEnd = true;
    }
    const ImVec2 size(-FLT_MIN, ImGui::GetTextLineHeight() * kTextLines + ImGui::GetStyle().FramePadding.y * 2);
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_AllowTabInput | ImGuiInputTextFlags_CallbackCharFilter |
                                      ImGuiInputTextFlags_CallbackEdit | ImGuiInputTextFlags_CallbackAlways;
    if (ImGui::InputTextMultiline(boxId.c_str(), &notes->inputField, size, flags, TextBox, &box))
      notes->OnInputChanged();
    if (ImGui::IsItemDeactivatedAfterEdit()) notes->SaveNote();
    const float counter = ImGui::CalcTextSize(notes->symbolsLeft.text.c_str()).x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x - counter);
    ImGui::TextDisabled("%s", notes->symbolsLeft.text.c_str());
    const float third = (ImGui::GetContentRegionAvail().x - 2 * ImGui::GetStyle().ItemSpacing.x) / 3;
    created = Button(Localization::GetLocalized("ui_notes_new") + "###new", third);
    if (box.leave) {
      box.leave = false;
      ImGui::ClearActiveID();
      notes->SaveNote();
      ImGui::SetFocusID(ImGui::GetItemID(), ImGui::GetCurrentWindow());
      GImGui->NavDisableHighlight = false;
    }
    ImGui::SameLine();
    deleted = Button(Localization::GetLocalized("ui_notes_delete") + "###delete", third);
    ImGui::SameLine();
    closed = Button(Localization::GetLocalized("ui_close") + "###close", third);
  }
  EndPanel();
  // Act after drawing: each changes what the notepad shows.
  if (closed)
    notes->HideNotes();
  else if (created)
    notes->CreateNote();
  else if (deleted)
    notes->DeleteNote();
  else if (picked >= 0)
    notes->SwitchNote(picked);
}

}  // namespace app::views
