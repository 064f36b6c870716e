/*
 * Works out a state's money. The daily calculation gathers individual tax, business tax and extra
 * revenue from subscribers, subtracts service and social costs, and applies the result in one
 * SetBudget call, which tells the budget listeners. Loans and emission change the same budget
 * outside that cycle, by formulas that grow with the day number. Population is read through the
 * owning state's society and counts as zero when there is none.
 */
#include "game/state/Economy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "game/buildings/Building.h"
#include "game/chronicle/Diary.h"
#include "game/core/Extensions.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/state/Society.h"

namespace game {

namespace {
engine::Random& Chance() { return engine::Runtime::Current().random; }
int Today() { return AState::Today(); }
}  // namespace

void Economy::SetBudget(int value) {
  budget = value;
  // Walks over a copy, so a handler may add or remove subscriptions without breaking the loop;
  // such a change takes effect at the next assignment.
  for (auto& handler : std::vector(OnBudgetUpdated)) handler(value);
}

Society* Economy::society() const { return state ? state->society.get() : nullptr; }

int Economy::Population() const {
  const Society* s = society();
  return s ? s->Population() : 0;
}

float Economy::GDP() const { return GDPPerCapita * static_cast<float>(Population()); }

bool Economy::ProstitutionLegal() const { return state && state->isProstitutionLegal; }

void Economy::AddBuisness(Buisness buisness) {
  // The name is read for the diary before the business is moved into the list below; after the
  // move it could no longer be relied on.
  if (auto* diary = Diary::Instance())
    diary->LogNewAction(Localization::GetLocalized("logActivity_onNewBuisnessCreated") + ": " + buisness.selfName, state);
  if (!buisnesses) buisnesses.emplace();
  buisnesses->push_back(std::move(buisness));
}

// The pension contribution is a fraction like the taxes and is simply added: 0.2 income tax with a
// 0.05 contribution gives 0.25.
float Economy::TaxRate() const {
  float rate = incomeTax + hikikomoriTax;
  if (pensionFund) rate += pensionFund->dailyContribution;
  return rate;
}

int Economy::CalculateIndividualTaxesTaxesRevenue() {
  const float rate = TaxRate();
  // Between 70 % and 100 % of the people work on a given day. With 100 people and a draw of 0.8,
  // 80 workers at a rate of 0.2 and 1.3 per head give 20.8, cut to 20.
  const int workers = static_cast<int>(Chance().Range(0.7f, 1.0f) * static_cast<float>(Population()));
  return IndividualTax(rate, GDPPerCapita, workers);
}

BudgetRevenue Economy::CalculateaBudgetChangeNewDay() {
  int individual = CalculateIndividualTaxesTaxesRevenue();
  const int buisness = CalculateBuisnessTaxesRevenue();
  const int prostitution = ProstitutionLegal() ? Chance().Range(3, 4) : 0;
  // Subscribers' income is folded into the individual figure, so the returned record reports it
  // there and not under a heading of its own.
  for (auto& handler : std::vector(OnCalculateAdditionalRevenue)) individual += handler();
  const int service = CalculateServiceCost();
  const int social = CalculateSocialSpending();
  SetBudget(Budget() + buisness + prostitution + individual - service - social);
  return BudgetRevenue(individual, buisness, prostitution, service, social);
}

int Economy::CalculateBuisnessTaxesRevenue() {
  int sum = 0;
  if (buisnesses) {
    // This is the businesses' daily tick as well as a sum: it changes their capital, so a second
    // call in one day would make them earn twice.
    for (auto& buisness : *buisnesses) sum += buisness.TickAndGetTax(corporateTax);
    const int number = BuisnessCount();
    // Listeners hear the count on each daily calculation once the list exists, even when it is
    // zero.
    for (auto& handler : std::vector(OnDailyCheckNumberOfBuiness)) handler(number);
  }
  if (ProstitutionLegal()) sum += Chance().Range(3, 4);
  return sum;
}

int Economy::CalculateProstitutionRevenue() const { return ProstitutionLegal() ? 3 : 0; }

int Economy::CalculateServiceCost() const {
  auto* map = AState::FindMap();
  if (!map || !state) return 0;
  int cost = 0;
  for (auto* building : map->GetBuildings<Building>(state)) cost += building->serviceCost;
  return cost;
}

int Economy::CalculateSocialSpending() {
  const int population = Population();
  // The pension cost is the contribution times the population, cut down: 0.05 × 110 gives 5.
  const int pensions = pensionFund ? static_cast<int>(pensionFund->dailyContribution * static_cast<float>(population)) : 0;
  if (hikikomoriTax < 0) return pensions;
  const Society* s = society();
  const float percent = s ? s->hikikomoriPercent : 0;
  const int k = Chance().Range(50, 70);
  const int recluses =
      static_cast<int>(hikikomoriTax * percent * 0.01f * static_cast<float>(population) * static_cast<float>(k));
  return pensions + recluses;
}

int Economy::LoanDebt(int budget, int day) {
  // The root is cut to a whole number before multiplying. A budget of -50 on day 10 gives 50 + 10
  // × 3 × 2 = 110, which lifts the budget to 60.
  return std::abs(budget) + day * static_cast<int>(std::sqrt(static_cast<double>(day))) * 2;
}

void Economy::TakeALoan(int) {
  debt = LoanDebt(Budget(), Today());
  SetBudget(Budget() + debt);
}

int Economy::EmissionBudget(int budget, int day) {
  const int root = static_cast<int>(std::sqrt(static_cast<double>(day)));
  // A negative budget counts as zero here. On day 16 a budget of 20 becomes 20 + 89 + 5 = 114,
  // while one of -30 becomes 94.
  return std::max(budget, 0) + static_cast<int>(day * 1.4 * root) + 5;
}

void Economy::StartEmission() {
  SetBudget(EmissionBudget(Budget(), Today()));
  // Each emission takes 30 % off the current rate, so repeated ones compound: 1.0, 0.7, 0.49.
  currency.rateToStandartUnit = currency.rateToStandartUnit - 0.3f * currency.rateToStandartUnit;
  if (auto* diary = Diary::Instance())
    diary->LogNewAction(Localization::GetLocalized("logActivity_onEmissionStarted"), state);
}

std::string Economy::GetDescription(bool showingPlayerState) const {
  std::string text;
  text += ParameterLine("ui_worlInfo_currenty", currency.selfName);
  text += ParameterLine("ui_worlInfo_tax", std::to_string(WholePercents(incomeTax)) + "%");
  text += ParameterLine("ui_worlInfo_corporateTax", std::to_string(WholePercents(corporateTax)) + "%");
  // Rounded up to one decimal: 0.77 × 111 is 85.47 and shows as 85.5.
  text += ParameterLine("ui_worlInfo_GDP", std::ceil(GDPPerCapita * static_cast<float>(Population()) * 10) / 10);
  if (showingPlayerState) text += ParameterLine("ui_worlInfo_budget", budget);
  return text;
}

}  // namespace game
