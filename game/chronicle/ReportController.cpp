#include "game/chronicle/ReportController.h"

#include "game/core/Date.h"
#include "game/persistence/Localization.h"

namespace game {

Report::Report(std::string title_, std::string text_, std::string by_)
    : title(std::move(title_)), text(std::move(text_)), date(Date::Instance()->GetDate()) {
  if (!by_.empty()) by = Localization::GetLocalized("ui_regards") + "\n" + by_;
}

}  // namespace game
