#include "game/state/AState.h"

#include "game/persistence/Localization.h"
#include "game/state/Reich.h"

namespace game {

std::string AState::GetSelfName() const { return Localization::GetLocalized("region_" + std::string(TypeName())); }

void AState::DayTick() {
  const BudgetRevenue budgetRevenue;
  const PopulationGrowth populationGrowth;
  const int deltaRating = engine::Runtime::Current().random.Range(-1, 1);
  for (auto& handler : std::vector(OnDayTicked)) handler(budgetRevenue, populationGrowth, deltaRating);
}

std::vector<AState*> AState::DayTickOrder() {
  std::vector<AState*> order;
  if (auto* reich = engine::Runtime::Current().FindObjectOfType<Reich>()) order.push_back(reich);
  return order;
}

}  // namespace game
