#include <SDL.h>
#include <gtest/gtest.h>
#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/Frame.h"
#include "app/views/Widgets.h"
#include "chronicle/app/DrawnLevel.h"
#include "game/chronicle/PaintingsController.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PaintingRecievedMenu.h"
#include "ui/CardLevel.h"

using game::Localization;
using game::SystemLanguage::English;
using game::SystemLanguage::Russian;

namespace {

std::string Describe(const ImRect& r) {
  return "(" + std::to_string(r.Min.x) + ", " + std::to_string(r.Min.y) + ")-(" + std::to_string(r.Max.x) + ", " +
         std::to_string(r.Max.y) + ")";
}

// The program's own frame, drawn without a display into a picture the test can read.
class Screen : public chronicle_tests::DrawnLevel {
 public:
  using DrawnLevel::DrawnLevel;
  ImRect Display() const { return ImRect(0, 0, static_cast<float>(width_), static_cast<float>(height_)); }

  static ImGuiWindow* Window(const char* name) { return Shown(name); }
  static ImRect Rect(const ImGuiWindow* window) { return ImRect(window->Pos, window->Pos + window->Size); }
  // A child region of a window, by the id it was opened with.
  static ImGuiWindow* Child(const ImGuiWindow* parent, const char* id) {
    const std::string part = std::string("/") + id + "_";
    for (ImGuiWindow* window : GImGui->Windows)
      if (window->ParentWindow == parent && window->Active && std::string(window->Name).find(part) != std::string::npos)
        return window;
    return nullptr;
  }
  // An item's rectangle, found the way keyboard navigation finds it.
  std::optional<ImRect> Item(engine::Runtime& runtime, ImGuiWindow* window, const char* id) {
    const ImGuiID item = window->GetIDNoKeepAlive(id);
    ImGui::SetFocusID(item, window);
    Draw(runtime, 1);
    if (GImGui->NavId != item || !GImGui->NavIdIsAlive) return std::nullopt;
    return ImGui::WindowRectRelToAbs(window, window->NavRectRel[0]);
  }

  SDL_Color Pixel(int x, int y) const {
    const Uint32 value = static_cast<const Uint32*>(picture_->pixels)[y * (picture_->pitch / 4) + x];
    SDL_Color c{};
    SDL_GetRGB(value, picture_->format, &c.r, &c.g, &c.b);
    return c;
  }
  // How many pixels of the area are exactly of that colour.
  int Count(const ImRect& area, SDL_Color colour) const {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(area.Min.y)); y < std::min(height_, static_cast<int>(area.Max.y)); ++y)
      for (int x = std::max(0, static_cast<int>(area.Min.x)); x < std::min(width_, static_cast<int>(area.Max.x)); ++x) {
        const SDL_Color p = Pixel(x, y);
        n += p.r == colour.r && p.g == colour.g && p.b == colour.b;
      }
    return n;
  }
};

constexpr SDL_Color Colour(ImU32 c) {
  return SDL_Color{static_cast<Uint8>(c >> IM_COL32_R_SHIFT), static_cast<Uint8>(c >> IM_COL32_G_SHIFT),
                   static_cast<Uint8>(c >> IM_COL32_B_SHIFT), 255};
}
const SDL_Color kSign = Colour(app::views::kWarningSign);
const SDL_Color kInk = Colour(ImGui::ColorConvertFloat4ToU32(app::views::kWarningInk));

// A paper's writing area, in its art's pixels, as the art is drawn: a window of
// that art holds its writing there, wherever the window is and whatever its size.
ImRect Writing(const ImGuiWindow* window, float artWidth, ImRect area) {
  const float k = window->Size.x / artWidth;
  ImRect r(window->Pos + area.Min * k, window->Pos + area.Max * k);
  r.Expand(1.0f);  // windows and items sit on whole pixels
  return r;
}

std::string Long(std::initializer_list<const char*> keys) {
  std::string text;
  for (const char* key : keys) text += (text.empty() ? "" : "\n\n") + Localization::GetLocalized(key);
  return text;
}

