/*
 * Runs the captain's story through timed routines and offers. Start-up builds his offers, then
 * Rescue waits, puts a ship on the map and queues the rescue offer. Accepting it sets isInReich,
 * which opens both the fishing offer and the breakdown checks made every ten seconds. A breakdown
 * clears isVesselIsWorking, and CanEarnMoneyFishing then answers false until Repair sets the flag
 * again. Declining the rescue sends the ship to a neighbour instead.
 */
#include "game/characters/Captain.h"

#include "engine/Log.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Ship.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Dealings.h"
#include "game/characters/OffersController.h"
#include "game/core/Extensions.h"
#include "game/map/Map.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"

namespace game {

namespace {
using namespace dealings;
using R = CaptainReactions;
constexpr int kSatanGiveWavePainting = 4;
float RollReal(float a, float b) { return engine::Runtime::Current().random.Range(a, b); }
}  // namespace

engine::Routine Captain::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  StartRoutine(CheckActions(10));
  co_await engine::WaitForSecondsRealtime{0.3};
  BuildOffers();
  MarkOffersBuilt();
  // Started after BuildOffers because its last step looks up an offer in offersCalledOutside.
  StartRoutine(Rescue());
}

void Captain::BuildOffers() {
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  const std::vector<int> budget{3};
  // requestedToFish is set when the card is drawn, not when it is answered, so a refusal also ends
  // these requests.
  offers = {
      Offer::RandomWithAction(
          0.25f, [this] { return CanStartAuthoriseFishing(); }, "authorizeFishing", id(R::AuthorizeFishing), me,
          [this] { requestedToFish = true; }, budget, &CalculateAuthoriseFishingPrice),
  };
  offersCalledOutside = {
      Offer::Numbered(Tools::GetRandomString("VesselIsBroken", 3), id(R::VesselIsBroken), me, budget,
                      &CalculateRepairBoatPrice),
      Offer::Numbered("weHaveBeenSaved", id(R::WeHaveBeenSaved), me, std::vector<int>{0, 3}),
  };
}

bool Captain::CanStartAuthoriseFishing() const { return !requestedToFish && isInReich && Day() > 5; }

// Static, so it can be handed to the fishing business as a plain function. The captain is looked
// up afresh on each call, and a missing one means no income.
bool Captain::CanEarnMoneyFishing() {
  const auto* captain = dynamic_cast<const Captain*>(Character::Find(CharacterIds::Captain));
  return Reich::instance() && Player().isFishingAllowed && captain && captain->isVesselIsWorking;
}

int Captain::CalculateAuthoriseFishingPrice() {
  const auto day = static_cast<float>(Day());
  // On day 10 the fee falls between 26 and 42, cut to a whole number.
  return static_cast<int>(RollReal(6 + 2 * day, 12 + 3 * day));
}

int Captain::CalculateRepairBoatPrice() {
  const auto day = static_cast<float>(Day());
  return static_cast<int>(RollReal(18 + 0.5f * day, 25 + 0.9f * day));
}

engine::Routine Captain::Rescue() {
  co_await engine::WaitForSeconds{static_cast<double>(36 + Roll(0, 50))};
  const Map* map = Map::Instance();
  Hex* water = map ? map->GetFartestHex(NeutralTerritory::Instance(), MapDirection::North, 10, true) : nullptr;
  const auto* shipyard = engine::Runtime::Current().FindObjectOfType<StateBuildingController>();
  auto* builder = BuildingManager::Instance();
  // Leaving here queues no rescue offer, so isInReich stays false and neither fishing requests nor
  // breakdowns can start.
  if (!water || !shipyard || !builder) {
    engine::Log::Warning("Captain: no free water, shipyard or builder for his wreck; he stays lost at sea");
    co_return;
  }
  builder->SpawnDust(water, 3.2);
  builder->Build(shipyard->ship, water, false);
  StartOfferByNumber(static_cast<int>(R::WeHaveBeenSaved));
}

