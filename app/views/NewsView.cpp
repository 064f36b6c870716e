#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Newspaper.h"
#include "game/persistence/Localization.h"

namespace app::views {

using game::Localization;

namespace {

// The page's art and where its parts go, in the art's pixels: the ornament and
// the paper's name between the masthead's ears, the dateline under its rules,
// then the story.
constexpr Paper kNewspaper{"newspaper_page", 480, 600, 34, 30, 556};
constexpr float kPageWidth = 470;
constexpr float kOrnamentTop = 30, kOrnamentWidth = 200, kOrnamentHeight = 18;
constexpr float kNameLeft = 110, kNameRight = 370, kNameTop = 50, kNameBottom = 86;
constexpr float kDatelineTop = 98, kDatelineBottom = 118;
constexpr float kStoryTop = 128;
const ImVec4 kBodyInk{0.42f, 0.35f, 0.27f, 1};  // the papers' body text, #6B5A45

ImGuiWindow* Find(const char* name) {
  ImGuiWindow* window = ImGui::FindWindowByName(name);
  return window && window->Active ? window : nullptr;
}

// One line centred in a band of the art, written smaller when it is too wide for it.
void Centred(ImFont* font, const std::string& text, float left, float right, float top, float bottom, float k) {
  ImGui::PushFont(font);
  const float room = (right - left) * k;
  FitText(text, room);
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  ImGui::SetCursorPos(
      ImVec2(left * k + (room - size.x) / 2, top * k + std::max((bottom - top) * k - size.y, 0.0f) / 2));
  ImGui::TextUnformatted(text.c_str());
  ImGui::SetWindowFontScale(1);
  ImGui::PopFont();
}

// The number of unread pages on the button's corner, in a red seal with an ink rim.
void Badge(Ui& ui, size_t count) {
  const std::string text = std::to_string(count);
  const ImVec2 corner(ImGui::GetItemRectMax().x, ImGui::GetItemRectMin().y);
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  const float radius = std::max(10 * ui.scale, size.x / 2 + 4 * ui.scale);
  const ImVec2 centre(corner.x - radius * 0.4f, corner.y + radius * 0.4f);
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddCircleFilled(centre, radius + 1.5f * ui.scale, IM_COL32(42, 36, 32, 255));
  draw->AddCircleFilled(centre, radius, IM_COL32(211, 65, 47, 255));
  draw->AddText(ImVec2(centre.x - size.x / 2, centre.y - size.y / 2), IM_COL32_WHITE, text.c_str());
}

// Under a short story the page goes on in small print: other stories, in two
// columns, too far away to read.
void SmallPrint(float k) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImU32 ink = IM_COL32(184, 146, 90, 115);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x, bottom = ImGui::GetWindowPos().y + ImGui::GetWindowHeight();
  const float gap = 16 * k, pitch = 8 * k, column = (width - gap) / 2;
  const float top = at.y + 12 * k;
  if (bottom - top < 8 * pitch) return;
  draw->AddLine(ImVec2(at.x, top), ImVec2(at.x + width, top), ink, 1.5f * k);
  draw->AddLine(ImVec2(at.x + column + gap / 2, top + pitch), ImVec2(at.x + column + gap / 2, bottom - pitch), ink);
  for (int c = 0; c < 2; ++c) {
    const float left = at.x + static_cast<float>(c) * (column + gap);
    draw->AddLine(ImVec2(left, top + 2 * pitch), ImVec2(left + column * 0.6f, top + 2 * pitch), ink, 5 * k);
    int line = c * 3;
    for (float y = top + 4 * pitch; y < bottom - pitch; y += pitch, ++line) {
      // Every seventh line ends a paragraph; the others run nearly the column's width.
      const float length = line % 7 == 6 ? 0.45f : 0.88f + 0.12f * static_cast<float>((line * 5) % 3) / 2;
      draw->AddLine(ImVec2(left, y), ImVec2(left + column * length, y), ink, 2 * k);
    }
  }
}

}  // namespace

// The pile behind its button, under the HUD strip's left end: a click opens the
// first page. Like the strip it waits under any screen but the card.
void DrawNewsButton(Ui& ui, SpriteLookup sprite) {
  auto* news = engine::Runtime::Current().FindObjectOfType<game::NewsManager>();
  if (!news || !news->newsButton.shown) return;
  const ImGuiWindow* strip = Find("##hud");
  const float top = strip ? strip->Pos.y + strip->Size.y : 0;
  BeginEdgeWindow("##newsButton", ImVec2(12 * ui.scale, top + 8 * ui.scale));
  const float size = 40 * ui.scale;
  const std::string label = Localization::GetLocalized("ui_news_button");
  bool clicked = false;
  if (ImTextureID icon = sprite("news_button", size))
    clicked = ImGui::ImageButton(icon, ImVec2(size, size), ImVec2(0, 0), ImVec2(1, 1), 2, ImVec4(0, 0, 0, 0));
  else
    clicked = ImGui::Button(label.c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", label.c_str());
  Badge(ui, news->newspapers.size());
  ImGui::End();
  if (clicked) news->NewsClick();
}

// The open page: masthead, dateline, headline and story, and under them the
// buttons; Enter turns the page, Esc (or the close button) puts the paper down.
void DrawNewspaper(Ui& ui, SpriteLookup sprite) {
  auto* news = engine::Runtime::Current().FindObjectOfType<game::NewsManager>();
  game::Newspaper* page = news ? news->OpenPage() : nullptr;
  if (!page) return;
  bool closed = false, turned = false;
  if (BeginPaperPanel("##newspaper", kNewspaper, kPageWidth, sprite,
                      OnTop(game::Screen::Newspaper))) {
    const float k = PaperScale(kNewspaper);
    ImGui::SetCursorPos(ImVec2((kNewspaper.width - kOrnamentWidth) / 2 * k, kOrnamentTop * k));
    if (ImTextureID ornament = sprite("masthead_ornament", kOrnamentWidth * k))
      ImGui::Image(ornament, ImVec2(kOrnamentWidth * k, kOrnamentHeight * k));
    Centred(ui.title, page->companyName.text, kNameLeft, kNameRight, kNameTop, kNameBottom, k);
    ImGui::PushStyleColor(ImGuiCol_Text, kBodyInk);
    Centred(ui.body, page->date.text, kNewspaper.left, kNewspaper.width - kNewspaper.left, kDatelineTop,
            kDatelineBottom, k);
    ImGui::PopStyleColor();

    ImGui::SetCursorPosY(kStoryTop * k);
    ImGui::PushFont(ui.title);
    Paragraph(page->caption.text);
    ImGui::PopFont();
    const float buttons = ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().ItemSpacing.y;
    BeginPaperText("##story", buttons);
    ImGui::PushStyleColor(ImGuiCol_Text, kBodyInk);
    Paragraph(page->mainText.text);
    ImGui::PopStyleColor();
    SmallPrint(k);
    EndPaperText();

    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    closed = Button(Localization::GetLocalized("ui_close") + "###close", half);
    ImGui::SameLine();
    const bool last = news->newspapers.size() == 1;
    turned = Button(Localization::GetLocalized(last ? "ui_news_lastPage" : "ui_news_nextPage") + " \u2192###turn", half,
                    true);
  }
  EndPaperPanel();
  // Act after drawing: either takes the page away.
  if (closed)
    news->CloseNews();
  else if (turned)
    page->ClickTurnPage();
}

}  // namespace app::views
