#pragma once
#include <string>

#include "game/ui/NavigationBar.h"

namespace app::views {

// A tab bar as a row of buttons; the chosen tab is drawn pressed and underlined,
// so the choice never rests on colour alone. Clicking (or Enter on) a tab runs it.
void DrawTabs(game::NavigationBar& bar, const std::string& current);

}  // namespace app::views
