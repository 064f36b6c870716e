/*
 * Sets up the Utopia state and lets it build day by day. StartUtopia creates the economy and
 * society, starts the city, then fills in figures, politics, army, hex count and governor between
 * waits. From then on the work comes from OnDayTicked, whose handler leads through DayTicked to
 * CheckBuilding; the CheckActions loop only waits.
 */
#include "game/state/Utopia.h"

#include "engine/Log.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Character.h"

namespace game {

Utopia* Utopia::instance() { return CachedState<Utopia>::Get(); }

void Utopia::Awake() {
  AState::Awake();
  CachedState<Utopia>::RejectNewcomer(this);
}

void Utopia::OnDestroy() { CachedState<Utopia>::Forget(this); }

void Utopia::Start() { StartRoutine(StartUtopia()); }

engine::Routine Utopia::StartUtopia() {
  auto& random = engine::Runtime::Current().random;
  economy = std::make_unique<Economy>(this);
  society = std::make_unique<Society>(this, 0.048f, 2.8f);
  // Building starts before the wait because SetPopulation further down clamps to the houses'
  // capacity: if no house counts by then, the population stays 0 instead of 45 or more.
  if (auto* builder = buildingController())
    builder->StartRoutine(builder->BuildBaseCity());
  else
    engine::Log::Warning("Utopia has no city builder: its starting city stays unbuilt");
  co_await engine::WaitForSeconds{0.2};

  society->SetPopulation(random.Range(45, 50));
  economy->incomeTax = 0.63f;
  economy->GDPPerCapita = 2.3f;
  economy->SetBudget(random.Range(120, 130));
  dayToUnlockNuclearWeapon = 14;
  // Subscribed only after economy and society exist, so no day reaches this handler before they
  // do.
  OnDayTicked.push_back([this](const BudgetRevenue& b, const PopulationGrowth& p, int d) { DayTicked(b, p, d); });
  politics = std::make_unique<Politics>(this);
  politics->rulerRating = random.Range(30, 60);
  army = std::make_unique<Army>(this);
  stateCourseCompass = PoliticalCompass(-45, -15);
  economy->currency = Currency("utopia", 3);
  co_await engine::WaitForSeconds{0.5};

  HexesCountOnStart = CountHexes();
  co_await engine::WaitForSeconds{1};

  governor = Character::Find(CharacterIds::Prescott);
  StartRoutine(CheckActions(8));
}

engine::Routine Utopia::CheckActions(double deltaTime) {
  // Utopia's own rhythm has nothing to do yet; its ruler acts through his offers.
  for (;;) {
    co_await engine::WaitForSeconds{deltaTime};
    deltaTime = 10;
  }
}

void Utopia::DayTicked(const BudgetRevenue&, const PopulationGrowth&, int) { CheckBuilding(); }

// The building rules run even without a builder; only the windmill name is then left empty.
void Utopia::CheckBuilding() {
  auto* builder = buildingController();
  buildingRules.CheckBuilding(*this, builder ? builder->windmill : std::string());
}

}  // namespace game
