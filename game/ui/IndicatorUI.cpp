#include "game/ui/IndicatorUI.h"

#include "engine/Log.h"
#include "game/state/Reich.h"

namespace game {

IndicatorUI* IndicatorUI::instance() { return engine::Runtime::Current().FindObjectOfType<IndicatorUI>(); }

void IndicatorUI::RefreshWealth() {
  if (auto* reich = Reich::instance()) wealth.text = std::to_string(reich->economy->Budget());
}

void IndicatorUI::ShowPrice(int value) {
  priceTable.Show();
  price.text = "-" + std::to_string(value);
}

void IndicatorUI::HidePrice() {
  if (priceTable.shown) priceTable.Hide();
}

void IndicatorUI::ShowDots(const std::vector<int>& dotsNum) {
  for (int index : dotsNum) {
    if (index < 0 || index >= static_cast<int>(dots.size())) {
      engine::Log::Error("No indicator marker at " + std::to_string(index));
      continue;
    }
    dots[static_cast<size_t>(index)].Show();
  }
}

void IndicatorUI::HideDots() {
  for (auto& dot : dots) dot.Hide();
}

void IndicatorUI::ClickOnIndicatorsUI() { backgroundOpacity = backgroundOpacity == 1.0f ? 0.3f : 0.7f; }

}  // namespace game
