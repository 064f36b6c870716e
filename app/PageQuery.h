#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/Options.h"

namespace app {

// The browser page's address read as the desktop's command line: "?seed=7&speed=4"
// plays as `zentravia --seed 7 --speed 4` would, through the same strict reader.
// Keys the game does not take from an address (the tests' "probe") are the page's
// own and pass unread; a value that does not read gives nothing and fills `error`.
std::optional<Options> OptionsFromPageQuery(std::string_view query, std::string& error);

}  // namespace app
