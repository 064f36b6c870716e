#include <algorithm>
#include <string>

#include "app/views/Focus.h"
#include "app/views/Tabs.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/Zentraviapedia.h"

namespace app::views {

using game::Localization;

namespace {
constexpr float kWidth = 860;
constexpr float kTextLines = 14;

// The seven chapters share one row: on a narrow screen their names are written
// smaller rather than cut.
void ChapterTabs(game::NavigationBar& bar, const std::string& current) {
  const ImGuiStyle& style = ImGui::GetStyle();
  float widest = 1;
  for (const auto& tab : bar.buttons) widest = std::max(widest, ImGui::CalcTextSize(tab.title.text.c_str()).x);
  const float count = static_cast<float>(std::max<size_t>(bar.buttons.size(), 1));
  const float room =
      (ImGui::GetContentRegionAvail().x - style.ItemSpacing.x * (count - 1)) / count - 2 * style.FramePadding.x;
  ImGui::SetWindowFontScale(std::clamp(room / widest, 0.6f, 1.0f));
  DrawTabs(bar, current);
  ImGui::SetWindowFontScale(1);
}

}  // namespace

// The encyclopedia: its chapters as tabs, the chapter's text (scrolling when it is
// long), and the close button Enter presses.
void DrawEncyclopedia(Ui& ui) {
  game::Zentraviapedia* book = game::Zentraviapedia::Find();
  if (!book) return;
  bool closed = false;
  if (BeginPanel("##encyclopedia", kWidth, true, OnTop(game::Screen::Encyclopedia))) {
    Title(ui.title, book->title.text);
    ChapterTabs(book->navigationBar, book->chapter);
    ImGui::Spacing();
    const float lines =
        std::min(kTextLines * ImGui::GetTextLineHeightWithSpacing(), ImGui::GetIO().DisplaySize.y * 0.55f);
    ImGui::BeginChild("##chapter", ImVec2(0, lines), false);
    Paragraph(book->content.text);
    ImGui::EndChild();
    closed = Button(Localization::GetLocalized("ui_close") + "###close", 0, true);
  }
  EndPanel();
  if (closed) book->ClickClose();
}

}  // namespace app::views