engine::Routine Captain::CheckActions(double wait) {
  for (;;) {
    co_await engine::WaitForSeconds{wait};
    if (isInReich && Player().isFishingAllowed && Roll(0, 6) == 1) ReportBreakdown();
    wait = 10;
  }
}

void Captain::ReportBreakdown() {
  // A boat already waiting for the yard, or in it, cannot break any further: the
  // player is asked once and pays once.
  const auto* queue = OffersController::Instance();
  // isVesselIsWorking is not part of this test: after a refused repair the boat stays broken, and
  // a later roll can bring the bill again.
  if (isRepairUnderWay || (queue && queue->Holds(id, static_cast<int>(R::VesselIsBroken)))) return;
  StartOfferByNumber(static_cast<int>(R::VesselIsBroken));
  isVesselIsWorking = false;
}

void Captain::React(int requestID, bool isAllowed) {
  switch (static_cast<R>(requestID)) {
    case R::AuthorizeFishing:
      if (isAllowed) {
        Pay(PriceShownOr(CalculateAuthoriseFishingPrice()));
        Player().AddFishingBuisness(&CanEarnMoneyFishing, nullptr);
        Print("article_captain_runBuisness");
      } else {
        Compass().ModifyValue(CompassDirection::Left, static_cast<float>(Roll(8, 10)));
      }
      break;
    case R::VesselIsBroken:
      if (isAllowed) {
        Pay(PriceShownOr(CalculateRepairBoatPrice()));
        StartRoutine(Repair());
      }
      break;
    case R::WeHaveBeenSaved:
      if (isAllowed)
        AcceptRescue();
      else
        DeclineRescue();
      break;
  }
}

void Captain::AcceptRescue() {
  // Pay subtracts, so a negative amount is income: a roll of 22 turns a budget of 50 into 72.
  Pay(-Roll(20, 26));
  Society& society = *Player().society;
  society.SetPopulation(society.Population() + Roll(12, 15));
  Print("article_captain_hasArrivedToState");
  isInReich = true;
  // The settlers brought their belongings and, one voyage in five, their cold.
  if (Roll(0, 5) == 0) StartRoutine(Flu());
}

void Captain::DeclineRescue() {
  SwimToOtherCountry();
  if (Character* satan = Character::Find(CharacterIds::Satan); satan && Roll(0, 3) == 1)
    satan->StartOfferByNumber(kSatanGiveWavePainting);
}

engine::Routine Captain::Repair() {
  // Stays raised for the whole eight seconds so that ReportBreakdown keeps quiet; the boat works
  // again before the flag drops.
  isRepairUnderWay = true;
  co_await engine::WaitForSeconds{8};
  isVesselIsWorking = true;
  isRepairUnderWay = false;
}

engine::Routine Captain::Flu() {
  co_await engine::WaitForSeconds{static_cast<double>(Roll(20, 35))};
  // The reign may have ended during the wait, hence the check before touching the player's state.
  if (Reich::instance()) Player().epidemies.emplace_back("flu", 0.1f, 5, 0.3f);
}

void Captain::SwimToOtherCountry() {
  Print("captain_article_governmentDidntPass");
  // With a cooperation rate of 3 for Dystopia and 1 for Utopia he goes to Utopia; a tie or a
  // missing neighbour sends him to Dystopia.
  const Utopia* utopia = Utopia::instance();
  const Dystopia* dystopia = Dystopia::instance();
  // He sails to the neighbour that has the least patience for the player, where a
  // captain turned away here is sure of a warm welcome.
  const bool toUtopia = utopia && dystopia && dystopia->cooperationRate > utopia->cooperationRate;
  auto* ship = engine::Runtime::Current().FindObjectOfType<Ship>();
  // A missing ship costs just the voyage on the map; the notice below still appears.
  if (!ship) engine::Log::Warning("Captain: no ship on the lake to sail away in");
  if (toUtopia) {
    if (ship) ship->RunToUtopia();
    Board("arrivedToUtopia");
  } else {
    if (ship) ship->RunToDystopia();
    Board("arrivedToDystopia");
  }
}

}  // namespace game
