#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/state/BudgetRevenue.h"
#include "game/state/PopulationGrowth.h"
#include "game/ui/Relabelled.h"

namespace game {

// The daily report with its budget and population detail panels. It accounts for
// every change of the player's population and budget since the last report: what the
// day's own figures do not explain is said on a line of its own.
class NewDayMenu : public engine::Component, public Relabelled {
  Z_COMPONENT(NewDayMenu)
 public:
  static NewDayMenu* instance();

  engine::Panel newDayMenu;
  engine::Label title, baseText;
  engine::Panel additionalInfoMenu;
  engine::Label additionalTitle, additionalBaseText;
  BudgetRevenue budgetRevenueToday;
  PopulationGrowth populationGrowthToday;
  // The player's running epidemics (their name keys), for the population details.
  std::vector<std::string> epidemicKeys;

  // The player's figures at the last report, or when his state was founded.
  struct Count {
    int population = 0;
    int budget = 0;
  };
  std::optional<Count> lastCount;
  // What moved the figures besides the day's own lines. The population's part is made
  // of the dead the day reports without taking them off the census (suicides and
  // epidemics), what the houses made of the day's change, and whatever happened
  // between the two reports (decrees, events, the suicide wave, evicted tenants).
  int otherPopulationChanges = 0;
  int reportedOnlyDeaths = 0;
  int housingCorrection = 0;
  int populationChangedBetweenReports = 0;
  int otherBudgetChanges = 0;

  void ShowNewDayNotification(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth,
                              std::vector<std::string> epidemicKeys = {});
  void ShowAditionalBudgetInfo();
  void ShowAditionalPopulationInfo();
  void CloseAdditionalInfo();
  void Relabel() override;

 protected:
  void Start() override;

 private:
  engine::Routine CountWhenFounded();
  void Reckon(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth);
  void ComposeReport();
  void ComposeBudgetDetails();
  void ComposePopulationDetails();
  enum class Details { None, Budget, Population } details_ = Details::None;  // the detail panel open
};

}  // namespace game