struct Size {
  int width, height;
  float scale;  // the interface scale the program picks for that height
};
constexpr Size kSmall{1024, 600, 0.85f}, kWide{1280, 720, 720.0f / 760};

// ---- the offer card -------------------------------------------------------------

struct CardCase {
  const char* name;
  int language;
  Size size;
  bool biography;
};
// A case prints as its name, in test names and in ctest's list alike.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

using CardLayout = ui_tests::CardLevelIn<CardCase>;

// However long the texts, the card keeps its answers on it, whole and in reach,
// its text scrolls within it, and the HUD's figures stay in sight beside it.
TEST_P(CardLayout, TheAnswersStayOnTheCardAndTheHudInSight) {
  const CardCase& c = GetParam();
  SetBudget(10);
  Show(Long({"mamontov_implementHikiTax", "mamontov_chooseFundType", "mamontov_importMigrants_0"}), 35);
  card->characterName.text = Localization::GetLocalized("dictator_name_mandelaOn");
  if (c.biography) {
    card->ShowInfoUI();
    card->informationText.text = Long({"prescott_bio_mandelaOn", "stephan_bio"});
  }
  Screen screen(c.size.width, c.size.height, c.size.scale);
  screen.Draw(runtime());
  ImGuiWindow* paper = Screen::Window("##offer");
  ImGuiWindow* strip = Screen::Window("##hud");
  ASSERT_TRUE(paper && strip);
  EXPECT_FALSE(Screen::Rect(paper).Overlaps(Screen::Rect(strip)));
  EXPECT_TRUE(screen.Display().Contains(Screen::Rect(paper)));
  // Nothing runs off the card, so it never scrolls away from under its own art.
  EXPECT_EQ(paper->ScrollMax.x, 0);
  EXPECT_EQ(paper->ScrollMax.y, 0);

  const ImRect writing = Writing(paper, 360, ImRect(32, 212, 328, 452));
  ImGuiWindow* text = Screen::Child(paper, c.biography ? "##biography" : "##offerText");
  ASSERT_TRUE(text);
  EXPECT_TRUE(writing.Contains(Screen::Rect(text)));
  EXPECT_GT(text->ScrollMax.y, 0);  // the long text scrolls inside the card

  const std::pair<const char*, std::string> buttons[] = {
      {"###decline", "\u2190 " + Localization::GetLocalized("ui_offer_decline")},
      {"###accept", Localization::GetLocalized("ui_offer_accept") + " \u2192"},
      {"###later", Localization::GetLocalized("ui_offer_later")},
      {"###who", Localization::GetLocalized(c.biography ? "ui_offer_backToOffer" : "ui_offer_whoIsThis")}};
  for (const auto& [id, label] : buttons) {
    const std::optional<ImRect> button = screen.Item(runtime(), paper, id);
    ASSERT_TRUE(button) << id;
    EXPECT_TRUE(writing.Contains(*button)) << id << " at " << Describe(*button) << " outside " << Describe(writing);
    EXPECT_GE(button->GetWidth(), ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x)
        << label << " is cut";
  }
}

INSTANTIATE_TEST_SUITE_P(Card, CardLayout,
                         ::testing::Values(CardCase{"EnglishWide", English, kWide, false},
                                           CardCase{"EnglishSmallBiography", English, kSmall, true},
                                           CardCase{"RussianSmall", Russian, kSmall, false},
                                           CardCase{"RussianSmallBiography", Russian, kSmall, true},
                                           CardCase{"RussianWideBiography", Russian, kWide, true}),
                         ::testing::PrintToStringParamName());

// ---- notices ----------------------------------------------------------------------

struct NoticeCase {
  const char* name;
  int language;
  const char* window;
  std::function<void(game::LevelUI&, const std::string&)> show;
  float artWidth;
  ImRect writing;  // below the crown and the rules of the letterhead, above the foot's rule
};
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

using NoticeLayout = ui_tests::CardLevelIn<NoticeCase>;

