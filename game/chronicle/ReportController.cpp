/*
 * Stamps each report with the game's date as it is built and keeps the pile that the office's
 * button follows.
 */
#include "game/chronicle/ReportController.h"

#include <algorithm>

#include "game/chronicle/PresidentOffice.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"

namespace game {

Report::Report(std::string title_, std::string text_, std::string by_)
    : title(std::move(title_)), text(std::move(text_)), date(Date::Instance()->GetDate()) {
  // An unsigned report keeps an empty by, without the regards line.
  if (!by_.empty()) by = Localization::GetLocalized("ui_regards") + "\n" + by_;
}

void ReportController::AddReport(Report newReport) {
  reports.push_back(std::move(newReport));
  // Comes after the push, because the office looks at the pile itself.
  if (auto* office = engine::Runtime::Current().FindObjectOfType<PresidentOffice>()) office->CheckReportsButton();
}

void ReportController::RemoveReport(const Report& oldReport) {
  auto it = std::find(reports.begin(), reports.end(), oldReport);
  if (it != reports.end()) reports.erase(it);
}

}  // namespace game
