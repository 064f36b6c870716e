#pragma once
#include <optional>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/chronicle/ReportController.h"

namespace game {

// One report open on the office desk. A click on the page means it has been read.
class ReportUI : public engine::Component {
  Z_COMPONENT(ReportUI)
 public:
  engine::Label title, text, date, regards;
  std::optional<Report> report;

  void SetData(const Report& shown);
  // The report is read: it leaves the pile and the page leaves the desk.
  void Close();

 private:
  bool closed_ = false;  // a second click before the page goes reads nothing more
};

}  // namespace game
