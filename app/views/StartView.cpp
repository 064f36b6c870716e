#include <imgui_internal.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/menu/MainScene.h"
#include "game/menu/NewsReader.h"
#include "game/persistence/Localization.h"

namespace app::views {

using game::Localization;

namespace {

constexpr float kColumnWidth = 340;
constexpr const char* kColumn = "##mainmenu";

struct MenuButton {
  const char* key;
  const char* id;
  std::function<void()> press;
};

// The menu's buttons, top to bottom; a link this build has no address for has no button.
std::vector<MenuButton> ButtonsOf(game::MainScene& menu) {
  std::vector<MenuButton> buttons = {
      {"ui_menu_play", "###play", [&] { menu.ClickPlay(); }},
      {"ui_pause_encyclopedia", "###encyclopedia", [&] { menu.ClickEncyclopedia(); }},
      {"ui_settings_title", "###settings", [&] { menu.ClickSettings(); }},
      {"ui_menu_endings", "###endings", [&] { menu.ShowEndings(); }},
      {"ui_menu_news", "###news",
       [] {
         if (auto* news = game::NewsReader::Find()) news->ClickShowNews();
       }},
      {"ui_achievements_title", "###achievements", [&] { menu.ShowAchivements(); }},
      {"ui_hallOfFame_title", "###hallOfFame", [&] { menu.ShowLeaderboard(); }},
      {"ui_menu_credits", "###credits", [&] { menu.ShowCredits(); }},
  };
  if (game::MainScene::CanOpenSteam()) buttons.push_back({"ui_menu_store", "###store", [&] { menu.OpenSteam(); }});
  if (game::MainScene::CanOpenTelegram())
    buttons.push_back({"ui_menu_chat", "###chat", [&] { menu.OpenTelegram(); }});
  buttons.push_back({"ui_menu_exit", "###exit", [&] { menu.Exit(); }});
  return buttons;
}

// Whether the buttons stand in one file on a screen this tall, under the title and the motto.
bool FitsInOneFile(const Ui& ui, size_t buttons) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const float heading = ui.title->FontSize + 2 * ImGui::GetTextLineHeightWithSpacing() + 4 * style.ItemSpacing.y;
  // The spacing after the last button goes to set the door apart instead.
  const float files = buttons * ImGui::GetFrameHeightWithSpacing();
  return 2 * style.WindowPadding.y + heading + files <= ImGui::GetIO().DisplaySize.y - 4;
}

// The button last pressed on the menu: when a panel it opened is put away, the
// keyboard comes back to it, not to the top of the column. A menu that comes up
// afresh starts at play.
size_t& LastPressed(bool afresh) {
  static size_t index = 0;
  if (afresh) index = 0;
  return index;
}

// One file of buttons, the door a little apart; on a short screen two files side by side.
void Buttons(const std::vector<MenuButton>& buttons, bool oneFile, float width, bool afresh) {
  size_t& last = LastPressed(afresh);
  if (last >= buttons.size()) last = 0;
  auto press = [&](size_t i) {
    const MenuButton& b = buttons[i];
    if (Button(Localization::GetLocalized(b.key) + b.id, 0, i == last)) {
      last = i;
      b.press();
    }
  };
  if (oneFile) {
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (i + 1 == buttons.size()) ImGui::Spacing();
      press(i);
    }
    return;
  }
  if (!ImGui::BeginTable("##menuButtons", 2, ImGuiTableFlags_SizingStretchSame, ImVec2(width, 0)))
    return;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ImGui::TableNextColumn();
    press(i);
  }
  ImGui::EndTable();
}

