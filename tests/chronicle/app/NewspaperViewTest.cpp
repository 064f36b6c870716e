#include <SDL.h>
#include <gtest/gtest.h>
#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <string>

#include "chronicle/app/DrawnLevel.h"
#include "game/chronicle/NewsGeneartor.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Newspaper.h"
#include "ui/CardLevel.h"

using game::Localization;

namespace {

struct PageCase {
  const char* name;
  int language;
  int width, height;
  float scale;  // the interface scale the program picks for that height
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// A level drawn by the program's own frame into a picture without a display,
// with the presses stopped so the test decides what the pile holds.
struct NewspaperView : ui_tests::CardLevel, ::testing::WithParamInterface<PageCase> {
  NewspaperView() : CardLevel(GetParam().language) {}
  void SetUp() override {
    CardLevel::SetUp();
    Run(2.5);
    game::NewsGeneartor::Instance()->StopAllRoutines();
    news = game::NewsManager::Instance();
    drawn = std::make_unique<chronicle_tests::DrawnLevel>(GetParam().width, GetParam().height, GetParam().scale);
  }
  void TearDown() override { drawn.reset(); }
  void Draw(int frames = 3) { drawn->Draw(runtime(), frames); }
  static ImGuiWindow* Shown(const char* name) { return chronicle_tests::DrawnLevel::Shown(name); }
  static ImRect Bounds(const ImGuiWindow* window) { return ImRect(window->Pos, window->Pos + window->Size); }
  ImRect Display() const {
    return ImRect(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  }
  // A button's rectangle, as keyboard navigation finds it (the focus moves there).
  ImRect Item(ImGuiWindow* window, const char* id) {
    ImGui::SetFocusID(window->GetIDNoKeepAlive(id), window);
    Draw(1);
    return ImGui::WindowRectRelToAbs(window, window->NavRectRel[0]);
  }
  // A window of the interface, whole on the screen and clear of the HUD strip.
  ImGuiWindow* BesideTheHud(const char* name) const {
    ImGuiWindow* window = Shown(name);
    const ImGuiWindow* strip = Shown("##hud");
    if (!window || !strip) {
      ADD_FAILURE() << name << " or the HUD is not drawn";
      return nullptr;
    }
    EXPECT_TRUE(Display().Contains(Bounds(window))) << name;
    EXPECT_FALSE(Bounds(window).Overlaps(Bounds(strip))) << name;
    return window;
  }
  void ClickAt(ImVec2 at) { drawn->ClickAt(runtime(), at); }

  game::NewsManager* news = nullptr;
  std::unique_ptr<chronicle_tests::DrawnLevel> drawn;
};

TEST_P(NewspaperView, TheButtonStandsUnderTheHudWhileThePileHoldsAPageAndOpensIt) {
  Draw();
  EXPECT_FALSE(Shown("##newsButton"));
  for (int n : {3, 8}) news->CreateNewspaper(game::NewsGeneartor::GetArticleFromFile(n));
  Draw();
  ImGuiWindow* button = BesideTheHud("##newsButton");
  ASSERT_TRUE(button);
  ClickAt(Bounds(button).GetCenter());
  ASSERT_TRUE(news->OpenPage());
  EXPECT_EQ(news->OpenPage()->caption.text, Localization::GetArticle("article_caption_3"));
}

// However long the paper's name and its story, the page fits the screen under
// the HUD, the story scrolls within the paper's writing and both buttons stay
// whole on it, the turn of the page first under Enter.
TEST_P(NewspaperView, ThePageKeepsItsStoryAndButtonsOnThePaper) {
  std::string story;
  for (int n = 0; n < 8; ++n) story += Localization::GetArticle("article_text_" + std::to_string(n)) + " ";
  news->CreateNewspaper({Localization::GetArticle("article_caption_14"), story});
  news->CreateNewspaperDoubleArticle(game::NewsManager::suicidesArticle, 7);
  news->NewsClick();
  news->OpenPage()->companyName.text = Localization::GetLocalized("newspaper_name_2");
  Draw();
  ImGuiWindow* page = BesideTheHud("##newspaper");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ScrollMax.y, 0);
  EXPECT_EQ(GImGui->NavId, page->GetIDNoKeepAlive("###turn"));

  // The writing of the art: x 34..446, y 128..556 of its 480 pixels' width.
  const float k = page->Size.x / 480;
  ImRect writing(page->Pos + ImVec2(34, 128) * k, page->Pos + ImVec2(446, 556) * k);
  writing.Expand(1);  // ImGui lays its items out on whole pixels
  ImGuiWindow* text = nullptr;
  for (ImGuiWindow* window : GImGui->Windows)
    if (window->ParentWindow == page && window->Active &&
        std::string(window->Name).find("/##story_") != std::string::npos)
      text = window;
  ASSERT_TRUE(text);
  EXPECT_TRUE(writing.Contains(Bounds(text)));
  EXPECT_GT(text->ScrollMax.y, 0);
  const std::pair<const char*, std::string> buttons[] = {
      {"###close", Localization::GetLocalized("ui_close")},
      {"###turn", Localization::GetLocalized("ui_news_nextPage") + " \u2192"}};
  for (const auto& [id, label] : buttons) {
    const ImRect button = Item(page, id);
    EXPECT_TRUE(writing.Contains(button)) << id;
    EXPECT_GE(button.GetWidth(), ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x) << label;
  }
  ClickAt(Item(page, "###turn").GetCenter());
  ASSERT_TRUE(news->OpenPage());
  EXPECT_EQ(news->OpenPage()->caption.text,
            game::NewsManager::GetDoubleArticle(game::NewsManager::suicidesArticle, 7).title);
}

INSTANTIATE_TEST_SUITE_P(News, NewspaperView,
                         ::testing::Values(PageCase{"EnglishWide", game::SystemLanguage::English, 1280, 720,
                                                    720.0f / 760},
                                           PageCase{"EnglishSmall", game::SystemLanguage::English, 1024, 600, 0.85f},
                                           PageCase{"RussianSmall", game::SystemLanguage::Russian, 1024, 600, 0.85f}),
                         ::testing::PrintToStringParamName());

}  // namespace
