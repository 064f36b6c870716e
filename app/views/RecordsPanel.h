#pragma once
#include <string>

#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"

namespace app::views {

// A window of the player's records, over whatever lies beneath: its title, what
// `body` draws of the open `Menu`, and the button that closes it.
template <class Menu, class Body>
void DrawRecordsPanel(Ui& ui, const char* id, float width, const char* titleKey, Body body) {
  auto* menu = Menu::Find();
  if (!menu) return;
  bool closed = false;
  if (BeginPanel(id, width, true, true)) {
    Title(ui.title, game::Localization::GetLocalized(titleKey));
    body(*menu);
    closed = Button(game::Localization::GetLocalized("ui_close") + "###close" + id, 0, true);
  }
  EndPanel();
  if (closed) menu->ClickClose();
}

}  // namespace app::views
