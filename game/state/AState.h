#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/state/BudgetRevenue.h"
#include "game/state/PopulationGrowth.h"

namespace game {

// The base of every state on the map. Each day the clock ticks it; the concrete
// state reacts through its day event.
class AState : public engine::Component {
 public:
  using DayTickEconomy = std::function<void(const BudgetRevenue&, const PopulationGrowth&, int deltaRating)>;
  std::vector<DayTickEconomy> OnDayTicked;

  virtual std::string GetSelfName() const;
  virtual bool doApplyAI() const { return true; }
  virtual void DayTick();

  // The states the clock ticks, in its order: Reich, Dystopia, Utopia.
  static std::vector<AState*> DayTickOrder();
};

}  // namespace game
