/*
 * Carries one day's income and spending by source, with a sum for each side; spending is stored as
 * positive amounts that Economy subtracts.
 */
#pragma once

namespace game {

// One day's budget change.
struct BudgetRevenue {
  int individualTaxRevenue = 0;
  int serviceSpeding = 0;
  int socialSpeding = 0;
  int buisnessTaxRevenue = 0;
  int prostitutionRevenue = 0;

  BudgetRevenue() = default;
  // The arguments do not follow the field order: business tax comes second and service cost
  // fourth.
  BudgetRevenue(int individualTax, int buisnessTax, int prostitution, int service, int social)
      : individualTaxRevenue(individualTax),
        serviceSpeding(service),
        socialSpeding(social),
        buisnessTaxRevenue(buisnessTax),
        prostitutionRevenue(prostitution) {}

  int GetCommonRevenue() const { return individualTaxRevenue + buisnessTaxRevenue + prostitutionRevenue; }
  int GetCommonSpending() const { return serviceSpeding + socialSpeding; }
};

}  // namespace game
