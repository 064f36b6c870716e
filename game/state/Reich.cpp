#include "game/state/Reich.h"

#include "game/ui/NewDayMenu.h"

namespace game {

Reich* Reich::instance() { return engine::Runtime::Current().FindObjectOfType<Reich>(); }

void Reich::Awake() {
  OnDayTicked.push_back([this](const BudgetRevenue& b, const PopulationGrowth& p, int d) { DayTicked(b, p, d); });
}

void Reich::DayTicked(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth, int) {
  if (auto* menu = NewDayMenu::instance()) menu->ShowNewDayNotification(budgetRevenue, populationGrowth);
}

}  // namespace game
