#include "app/web/BrowserLinks.h"

#include <emscripten.h>

#include "engine/Log.h"
#include "game/platform/BuildSettings.h"

namespace app {

void BrowserLinks::OpenUrl(const std::string& url) {
  if (!game::BuildSettings::IsOutsideLink(url)) {
    engine::Log::Error("Not an https address, refused: " + url);
    return;
  }
  const bool opened = EM_ASM_INT({ return window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer') ? 1 : 0; },
                                 url.c_str());
  // noopener hands back no window even when the tab opened; a blocker says nothing either.
  engine::Log::Info((opened ? "Opened " : "Asked the browser to open ") + url);
}

}  // namespace app
