/*
 * Runs one private business of the economy: a daily tick earns a gross sum, pays tax from it and
 * adds the rest to the capital. The two optional callbacks decide whether it earns that day and
 * how much; without a revenue callback a random draw bounded by risk is used.
 */
#include "game/state/Buisness.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "game/characters/Character.h"
#include "game/persistence/Localization.h"

namespace game {

Buisness::Buisness(std::string nameKey, int maxDailyRevenue, float risk01, const IJuridicalPerson* owner_,
                   BuisnessArea buisnessArea, Condition checkCondition, Revenue calculateRevenue)
    : area(buisnessArea),
      risk(risk01),
      owner(owner_),
      CanEarnMoney(std::move(checkCondition)),
      CalculateGrossRevenue(std::move(calculateRevenue)),
      _nameKey(std::move(nameKey)),
      _maxDailyRevenue(maxDailyRevenue) {
  Rename();
}

void Buisness::Rename() { selfName = Localization::GetLocalized("buisness_" + _nameKey); }

std::string Buisness::GetOwnerName() const { return owner ? owner->GetSelfName() : ""; }

int Buisness::TickAndGetTax(float tax) {
  if (CanEarnMoney && !CanEarnMoney()) return 0;
  const int gross = CalculateGrossRevenue ? CalculateGrossRevenue() : CalculateDefaultGrossRevenue();
  // The tax is cut to a whole number in the business's favour: a gross of 17 at 0.3 pays 5 and
  // keeps 12.
  const int paid = static_cast<int>(static_cast<float>(gross) * tax);
  capital += gross - paid;
  return paid;
}

int Buisness::DefaultRevenueFloor(float risk, int maxDailyRevenue, float u) {
  // The clamp matters for low risk: 0.85 × 1.2 is 1.02, which would put the floor above the
  // maximum.
  const float f = std::clamp((1 - risk) * u, 0.0f, 1.0f);
  return static_cast<int>(f * static_cast<float>(maxDailyRevenue));
}

int Buisness::CalculateDefaultGrossRevenue() {
  auto& random = engine::Runtime::Current().random;
  const int floor = DefaultRevenueFloor(risk, _maxDailyRevenue, random.Range(0.65f, 1.2f));
  return random.Range(floor, _maxDailyRevenue);  // the floor itself when the two meet
}

}  // namespace game
