/*
 * Plays the neighbouring leader in two strands that run side by side. One is the dealings with the
 * player: BuildOffers pairs offers with conditions, and React turns the reply into changes to
 * Utopia's cooperation rate, the compass, population, ecology or money. The other is CityRoutine,
 * which keeps waking TendCity to roll for buildings in Utopia. Both work on the shared Utopia
 * instance and test it for null, so a level without it brings warnings or skipped steps.
 */
#include "game/characters/Prescott.h"

#include "engine/Log.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/House.h"
#include "game/buildings/PowerGenerator.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Dealings.h"
#include "game/core/Extensions.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
using namespace dealings;
void MoveCompass(CompassDirection direction, int value) { Compass().ModifyValue(direction, static_cast<float>(value)); }
// Needs the player's society to be set, since the pointer is dereferenced without a test.
void ShrinkPopulation(int by) {
  Society& society = *Player().society;
  society.SetPopulation(society.Population() - by);
}
// A notice that waits for the deed to sink in before it is shown.
void BoardLater(const std::string& key, double delay) {
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard(key, delay, true);
}
}  // namespace

engine::Routine Prescott::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  // The city starts on its own clock, before the offers exist. The random first wait of 0 to 5
  // seconds keeps the first round from falling at a fixed moment.
  StartCityRoutine(engine::Runtime::Current().random.RangeD(0, 5), rulesDice_);
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

void Prescott::BuildOffers() {
  using R = PrescottReactions;
  using Dots = std::vector<int>;
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  // Binds a const member function to this object so that it fits OfferCondition. CanOfferToAttack
  // and CanShareHarvest are static and can be passed without it.
  auto when = [this](bool (Prescott::*condition)() const) -> OfferCondition {
    return [this, condition] { return (this->*condition)(); };
  };
  // Shared by moveToCommonGoal and shareHarvest. CanOfferGoToLightFuture reads the flag and
  // CanShareHarvest does not, so once either action has run the common-goal offer is closed, while
  // the harvest still depends on Utopia's cooperation rate alone.
  auto cooperated = [this] { offeredToCooperate = true; };
  offers = {
      Offer::Random(0.28f, &CanOfferToAttack, "restoreYourEcologyOrWeShallAttack",
                    id(R::RestoreYourEcologyOrWeShallAttack), me),
      Offer::RandomWithAction(0.5f, when(&Prescott::CanOfferGoToLightFuture),
                              Tools::GetRandomString("moveToCommonGoal", 3), id(R::MoveToCommonGoal), me, cooperated),
      Offer::RandomWithAction(0.25f, &CanShareHarvest, Tools::GetRandomString("shareHarvest", 2), id(R::ShareHarvest),
                              me, cooperated, Dots{3}),
      Offer::RandomWithAction(
          0.2f, when(&Prescott::CanOfferToStopHeating), "stopHouseHeating", id(R::StopHouseHeating), me,
          [this] { offeredToDestroyHeatSystem = true; }, Dots{0, 1}),
      Offer::RandomWithAction(
          0.2f, when(&Prescott::CanOfferToCloseWell), "closeRampiWell", id(R::CloseRampiWell), me,
          [this] { offeredToCloseTheWell = true; }, Dots{0}),
      Offer::Random(0.1f, when(&Prescott::CanOfferToBuildAWall), "buildAWall", id(R::BuildAWall), me, Dots{3}),
  };
  offersCalledOutside.clear();
}

// Strictly below zero: an ecology of exactly 0 does not bring the threat.
bool Prescott::CanOfferToAttack() { return Player().ecology < 0; }

bool Prescott::CanShareHarvest() {
  const Utopia* utopia = Utopia::instance();
  return utopia && utopia->cooperationRate >= 1;
}

// Halved before the fraction is cut: on day 10 the full price lies between 75 and 85, so the
// result lies between 37 and 42.
int Prescott::CalculateWallPrice() {
  return static_cast<int>((55 + engine::Runtime::Current().random.RangeD(2, 3) * Day()) * 0.5);
}

void Prescott::React(int requestID, bool isAllowed) {
  using R = PrescottReactions;
  switch (static_cast<R>(requestID)) {
    case R::RestoreYourEcologyOrWeShallAttack:
      ThreatenWithTroops();
      break;
    case R::MoveToCommonGoal:
      Cooperate(isAllowed ? 1 : -1);
      MoveCompass(isAllowed ? CompassDirection::Left : CompassDirection::Right, Roll(6, 9));
      break;
    case R::ShareHarvest:
      if (isAllowed) ShareHarvest();
      break;
    case R::StopHouseHeating:
      if (isAllowed) {
        DestroyHeatSystem();
      } else {
        MoveCompass(CompassDirection::Right, Roll(5, 9));
        Cooperate(-1);
      }
      break;
    case R::CloseRampiWell:
      if (isAllowed) {
        CloseWell();
      } else {
        Cooperate(-1);
        // Refusing Utopia's plea still reads as caring about the water.
        MoveCompass(CompassDirection::Left, Roll(4, 8));
      }
      break;
    case R::BuildAWall:
      if (isAllowed)
        BuildWall();
      else
        Cooperate(-2);
      break;
  }
}

