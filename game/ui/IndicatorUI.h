#pragma once
#include <array>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Widgets.h"

namespace game {

// The indicator panel: the ruler's rating, the population and the budget, the
// price tag of the offer on the card and the dots that mark what it touches.
class IndicatorUI : public engine::Component {
  Z_COMPONENT(IndicatorUI)
 public:
  static IndicatorUI* instance();

  engine::Label rating, population, wealth, ecology;
  engine::Panel priceTable;
  engine::Label price;
  // One marker per indicator, in the order population, ecology, rating, budget.
  std::array<engine::Panel, 4> dots;
  float backgroundOpacity = 1;

  void RefreshWealth();
  void ShowPrice(int value);
  void HidePrice();
  void ShowDots(const std::vector<int>& dotsNum);
  void HideDots();
  void ClickOnIndicatorsUI();
};

}  // namespace game