TEST_P(NoticeLayout, TheTextKeepsToThePaperAndItsCloseButtonStaysOnIt) {
  const NoticeCase& c = GetParam();
  GetParam().show(*game::LevelUI::instance(),
                  Long({"information_mandela_enabled", "information_balding", "information_voluntaryFunds"}));
  Screen screen(kSmall.width, kSmall.height, kSmall.scale);
  screen.Draw(runtime());
  ImGuiWindow* paper = Screen::Window(c.window);
  ASSERT_TRUE(paper);
  EXPECT_EQ(paper->ScrollMax.y, 0);
  const ImRect writing = Writing(paper, c.artWidth, c.writing);
  ImGuiWindow* text = Screen::Child(paper, "##text");
  ASSERT_TRUE(text);
  EXPECT_TRUE(writing.Contains(Screen::Rect(text))) << Describe(Screen::Rect(text)) << " outside " << Describe(writing);
  const std::optional<ImRect> close = screen.Item(runtime(), paper, "###close");
  ASSERT_TRUE(close);
  EXPECT_TRUE(writing.Contains(*close)) << Describe(*close) << " outside " << Describe(writing);
}

INSTANTIATE_TEST_SUITE_P(Paper, NoticeLayout,
                         ::testing::Values(NoticeCase{"Board", Russian, "##board",
                                                      [](game::LevelUI& level, const std::string& text) {
                                                        level.ShowInformationBoard(text, false);
                                                      },
                                                      480, ImRect(36, 72, 444, 262)},
                                           NoticeCase{"EndMessage", English, "##endMessage",
                                                      [](game::LevelUI& level, const std::string& text) {
                                                        level.ShowEndMessage("information_mandela_enabled");
                                                        level.endMessageText.text = text;
                                                      },
                                                      480, ImRect(40, 76, 440, 268)}),
                         ::testing::PrintToStringParamName());

// ---- the HUD ----------------------------------------------------------------------

struct HudLayout : ui_tests::CardLevel {};

TEST_F(HudLayout, ClickingTheStripLeavesItSolid) {
  Screen screen(kWide.width, kWide.height, kWide.scale);
  screen.Draw(runtime());
  ImGuiWindow* strip = Screen::Window("##hud");
  ASSERT_TRUE(strip);
  // A spot of the strip's own paper, beside its first figure.
  const ImVec2 spot(strip->Pos.x + strip->WindowPadding.x / 2, strip->Pos.y + strip->Size.y / 2);
  const SDL_Color before = screen.Pixel(static_cast<int>(spot.x), static_cast<int>(spot.y));
  for (int click = 0; click < 3; ++click) {
    ImGui::GetIO().MousePos = spot;
    ImGui::GetIO().MouseDown[0] = true;
    screen.Draw(runtime(), 1);
    ImGui::GetIO().MouseDown[0] = false;
    screen.Draw(runtime(), 1);
  }
  ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  screen.Draw(runtime());
  const SDL_Color after = screen.Pixel(static_cast<int>(spot.x), static_cast<int>(spot.y));
  EXPECT_EQ(std::make_tuple(after.r, after.g, after.b), std::make_tuple(before.r, before.g, before.b));
}

struct AlarmCase {
  const char* name;
  int language, budget;
  bool hudAlarm;   // the budget figure is in the red
  bool cardAlarm;  // the card's price is more than the treasury holds
};
void PrintTo(const AlarmCase& c, std::ostream* os) { *os << c.name; }

using Alarms = ui_tests::CardLevelIn<AlarmCase>;

