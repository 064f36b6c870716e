#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Extensions.h"
#include "game/state/BudgetRevenue.h"
#include "game/state/Buisness.h"
#include "game/state/Currency.h"

namespace game {

class AState;
class Society;

// A state's treasury: budget, taxes, currency, pensions and, for the player,
// private businesses. Once a day it works out the day's change and applies it.
class Economy {
 public:
  using BudgetUpdatedDelegate = std::function<void(int budget)>;
  using CalculateAdditionalRevenue = std::function<int()>;
  using DailyCheckNumberOfBuiness = std::function<void(int number)>;

  Currency currency;
  std::unique_ptr<PensionFund> pensionFund;  // none until a pension system exists
  int debt = 0;
  float incomeTax = 0.2f;
  float hikikomoriTax = 0;
  float corporateTax = 0.3f;
  // Only the player's state keeps businesses; for the others the list does not exist.
  std::optional<std::vector<Buisness>> buisnesses;
  float GDPPerCapita = 0;
  AState* state = nullptr;
  std::vector<BudgetUpdatedDelegate> OnBudgetUpdated;
  std::vector<CalculateAdditionalRevenue> OnCalculateAdditionalRevenue;
  std::vector<DailyCheckNumberOfBuiness> OnDailyCheckNumberOfBuiness;

  explicit Economy(AState* owner) : state(owner) {}

  int Budget() const { return budget; }
  // Every assignment is announced, so the HUD never shows a stale treasury.
  void SetBudget(int value);

  float GDP() const;
  float RealDisposableIncome() const { return GDPPerCapita * (1 - incomeTax); }
  int GDPtoDebt() const { return debt; }
  Society* society() const;

  void AddBuisness(Buisness buisness);
  int BuisnessCount() const { return buisnesses ? static_cast<int>(buisnesses->size()) : 0; }

  BudgetRevenue CalculateaBudgetChangeNewDay();
  int CalculateIndividualTaxesTaxesRevenue();
  int CalculateBuisnessTaxesRevenue();
  int CalculateProstitutionRevenue() const;
  int CalculateServiceCost() const;
  int CalculateSocialSpending();

  // The amount asked for is not what the bank lends: it covers the hole in the
  // budget and adds a sum that grows with the reign.
  void TakeALoan(int amount);
  void StartEmission();

  std::string GetDescription(bool showingPlayerState) const;
  template <class T>
  static std::string AddStateParameter(const std::string& key, T t) {
    return ParameterLine(key, t);
  }

  // Taxes and rates change by whole percents and are kept at the nearest fraction, so
  // steps up and down never drift: three lowerings from 20 % give 17 %, not 16.99 %.
  static float StepByPercents(float rate, int percents) {
    return static_cast<float>(WholePercents(rate) + percents) / 100.0f;
  }
  // A rate in whole percents; a float never holds 0.53 exactly, so it is rounded, not cut.
  static int WholePercents(float rate) { return static_cast<int>(std::lround(rate * 100.0f)); }

  // The worked formulas, for the given draws.
  static int IndividualTax(float rate, float gdpPerCapita, int workers) {
    return static_cast<int>(rate * gdpPerCapita * static_cast<float>(workers));
  }
  static int LoanDebt(int budget, int day);
  static int EmissionBudget(int budget, int day);

 private:
  int budget = 0;
  int Population() const;
  float TaxRate() const;
  bool ProstitutionLegal() const;
};

}  // namespace game