void Prescott::Cooperate(float delta) {
  if (auto* utopia = Utopia::instance())
    utopia->cooperationRate += delta;
  else
    engine::Log::Warning("Prescott: no Utopia whose goodwill could change");
}

void Prescott::ThreatenWithTroops() {
  // Whatever the answer, the soldiers are already on their way.
  auto* utopia = Utopia::instance();
  auto* builder = utopia ? utopia->buildingController() : nullptr;
  if (builder)
    builder->PutArmyUnit(MapDirection::East, 0);
  else
    engine::Log::Warning("Prescott: Utopia has no city builder to send the soldiers");
}

void Prescott::ShareHarvest() {
  const Utopia* utopia = Utopia::instance();
  const float cooperation = utopia ? utopia->cooperationRate : 0.0f;
  // A negative payment is income. With a cooperation rate of 3 the gift is 2 × 3 + 8 = 14 plus a
  // roll from 0 to 8; without Utopia the rate counts as 0 and the base is 8.
  Pay(-static_cast<int>(2 * cooperation + 8 + static_cast<float>(Roll(0, 8))));
  Print("prescott_article_sharedFood");
  Board("youGotPrescottGift");
}

void Prescott::DestroyHeatSystem() {
  ShrinkPopulation(Roll(10, 22));
  Player().ecology += 1;
  BoardLater("youDestroyedHeatSystem", 4);
  MoveCompass(CompassDirection::Left, Roll(9, 15));
}

void Prescott::CloseWell() {
  ShrinkPopulation(Roll(15, 23));
  BoardLater("wellWasClosed", 3);
  MoveCompass(CompassDirection::Left, Roll(6, 11));
}

// The flag, the crime rates, the payment and the closed border take effect even when there is no
// Utopia to build against. Crime falls to 90 percent for the player and 70 percent for Utopia, so
// 40 becomes 36 and 28. The offer carries no price function, so the cost is drawn here.
void Prescott::BuildWall() {
  Reich& reich = Player();
  Utopia* utopia = Utopia::instance();
  isWallBuilt = true;
  reich.society->SetCrimeRate(reich.society->CrimeRate() * 0.9f);
  if (utopia && utopia->society) utopia->society->SetCrimeRate(utopia->society->CrimeRate() * 0.7f);
  Pay(CalculateWallPrice());
  if (utopia)
    reich.BuildAWall(utopia, MapDirection::West);
  else
    engine::Log::Warning("Prescott: no Utopia to wall off; the bricks stay in the yard");
  MoveCompass(CompassDirection::Right, Roll(5, 7));
  MoveCompass(CompassDirection::Authoritarian, 3);
  reich.SetIsBorderWithUtopiaOpened(false);
  Cooperate(1);
}

void Prescott::StartCityRoutine(double firstWait, Rolls& rolls) { StartRoutine(CityRoutine(firstWait, rolls)); }

// A coroutine keeps a reference parameter as a reference, so the dice must outlive the routine;
// rulesDice_ does so as a member for as long as this object exists. The wait is a copy and is
// worked out anew after each round.
engine::Routine Prescott::CityRoutine(double wait, Rolls& rolls) {
  for (;;) {
    co_await engine::WaitForSeconds{wait};
    TendCity(rolls);
    wait = CalculateDeltaTime(0.1);
  }
}

void Prescott::TendCity(Rolls& rolls) {
  // Gate for the whole round: unless this die shows 0, nothing is built, removed or logged.
  if (rolls.Int(0, 2) != 0) return;
  Utopia* utopia = Utopia::instance();
  auto* manager = BuildingManager::Instance();
  auto* builder = utopia ? utopia->buildingController() : nullptr;
  const auto* templates = BuildingData::Instance();
  if (!utopia || !manager || !builder || !templates) {
    engine::Log::Warning("Prescott: no Utopia, builders or templates; his city stays as it is");
    return;
  }
  // A military rate of exactly 2 is not enough.
  if (utopia->militaryRate > 2 && !builder->army.empty())
    manager->BuildInRandomPlace(builder->army.front(), utopia, true);
  // The demolition die is thrown only when the building die is not 0, so a round never both builds
  // a house and pulls one down. A 0 with an empty house list does neither. The solar pair below
  // works the same way with dice of its own.
  if (rolls.Int(0, 10) == 0) {
    if (!builder->house.empty()) manager->BuildInRandomPlace(builder->house.front(), utopia, true);
  } else if (rolls.Int(0, 14) == 0) {
    manager->RemoveRandomBuilding<House>(utopia);
  }
  if (rolls.Int(0, 15) == 0)
    manager->BuildInRandomPlace(templates->solarPanels, utopia, true);
  else if (rolls.Int(0, 19) == 0)
    manager->RemoveRandomBuilding<PowerGenerator>(utopia);
}

}  // namespace game
