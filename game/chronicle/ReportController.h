#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

// A written report left in the president's office.
struct Report {
  Report(std::string title_, std::string text_, std::string by_ = "");
  std::string title, text, by, date;
  bool operator==(const Report&) const = default;
};

// The pile of reports waiting in the office, in arrival order. Reports live only
// in the level: whatever is unread when it ends is lost.
class ReportController : public engine::AutoCleanupSingleton<ReportController> {
  Z_COMPONENT(ReportController)
 public:
  std::vector<Report> reports;
  // A report lands on the pile, and the office shows that something waits.
  void AddReport(Report newReport);
  // The first report like this one leaves the pile (two alike are one to the reader).
  void RemoveReport(const Report& oldReport);
};

}  // namespace game
