/*
 * Founds a small state in timed steps: its economy and society come first, then after short waits
 * its figures and politics, its hex count, and an endless routine that only waits.
 */
#include "game/state/Sealand.h"

namespace game {

void Sealand::Start() { StartRoutine(StartSealand()); }

// Population is written straight to the field, since SetPopulation clamps to maxPeopleAvailable,
// which starts at 0 and would leave nobody here.
engine::Routine Sealand::StartSealand() {
  auto& random = engine::Runtime::Current().random;
  economy = std::make_unique<Economy>(this);
  society = std::make_unique<Society>(this, 0.03f, 1.0f);
  co_await engine::WaitForSeconds{0.2};

  // A platform has no houses to count; its people are simply there.
  society->population = random.Range(5, 10);
  economy->incomeTax = 0.33f;
  economy->GDPPerCapita = 4.3f;
  economy->SetBudget(random.Range(120, 130));
  dayToUnlockNuclearWeapon = 0;
  OnDayTicked.push_back([this](const BudgetRevenue& b, const PopulationGrowth& p, int d) { DayTicked(b, p, d); });
  politics = std::make_unique<Politics>(this);
  politics->rulerRating = random.Range(30, 60);
  stateCourseCompass = PoliticalCompass(25, -45);
  economy->currency = Currency("sealand", 8);
  co_await engine::WaitForSeconds{0.5};

  HexesCountOnStart = CountHexes();
  co_await engine::WaitForSeconds{1};

  StartRoutine(CheckActions(8));
}

engine::Routine Sealand::CheckActions(double deltaTime) {
  for (;;) {
    co_await engine::WaitForSeconds{deltaTime};
    deltaTime = 10;
  }
}

}  // namespace game
