/*
 * Fixes the arithmetic of taxes, loans, money printing, business revenue, currencies and pensions.
 * Static formulas are checked first with worked numbers; the scene tests then run such sums
 * through businesses and a state's Economy, with budget, population and date set beforehand where
 * they matter. Where a result varies from draw to draw, the test repeats it and checks bounds
 * instead of one value.
 */
#include "state/StateTestSupport.h"

#include <set>

#include "game/chronicle/Diary.h"

using namespace game;
using state_tests::StateScene;

TEST(EconomyFormulas, WorkedNumbers) {
  // Income tax 0.2 + contribution 0.05, GDP per capita 1.3, 100 inhabitants with u = 0.8.
  EXPECT_EQ(Economy::IndividualTax(0.2f + 0.05f, 1.3f, static_cast<int>(0.8f * 100)), 26);
  struct Emission {
    int budget, day, expected;
  };
  for (const Emission& e : {Emission{-50, 9, 42}, Emission{100, 16, 194}, Emission{0, 1, 6}})
    EXPECT_EQ(Economy::EmissionBudget(e.budget, e.day), e.expected) << e.budget << " on day " << e.day;
  // The pairs (-30, 4) here and (-50, 9) above return in the loan and emission test, run through
  // an Economy.
  EXPECT_EQ(Economy::LoanDebt(-30, 4), 46);
  EXPECT_EQ(Economy::LoanDebt(30, 9), 84);
}

TEST(EconomyFormulas, DefaultRevenueFloorFollowsTheRisk) {
  struct Case {
    float risk;
    int max;
    float u;
    int floor;
  };
  // The floor is (1 − risk) × u × max, cut to a whole number and no higher than max: 0.85 × 0.65 ×
  // 20 = 11.05 gives 11, and 0.85 × 1.2 × 20 = 20.4 gives 20.
  for (const Case& c : {Case{0.15f, 20, 0.65f, 11}, Case{0.15f, 20, 1.0f, 17}, Case{0.15f, 20, 1.2f, 20},
                        Case{0.4f, 12, 0.65f, 4}, Case{1.0f, 20, 1.2f, 0}, Case{0.15f, 0, 1.0f, 0}})
    EXPECT_EQ(Buisness::DefaultRevenueFloor(c.risk, c.max, c.u), c.floor) << c.risk << " " << c.max << " " << c.u;
}

struct EconomyTest : StateScene {};

TEST_F(EconomyTest, TheDefaultRuleEarnsFromTheFloorUpOrExactlyTheMaximum) {
  Buisness fishing("fishing", 20, 0.15f, nullptr, BuisnessArea::Food);
  std::set<int> seen;
  // No draw may fall below 11, the floor for u = 0.65 in the table above; many draws are needed
  // because 19 and 20 must both turn up.
  for (int i = 0; i < 400; ++i) seen.insert(fishing.CalculateDefaultGrossRevenue());
  EXPECT_GE(*seen.begin(), 11);
  EXPECT_LE(*seen.rbegin(), 20);
  EXPECT_TRUE(seen.count(20));  // the days when (1 − risk) × u reaches 1
  EXPECT_TRUE(seen.count(19));
  Buisness nothing("woodwork", 0, 0.3f, nullptr, BuisnessArea::Production);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(nothing.TickAndGetTax(0.3f), 0);
}

TEST_F(EconomyTest, ABusinessPaysItsTaxAndKeepsTheRestUnlessItMayNotEarn) {
  bool open = true;
  // The first callback decides whether the shop may earn, the second replaces the default revenue
  // rule. The flag is captured by reference, so changing it below closes this same shop.
  Buisness shop("woodwork", 15, 0.3f, nullptr, BuisnessArea::Production, [&] { return open; }, [] { return 11; });
  EXPECT_EQ(shop.selfName, "Woodworking shop");
  EXPECT_EQ(shop.TickAndGetTax(0.3f), 3);  // ⌊11 × 0.3⌋
  EXPECT_EQ(shop.capital, 1 + 8);
  open = false;
  EXPECT_EQ(shop.TickAndGetTax(0.3f), 0);
  EXPECT_EQ(shop.capital, 9);
}

TEST_F(EconomyTest, WithNobodyLeftOnlyBusinessesProstitutionAndExtrasMoveTheBudget) {
  auto* state = Probe(0);
  Economy& economy = *state->economy;
  economy.GDPPerCapita = 1.3f;
  economy.pensionFund = std::make_unique<PensionFund>(PensionSystemType::SocialInsurance, 60, 10.0f, 0.05f);
  economy.hikikomoriTax = 0.02f;
  // The list is optional, so it has to be created before a shop can be added.
  economy.buisnesses.emplace();
  economy.buisnesses->emplace_back("woodwork", 15, 0.3f, nullptr, BuisnessArea::Production, nullptr, [] { return 10; });
  state->isProstitutionLegal = true;
  // Set before the callbacks are attached, so announced holds just the day's own 113.
  economy.SetBudget(100);
  std::vector<int> announced;
  std::vector<int> counted;
  economy.OnBudgetUpdated.push_back([&](int b) { announced.push_back(b); });
  economy.OnDailyCheckNumberOfBuiness.push_back([&](int n) { counted.push_back(n); });
  economy.OnCalculateAdditionalRevenue.push_back([] { return 4; });

  const BudgetRevenue revenue = economy.CalculateaBudgetChangeNewDay();
  EXPECT_EQ(revenue.individualTaxRevenue, 4);  // no workers: only the extra revenue
  EXPECT_EQ(revenue.buisnessTaxRevenue, 3 + 3);  // the shop's tax, then prostitution inside the business taxes
  EXPECT_EQ(revenue.prostitutionRevenue, 3);
  EXPECT_EQ(revenue.serviceSpeding, 0);
  EXPECT_EQ(revenue.socialSpeding, 0);
  EXPECT_EQ(economy.Budget(), 100 + 4 + 6 + 3);
  EXPECT_EQ(announced, std::vector<int>{113});  // one assignment, one announcement
  EXPECT_EQ(counted, std::vector<int>{1});
}

