#pragma once
#include <string>

#include "engine/Platform.h"

namespace app {

// Opens the game's outside links (https only) in a new tab of the player's
// browser, with no way back into the game's page from there.
class BrowserLinks : public engine::IBrowser {
 public:
  void OpenUrl(const std::string& url) override;
};

}  // namespace app
