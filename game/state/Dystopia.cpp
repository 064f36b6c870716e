/*
 * Sets up and runs the Dystopia state. Start launches a routine that creates the economy and
 * society, waits, then fills in population, politics, army and currency, and finally begins the
 * periodic strike checks. Separately, each day tick may order a statue and hands the ordinary
 * building decisions to the shared neighbour rules. Both paths draw their luck through
 * RuntimeRolls.
 */
#include "game/state/Dystopia.h"

#include "engine/Log.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Character.h"
#include "game/core/LevelController.h"
#include "game/state/Reich.h"

namespace game {

Dystopia* Dystopia::instance() { return CachedState<Dystopia>::Get(); }

void Dystopia::Awake() {
  AState::Awake();
  CachedState<Dystopia>::RejectNewcomer(this);
}

void Dystopia::OnDestroy() { CachedState<Dystopia>::Forget(this); }

void Dystopia::Start() { StartRoutine(StartDystopia()); }

engine::Routine Dystopia::StartDystopia() {
  auto& random = engine::Runtime::Current().random;
  economy = std::make_unique<Economy>(this);
  society = std::make_unique<Society>(this, 0.055f, 3.7f);
  economy->incomeTax = 0.28f;
  economy->GDPPerCapita = 0.77f;
  economy->SetBudget(random.Range(70, 80));
  if (auto* builder = buildingController())
    builder->StartRoutine(builder->BuildBaseCity());
  else
    engine::Log::Warning("Dystopia has no city builder: its starting city stays unbuilt");
  co_await engine::WaitForSeconds{0.2};

  society->SetPopulation(random.Range(110, 125));
  dayToUnlockNuclearWeapon = 8;
  // Subscribed after the first wait, when economy and society already exist, so DayTicked does not
  // run against a half-made state.
  OnDayTicked.push_back([this](const BudgetRevenue& b, const PopulationGrowth& p, int d) { DayTicked(b, p, d); });
  politics = std::make_unique<Politics>(this);
  politics->rulerRating = 146;
  army = std::make_unique<Army>(this);
  stateCourseCompass = PoliticalCompass(-25, 75);
  // The contribution joins the income tax in Economy::TaxRate, so people here pay 0.28 + 0.05, or
  // 33 %.
  economy->pensionFund = std::make_unique<PensionFund>(PensionSystemType::SocialInsurance, 65, 10.0f, 0.05f);
  economy->currency = Currency("dystopia", 0.3f);
  co_await engine::WaitForSeconds{0.5};

  HexesCountOnStart = CountHexes();
  co_await engine::WaitForSeconds{1};

  governor = Character::Find(CharacterIds::Dictator);
  StartRoutine(CheckActions(7));
}

engine::Routine Dystopia::CheckActions(double deltaTime) {
  RuntimeRolls rolls;
  for (;;) {
    co_await engine::WaitForSeconds{deltaTime};
    // The argument sets the first wait alone; later checks come 10 seconds apart.
    deltaTime = 10;
    // An unset callback counts as not warned, and calling an empty std::function would throw.
    const bool warned = isPlayerWarnedAboutNuclearWeapon && isPlayerWarnedAboutNuclearWeapon();
    auto* reich = engine::Runtime::Current().FindObjectOfType<Reich>();
    // The roll is made last, after the warning and the war are both confirmed, so peaceful checks
    // use up no draw.
    if (!ShouldLaunchNuclearStrike(warned, reich && IsInWarWith(reich), rolls)) continue;
    if (auto* level = LevelController::Instance()) StartRoutine(level->StartNuclearWar(this));
    // One strike ends the world; the checks have nothing left to watch.
    co_return;
  }
}

void Dystopia::DayTicked(const BudgetRevenue&, const PopulationGrowth&, int) {
  RuntimeRolls rolls;
  if (ShouldBuildStatue(Today(), rolls)) {
    if (economy) economy->SetBudget(economy->Budget() - 40);
    auto* manager = BuildingManager::Instance();
    auto* data = BuildingData::Instance();
    if (manager && data) manager->BuildInRandomPlace(data->dictatorStatue, this, 4.0);
  }
  CheckBuilding();
}

void Dystopia::CheckBuilding() {
  auto* builder = buildingController();
  // Without a builder the empty template name is passed but not used, since the shared rules log a
  // warning and return first.
  buildingRules.CheckBuilding(*this, builder ? builder->nuclearGenerator : std::string());
}

void Dystopia::TryToBuildManufacure() {
  auto* builder = buildingController();
  auto* manager = BuildingManager::Instance();
  if (builder && manager) manager->BuildInRandomPlace(builder->woodworkingFactory, this, 3.0);
  haveBuiltWoodworkingFactory = true;
}

}  // namespace game