TEST_F(EconomyTest, TaxesAndPensionsScaleWithThePopulation) {
  auto* state = Probe(100);
  Economy& economy = *state->economy;
  economy.GDPPerCapita = 1.3f;
  economy.pensionFund = std::make_unique<PensionFund>(PensionSystemType::SocialInsurance, 60, 10.0f, 0.05f);
  for (int day = 0; day < 50; ++day) {
    const int individual = economy.CalculateIndividualTaxesTaxesRevenue();
    // Between 70 and 100 of the 100 inhabitants pay: 0.25 × 1.3 × 70 = 22.75 gives 22, and with
    // 100 payers 32.5 gives 32.
    EXPECT_GE(individual, Economy::IndividualTax(0.25f, 1.3f, 70));
    EXPECT_LE(individual, Economy::IndividualTax(0.25f, 1.3f, 100));
    EXPECT_EQ(economy.CalculateSocialSpending(), 5);  // ⌊0.05 × 100⌋, no recluse tax
  }
  economy.hikikomoriTax = 0.02f;
  state->society->hikikomoriPercent = 1.5f;
  // ⌊0.02 × 1.5 × 0.01 × 100 × k⌋ for k in [50, 70): 1 or 2 recluses on the bill.
  for (int day = 0; day < 50; ++day) {
    const int social = economy.CalculateSocialSpending();
    EXPECT_GE(social, 5 + 1);
    EXPECT_LE(social, 5 + 2);
  }
}

TEST_F(EconomyTest, LoansAndEmissionUseTheClocksDay) {
  auto* state = Probe(0);
  Economy& economy = *state->economy;
  date->SetDay(4);
  economy.SetBudget(-30);
  // The 500 does not show in the result: LoanDebt(-30, 4) = 46 is owed, and the same 46 lifts the
  // budget from -30 to 16.
  economy.TakeALoan(500);
  EXPECT_EQ(economy.debt, 46);
  EXPECT_EQ(economy.Budget(), 16);

  Diary::Instance()->canLogActions = true;
  date->SetDay(9);
  economy.currency = Currency("reich", 1.2f);
  economy.SetBudget(-50);
  economy.StartEmission();
  EXPECT_EQ(economy.Budget(), 42);
  // Printing money takes 30% off the currency's rate: 1.2 × 0.7 = 0.84.
  EXPECT_FLOAT_EQ(economy.currency.rateToStandartUnit, 0.84f);
  ASSERT_EQ(Diary::Instance()->recordings.size(), 1u);
  EXPECT_EQ(Diary::Instance()->recordings[0].log, "printed money");
}

TEST_F(EconomyTest, CurrenciesCompareThroughTheStandardUnit) {
  const Currency reich("reich", 1.2f), utopia("utopia", 3.0f);
  EXPECT_EQ(reich.selfName, "Reichsmark");
  // The other currency's rate is divided by the own one: 3.0 / 1.2 = 2.5, and the reverse gives
  // 1.2 / 3.0 = 0.4.
  EXPECT_FLOAT_EQ(reich.GetCourseTo(utopia), 2.5f);
  EXPECT_FLOAT_EQ(Currency::GetRate(utopia, reich), 0.4f);
  PensionFund fund(PensionSystemType::SocialInsurance, 65, 10.0f, 0.05f);
  // The fund starts with 10 and keeps 0.05 of the 100 paid: 10 + 5 = 15.
  fund.GetPayment(100);
  EXPECT_FLOAT_EQ(fund.capital, 15.0f);
}

TEST_F(EconomyTest, TheDescriptionListsMoneyAndShowsTheBudgetOnlyAtHome) {
  auto* state = Probe(85);
  Economy& economy = *state->economy;
  economy.currency = Currency("reich", 1.2f);
  economy.GDPPerCapita = 1.3f;
  economy.SetBudget(107);
  // GDP is the population times GDP per capita: 85 × 1.3 = 110.5.
  const std::string common =
      "\nCurrency: Reichsmark\nIncome tax: 20%\nCorporate tax: 30%\nGDP: 110.5";
  EXPECT_EQ(economy.GetDescription(false), common);
  EXPECT_EQ(economy.GetDescription(true), common + "\nBudget: 107");
}