// Bad news carries a sign as well as a colour: the sign's red triangle is counted
// apart from the red of the figure's ink.
TEST_P(Alarms, ADebtAndAShortfallShowInRedAndWithASign) {
  const AlarmCase& c = GetParam();
  SetBudget(c.budget);
  Show("Sign here", 35);
  Screen screen(kWide.width, kWide.height, kWide.scale);
  screen.Draw(runtime());
  ImGuiWindow* strip = Screen::Window("##hud");
  ImGuiWindow* paper = Screen::Window("##offer");
  ASSERT_TRUE(strip && paper);
  EXPECT_EQ(screen.Count(Screen::Rect(strip), kSign) > 0, c.hudAlarm);
  EXPECT_EQ(screen.Count(Screen::Rect(strip), kInk) > 0, c.hudAlarm);
  EXPECT_EQ(screen.Count(Screen::Rect(paper), kSign) > 0, c.cardAlarm);
  EXPECT_EQ(screen.Count(Screen::Rect(paper), kInk) > 0, c.cardAlarm);
}

INSTANTIATE_TEST_SUITE_P(Hud, Alarms,
                         ::testing::Values(AlarmCase{"Affordable", English, 50, false, false},
                                           AlarmCase{"TheLastCoin", English, 35, false, false},
                                           AlarmCase{"ShortOfMoney", Russian, 20, false, true},
                                           AlarmCase{"InDebt", English, -50, true, true},
                                           AlarmCase{"InDebtInRussian", Russian, -50, true, true}),
                         ::testing::PrintToStringParamName());

// ---- a painting won ---------------------------------------------------------------

struct PaintingCase {
  const char* name;
  int language;
  Size size;
};
void PrintTo(const PaintingCase& c, std::ostream* os) { *os << c.name; }

using PaintingLayout = ui_tests::CardLevelIn<PaintingCase>;

// The frame shows its wood on every side, the picture fills its moulding, and the
// button under it has the keyboard (Enter presses it) and closes the window.
TEST_P(PaintingLayout, ThePictureHangsInItsWholeFrameAndItsButtonTakesItAway) {
  const PaintingCase& c = GetParam();
  Screen screen(c.size.width, c.size.height, c.size.scale);
  game::PaintingsController::Instance()->UnlockPainting(game::PaintingTypes::Wave);
  screen.Draw(runtime());
  ImGuiWindow* frame = Screen::Window("##painting");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(screen.Display().Contains(Screen::Rect(frame)));
  EXPECT_EQ(frame->ScrollMax.y, 0);
  EXPECT_EQ(GImGui->NavId, frame->GetIDNoKeepAlive("###close"));

  // The frame's art is 440 pixels wide: wood at x 20..34 on the left and 406..420 on the right.
  const float k = frame->Size.x / 440;
  const SDL_Color wood[] = {{0x7A, 0x5A, 0x3A, 255}, {0x3E, 0x2A, 0x19, 255}};
  for (const auto& [x, colour] : {std::pair{27.0f, wood[0]}, std::pair{413.0f, wood[1]}}) {
    const ImVec2 at = frame->Pos + ImVec2(x, 220) * k;
    const SDL_Color p = screen.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_LE(std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b), 24) << "wood at x " << x;
  }
  // The moulding's dark well (x 60..380, y 86..326) is covered by the picture.
  const ImRect picture = Writing(frame, 440, ImRect(64, 90, 376, 322));
  EXPECT_LT(screen.Count(picture, SDL_Color{0x2A, 0x24, 0x20, 255}), picture.GetArea() / 10);

  const std::optional<ImRect> close = screen.Item(runtime(), frame, "###close");
  ASSERT_TRUE(close);
  EXPECT_TRUE(Writing(frame, 440, ImRect(40, 336, 400, 398)).Contains(*close)) << Describe(*close);
  ImGui::GetIO().MousePos = close->GetCenter();
  ImGui::GetIO().MouseDown[0] = true;
  screen.Draw(runtime(), 1);
  ImGui::GetIO().MouseDown[0] = false;
  screen.Draw(runtime(), 1);
  ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  EXPECT_EQ(game::PaintingRecievedMenu::Top(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Paintings, PaintingLayout,
                         ::testing::Values(PaintingCase{"EnglishWide", English, kWide},
                                           PaintingCase{"RussianSmall", Russian, kSmall}),
                         ::testing::PrintToStringParamName());

}  // namespace
