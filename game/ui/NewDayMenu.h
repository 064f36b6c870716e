#pragma once
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/state/BudgetRevenue.h"
#include "game/state/PopulationGrowth.h"

namespace game {

// The daily report with its budget and population detail panels.
class NewDayMenu : public engine::Component {
  Z_COMPONENT(NewDayMenu)
 public:
  static NewDayMenu* instance();

  engine::Panel newDayMenu;
  engine::Label title, baseText;
  engine::Panel additionalInfoMenu;
  engine::Label additionalTitle, additionalBaseText;
  BudgetRevenue budgetRevenueToday;
  PopulationGrowth populationGrowthToday;
  // Names of the player's running epidemics, for the population details.
  std::vector<std::string> epidemicNames;

  void ShowNewDayNotification(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth,
                              std::vector<std::string> epidemics = {});
  void ShowAditionalBudgetInfo();
  void ShowAditionalPopulationInfo();
  void CloseAdditionalInfo();
};

}  // namespace game
