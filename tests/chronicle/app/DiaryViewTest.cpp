#include <SDL_image.h>
#include <gtest/gtest.h>
#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Paths.h"
#include "app/Window.h"
#include "chronicle/app/DrawnLevel.h"
#include "game/chronicle/Diary.h"
#include "game/core/Date.h"
#include "game/state/Reich.h"
#include "game/ui/ButtonSwitchDiaryMode.h"
#include "game/ui/DiaryUI.h"
#include "support/TempFolder.h"
#include "ui/CardLevel.h"

namespace {

using chronicle_tests::DrawnLevel;

// A level drawn by the program's own frame into a picture without a display,
// with a long reign behind it in the diary.
struct DiaryView : ui_tests::CardLevel {
  void SetUp() override {
    CardLevel::SetUp();
    Run(3);  // the reign has begun: its deeds are history
    auto* diary = game::Diary::Instance();
    for (int day = 1; day <= 30; ++day) {
      game::Date::Instance()->SetDay(day);
      diary->LogNewAction("raised the tax on windows, day " + std::to_string(day), game::Reich::instance());
    }
    drawn = std::make_unique<DrawnLevel>(1280, 720, 1.0f);
    // Without a window the keys are the test's own to name.
    ImGuiIO& io = ImGui::GetIO();
    for (ImGuiKey key :
         {ImGuiKey_UpArrow, ImGuiKey_DownArrow, ImGuiKey_PageUp, ImGuiKey_PageDown, ImGuiKey_Home, ImGuiKey_End})
      io.KeyMap[key] = 400 + key;
  }
  void TearDown() override { drawn.reset(); }

  void Press(ImGuiKey key) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[io.KeyMap[key]] = true;
    drawn->Draw(runtime(), 1);
    io.KeysDown[io.KeyMap[key]] = false;
    drawn->Draw(runtime(), 1);
  }
  static ImGuiWindow* Text() {
    ImGuiWindow* diary = DrawnLevel::Shown("##diary");
    for (ImGuiWindow* child : diary ? diary->DC.ChildWindows : ImVector<ImGuiWindow*>{})
      if (std::string(child->Name).find("##diaryText") != std::string::npos) return child;
    return nullptr;
  }
  // The buttons share the window's last row: the mode on the left, the close button on the right.
  static ImVec2 ButtonRow(float across) {
    const ImGuiWindow* diary = DrawnLevel::Shown("##diary");
    const ImRect area = diary->Rect();
    return ImVec2(area.Min.x + area.GetWidth() * across,
                  area.Max.y - diary->WindowPadding.y - ImGui::GetFrameHeight() / 2);
  }

  std::unique_ptr<DrawnLevel> drawn;
};

// The diary's button sits under the notepad's and opens the chronicle at its
// newest day; the keys leaf through it, the mode button turns the view, the
// close button puts it away.
TEST_F(DiaryView, TheButtonOpensTheChronicleAtItsNewestDayToLeafThrough) {
  drawn->Draw(runtime());
  ImGuiWindow* button = DrawnLevel::Shown("##diaryButton");
  ImGuiWindow* notes = DrawnLevel::Shown("##notesButton");
  ASSERT_TRUE(button && notes);
  EXPECT_GE(button->Pos.y, notes->Pos.y + notes->Size.y);
  drawn->ClickAt(runtime(), button->Rect().GetCenter());
  auto* window = game::DiaryUI::instance();
  ASSERT_TRUE(window->diary.shown);
  drawn->Draw(runtime());
  ImGuiWindow* text = Text();
  ASSERT_TRUE(text);
  ASSERT_GT(text->ScrollMax.y, 0) << "thirty days do not fit one page";
  EXPECT_FLOAT_EQ(text->Scroll.y, text->ScrollMax.y);

  Press(ImGuiKey_Home);
  EXPECT_FLOAT_EQ(text->Scroll.y, 0);
  Press(ImGuiKey_DownArrow);
  const float line = text->Scroll.y;
  EXPECT_GT(line, 0);
  Press(ImGuiKey_PageDown);
  EXPECT_GT(text->Scroll.y, 3 * line);
  Press(ImGuiKey_PageUp);
  EXPECT_FLOAT_EQ(text->Scroll.y, line);
  Press(ImGuiKey_UpArrow);
  EXPECT_FLOAT_EQ(text->Scroll.y, 0);
  Press(ImGuiKey_End);
  EXPECT_FLOAT_EQ(text->Scroll.y, text->ScrollMax.y);

  drawn->ClickAt(runtime(), ButtonRow(0.25f));
  EXPECT_EQ(window->mode, game::DiaryMode::Local);
  EXPECT_EQ(runtime().FindObjectOfType<game::ButtonSwitchDiaryMode>()->modeText.text,
            game::Localization::GetLocalized("ui_DiaryMode_Local"));
  drawn->ClickAt(runtime(), ButtonRow(0.75f));
  EXPECT_FALSE(window->diary.shown);
  drawn->Draw(runtime());
  EXPECT_FALSE(DrawnLevel::Shown("##diary"));
}

// The diary can be pictured open over a level; its picture is not the bare map's.
TEST(DiaryScreenshot, TheDiarySceneShowsTheDiaryOverTheLevel) {
  testing_support::TempFolder folder{"diary-shot"};
  auto shoot = [&](const std::string& scene) {
    const std::string file = (folder.path / (scene + ".png")).string();
    std::string error;
    auto options = app_tests::CommandLine(
                       {"--screenshot", file, "--scene", scene, "--seconds", "5", "--seed", "3", "--size", "640x360"})
                       .Parse(error);
    EXPECT_EQ(app::RunScreenshot(*options, app::Paths::Resolve((folder.path / scene).string())), 0) << scene;
    SDL_Surface* shot = IMG_Load(file.c_str());
    SDL_Surface* rgba = shot ? SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::string pixels;
    if (rgba) pixels.assign(static_cast<const char*>(rgba->pixels), static_cast<size_t>(rgba->pitch * rgba->h));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    return pixels;
  };
  const std::string map = shoot("map"), diary = shoot("Diary");
  ASSERT_FALSE(map.empty());
  ASSERT_EQ(diary.size(), map.size());
  EXPECT_NE(diary, map);
}

}  // namespace
