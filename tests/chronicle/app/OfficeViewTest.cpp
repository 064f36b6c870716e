#include <gtest/gtest.h>
#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>

#include "chronicle/app/DrawnLevel.h"
#include "game/chronicle/Notes.h"
#include "game/chronicle/PaintingsController.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/chronicle/ReportController.h"
#include "ui/CardLevel.h"

namespace {

using chronicle_tests::DrawnLevel;

// A level drawn by the program's own frame, its office opened from the HUD's button.
struct OfficeView : ui_tests::CardLevel {
  void SetUp() override {
    CardLevel::SetUp();
    drawn = std::make_unique<DrawnLevel>(1280, 720, 1.0f);
    // Without a window the keys are the test's own to name.
    ImGuiIO& io = ImGui::GetIO();
    for (ImGuiKey key : {ImGuiKey_Tab, ImGuiKey_Space}) io.KeyMap[key] = 400 + key;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;  // as the program's window has it
    office = game::PresidentOffice::Find();
  }
  void TearDown() override {
    ImGui::GetIO().ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
    drawn.reset();
  }
  // Enter presses the focused button as Space does, and shows the focus, as the program's window has it.
  void PressEnter() {
    GImGui->NavDisableHighlight = false;
    Press(ImGuiKey_Space);
  }
  void Press(ImGuiKey key, bool shift = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = shift;
    io.KeysDown[io.KeyMap[key]] = true;
    drawn->Draw(runtime(), 1);
    io.KeysDown[io.KeyMap[key]] = false;
    io.KeyShift = false;
    drawn->Draw(runtime(), 1);
  }
  void OpenFromTheHud() {
    drawn->Draw(runtime());
    ImGuiWindow* button = DrawnLevel::Shown("##officeButton");
    ASSERT_TRUE(button);
    drawn->ClickAt(runtime(), button->Rect().GetCenter());
    ASSERT_TRUE(office->office.shown);
    drawn->Draw(runtime());
  }

  std::unique_ptr<DrawnLevel> drawn;
  game::PresidentOffice* office = nullptr;
};

// The keyboard starts on the painting: Enter opens the picker; Tab walks on
// (Shift+Tab back) to the pile and the notepad, whose Enter opens the notepad.
TEST_F(OfficeView, TabWalksTheRoomAndEnterPresses) {
  auto* gallery = game::PaintingsController::Instance();
  game::ReportController::Instance()->AddReport(game::Report("Pile", "a page"));
  OpenFromTheHud();
  PressEnter();
  EXPECT_TRUE(gallery->paintingSelectPanel.shown) << "Enter on the painting opens the picker";
  PressEnter();
  EXPECT_FALSE(gallery->paintingSelectPanel.shown);

  Press(ImGuiKey_Tab);  // the pile
  Press(ImGuiKey_Tab);  // the notepad
  Press(ImGuiKey_Tab, /*shift=*/true);
  PressEnter();
  ASSERT_NE(office->CurrentReport(), nullptr) << "Shift+Tab went back to the pile";
  EXPECT_TRUE(DrawnLevel::Shown("##officeReport"));
  PressEnter();  // read
  EXPECT_EQ(office->CurrentReport(), nullptr);
  drawn->Draw(runtime());

  Press(ImGuiKey_Tab);  // the pile is gone: the notepad is next to the painting
  PressEnter();
  auto* notes = runtime().FindObjectOfType<game::Notes>();
  EXPECT_TRUE(notes && notes->notesUI.shown);
  EXPECT_TRUE(office->spyCamera.shown);
}

}  // namespace
