#include <gtest/gtest.h>
#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <string>

#include "chronicle/app/DrawnLevel.h"
#include "game/chronicle/Notes.h"
#include "ui/CardLevel.h"

namespace notepad_view_test {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A level drawn by the program's own frame into a picture without a display.
struct NotepadView : ui_tests::CardLevel {
  void SetUp() override {
    CardLevel::SetUp();
    drawn = std::make_unique<chronicle_tests::DrawnLevel>(1280, 720, 1.0f);
  }
  void TearDown() override { drawn.reset(); }
  std::unique_ptr<chronicle_tests::DrawnLevel> drawn;
};

// The button on the map's edge opens the notepad with the keyboard in its text
// box; what is typed past 250 letters is refused there, however many bytes a letter takes.
TEST_F(NotepadView, TheButtonOpensTheNotepadReadyToWriteUpToTheLimit) {
  drawn->Draw(runtime());
  ImGuiWindow* button = chronicle_tests::DrawnLevel::Shown("##notesButton");
  ASSERT_TRUE(button);
  drawn->ClickAt(runtime(), button->Rect().GetCenter());
  auto* notes = runtime().FindObjectOfType<game::Notes>();
  ASSERT_TRUE(notes && notes->notesUI.shown);
  drawn->Draw(runtime());
  ASSERT_TRUE(ImGui::GetIO().WantTextInput) << "the text box has the keyboard";
  ImGui::GetIO().AddInputCharactersUTF8(Repeat("Я", 260).c_str());
  drawn->Draw(runtime(), 1);
  EXPECT_EQ(notes->inputField, " " + Repeat("Я", 249));
  EXPECT_EQ(notes->symbolsLeft.text, "250/250");
}

}  // namespace
