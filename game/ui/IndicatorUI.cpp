/*
 * Keeps the HUD's figures, price tag and indicator dots, and derives the offer card's price and
 * shortfall lines from them. ShowPrice stores the number beside its label text, and PriceLine and
 * Shortfall use that number only while the tag is shown. Budget figures are read from the Reich's
 * economy when asked for.
 */
#include "game/ui/IndicatorUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "game/persistence/Localization.h"
#include "game/state/Reich.h"

namespace game {

namespace {
int Budget() {
  const auto* reich = Reich::instance();
  // Without a Reich or an economy the budget reads as 0, which InDebt does not count as debt.
  return reich && reich->economy ? reich->economy->Budget() : 0;
}
}  // namespace

IndicatorUI* IndicatorUI::instance() { return engine::Runtime::Current().FindObjectOfType<IndicatorUI>(); }

void IndicatorUI::RefreshWealth() {
  if (auto* reich = Reich::instance()) wealth.text = std::to_string(reich->economy->Budget());
}

void IndicatorUI::ShowPrice(int value) {
  priceTable.Show();
  priceValue = value;
  price.text = "-" + std::to_string(value);
}

void IndicatorUI::HidePrice() {
  if (priceTable.shown) priceTable.Hide();
}

void IndicatorUI::ShowDots(const std::vector<int>& dotsNum) {
  for (int index : dotsNum) {
    // A bad index is logged and skipped, so the remaining dots still light up.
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

std::string IndicatorUI::ClockText(int hours) {
  char text[8];
  // Hour 7 gives "07:00", while 24 or more and negative hours give "00:00".
  std::snprintf(text, sizeof text, "%02d:00", hours >= 24 ? 0 : std::max(hours, 0));
  return text;
}

bool IndicatorUI::InDebt() const { return Budget() < 0; }

std::string IndicatorUI::PriceLine() const {
  if (!priceTable.shown) return {};
  return Localization::GetLocalized("ui_offer_price") + ": " + std::to_string(priceValue);
}

// Debt counts as an empty treasury: a price of 35 lacks 15 with a budget of 20, and 35, not 45,
// with a budget of -10.
int IndicatorUI::Shortfall() const { return priceTable.shown ? std::max(0, priceValue - std::max(Budget(), 0)) : 0; }

std::string IndicatorUI::ShortfallLine() const {
  const int missing = Shortfall();
  if (missing == 0) return {};
  return Localization::GetLocalized("ui_offer_shortfall") + ": " + std::to_string(missing);
}

}  // namespace game