// The title, the motto and the buttons in one column, left of the middle, where
// the palace on the backdrop leaves the sky free.
void Column(Ui& ui, game::MainScene& menu, bool onTop) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const std::vector<MenuButton> buttons = ButtonsOf(menu);
  const bool oneFile = FitsInOneFile(ui, buttons.size());
  // Not drawn a frame ago: the menu has just come up, from the start or from a level.
  const ImGuiWindow* drawn = ImGui::FindWindowByName(kColumn);
  const bool afresh = !drawn || drawn->LastFrameActive < ImGui::GetFrameCount() - 1;
  const float width = std::min(kColumnWidth * Scale() * (oneFile ? 1.0f : 1.8f), display.x - 20);
  ImGui::SetNextWindowPos(ImVec2(std::max(display.x * 0.28f, width / 2 + 10), display.y / 2), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(width, 0), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.92f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_AlwaysAutoResize;
  // Under a panel the column steps back, as the backdrop does under the panel's shade.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, onTop ? 1.0f : 0.6f);
  if (BeginOwned(kColumn, flags, onTop)) {
    Title(ui.title, Localization::GetLocalized("ui_title"));
    ImGui::PushTextWrapPos(0);
    ImGui::TextDisabled("%s", Localization::GetLocalized("ui_menu_tagline").c_str());
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    Buttons(buttons, oneFile, width - 2 * ImGui::GetStyle().WindowPadding.x, afresh);
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

// This build's version in the lower right corner.
void VersionLabel(const game::MainScene& menu) {
  const std::string text = Localization::GetLocalized("ui_menu_version") + " " + menu.version.text;
  const ImVec2 display = ImGui::GetIO().DisplaySize, size = ImGui::CalcTextSize(text.c_str());
  const float margin = 10 * Scale();
  const ImVec2 at(display.x - size.x - margin, display.y - size.y - margin);
  auto* draw = ImGui::GetBackgroundDrawList();
  draw->AddRectFilled(ImVec2(at.x - 6, at.y - 3), ImVec2(at.x + size.x + 6, at.y + size.y + 3),
                      IM_COL32(20, 16, 12, 170), 4);
  draw->AddText(at, IM_COL32(235, 225, 205, 255), text.c_str());
}

// The gallery's way back, written under its pictures.
void EndingsCloseButton(game::MainScene& menu) {
  if (!menu.endingsMenu.shown || !ImGui::FindWindowByName("##endings")) return;
  ImGui::Begin("##endings");
  ImGui::Spacing();
  const bool closed = Button(Localization::GetLocalized("ui_close") + "###closeEndings", 0, true);
  ImGui::End();
  if (closed) menu.HideEndings();
}

}  // namespace

void DrawBackdrop(SpriteLookup sprite) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  auto* draw = ImGui::GetBackgroundDrawList();
  draw->AddRectFilled(ImVec2(0, 0), display, IM_COL32(38, 44, 58, 255));
  // The picture covers the screen, its middle kept, whatever the window's shape.
  constexpr float kWidth = 1280, kHeight = 720;
  const float k = std::max(display.x / kWidth, display.y / kHeight);
  const ImVec2 size(std::ceil(kWidth * k), std::ceil(kHeight * k));
  const ImVec2 at((display.x - size.x) / 2, (display.y - size.y) / 2);
  if (ImTextureID art = sprite("menu_backdrop", size.x)) draw->AddImage(art, at, ImVec2(at.x + size.x, at.y + size.y));
}

void DrawStart(Ui& ui, SpriteLookup sprite) {
  BeginLevelFrame();
  if (auto* menu = game::MainScene::Find()) {
    DrawBackdrop(sprite);
    VersionLabel(*menu);
    // The encyclopedia and the settings lie over everything of the menu's own.
    const bool free = OnTop(game::Screen::Map);
    const game::MenuPanel top = menu->TopPanel();
    Column(ui, *menu, free && top == game::MenuPanel::None);
    DrawEndingsGallery(ui, sprite);
    EndingsCloseButton(*menu);
    DrawCredits(ui, *menu, free && top == game::MenuPanel::Credits);
    DrawNewsCard(ui, free && top == game::MenuPanel::News);
    DrawAchievements(ui);
    DrawHallOfFame(ui);
    DrawEventCard(ui, *menu, free && top == game::MenuPanel::Event);
    DrawSettings(ui);
    DrawEncyclopedia(ui);
  }
  EndLevelFrame();
}

}  // namespace app::views
