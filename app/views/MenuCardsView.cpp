#include <functional>

#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/menu/MainScene.h"
#include "game/menu/NewsReader.h"
#include "game/persistence/Localization.h"

namespace app::views {

using game::Localization;

namespace {

// A card over the menu: its title, what `body` writes, and a close button last, the
// one Enter presses unless the body has a button of its own for that; whether it was pressed.
bool Card(Ui& ui, const char* id, float width, const char* titleKey, bool onTop, const std::function<void()>& body,
          bool closeFocused = true) {
  bool closed = false;
  if (BeginPanel(id, width, true, onTop)) {
    Title(ui.title, Localization::GetLocalized(titleKey));
    body();
    closed = Button(Localization::GetLocalized("ui_close") + "###close" + id, 0, closeFocused);
  }
  EndPanel();
  return closed;
}

}  // namespace

// Who made the game, and the open libraries it stands on.
void DrawCredits(Ui& ui, game::MainScene& menu, bool onTop) {
  if (!menu.credits.shown) return;
  const bool closed = Card(ui, "##credits", 640, "ui_credits_title", onTop, [] {
    ScrolledParagraph("##creditsText", Localization::GetLocalized("ui_credits_text"),
                      ImGui::GetIO().DisplaySize.y * 0.6f);
  });
  if (closed) menu.HideCredits();
}

// The maker's bulletin: text from the web is written as it stands, never read as a format.
void DrawNewsCard(Ui& ui, bool onTop) {
  auto* reader = game::NewsReader::Find();
  if (!reader || !reader->newsCard.shown) return;
  const bool closed = Card(ui, "##newscard", 680, "ui_news_title", onTop, [&] {
    ScrolledParagraph("##newsText", reader->content.text, ImGui::GetIO().DisplaySize.y * 0.55f);
  });
  if (closed) reader->HideNews();
}

// The once-a-day card for the desktop edition: its link, and the way past it.
void DrawEventCard(Ui& ui, game::MainScene& menu, bool onTop) {
  if (!menu.festEvent.shown) return;
  const bool closed = Card(ui, "##eventcard", 520, "ui_event_title", onTop, [&] {
    Paragraph(Localization::GetLocalized("ui_event_text"));
    ImGui::Spacing();
    if (Button(Localization::GetLocalized("ui_event_link") + "###eventLink", 0, true)) menu.ClickEvent();
  }, false);
  if (closed) menu.HideEvent();
}

}  // namespace app::views
