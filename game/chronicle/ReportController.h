#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

// A written report left in the president's office.
struct Report {
  Report(std::string title_, std::string text_, std::string by_ = "");
  std::string title, text, by, date;
};

// The pile of reports waiting in the office, in arrival order.
class ReportController : public engine::AutoCleanupSingleton<ReportController> {
  Z_COMPONENT(ReportController)
 public:
  std::vector<Report> reports;
  void AddReport(Report newReport) { reports.push_back(std::move(newReport)); }
  void RemoveReport(size_t index) {
    if (index < reports.size()) reports.erase(reports.begin() + static_cast<long>(index));
  }
};

}  // namespace game
