#pragma once
#include <array>
#include <string>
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
  int priceValue = 0;  // the figure on the tag, for the card's own reading of it
  // One marker per indicator, in the order population, ecology, rating, budget.
  std::array<engine::Panel, 4> dots;
  float backgroundOpacity = 1;

  void RefreshWealth();
  void ShowPrice(int value);
  void HidePrice();
  void ShowDots(const std::vector<int>& dotsNum);
  void HideDots();
  void ClickOnIndicatorsUI();

  // The time of day as the HUD's clock shows it. Answers given after midnight
  // leave the clock at midnight until the day turns: a day has no hour 24.
  static std::string ClockText(int hours);
  bool InDebt() const;
  // The price as the card labels it ("Price: 35"); empty while nothing is priced.
  std::string PriceLine() const;
  // What the treasury lacks to pay the price on the tag (0 when it can pay or nothing is priced),
  // and the card's warning of it (empty when there is nothing to warn of).
  int Shortfall() const;
  std::string ShortfallLine() const;
};

}  // namespace game
