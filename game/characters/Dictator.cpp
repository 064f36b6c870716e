/*
 * Offers the player deals from the ruler of Dystopia and applies the consequences of each answer.
 * BuildOffers ties every random offer to a condition, many of them reading the dystopia pointer
 * fetched at start-up. React then changes the shared state: Dystopia's cooperation and military
 * rates, and the player's budget, rating, compass and population. Those changes feed back into the
 * conditions, so one answer can open or close later offers. The larger deals have their own
 * methods, such as SellForest and Occupy.
 */
#include "game/characters/Dictator.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Plant.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Dealings.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/core/Extensions.h"
#include "game/map/Map.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
using namespace dealings;
// The sign is the reverse of Pay: a positive amount is income, and AddBudget(-10) takes 10 away.
void AddBudget(int amount) { Player().economy->SetBudget(Player().economy->Budget() + amount); }
void MoveCompass(CompassDirection direction, int value) {
  Player().stateCourseCompass.ModifyValue(direction, static_cast<float>(value));
}
}  // namespace

engine::Routine Dictator::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  // A draw weight of 1 / 1.07, about 0.93, so he is held back only slightly.
  additionalDelay = 0.07f;
  // Looked up once and kept. The helpers below treat a null pointer as neither peace nor war, with
  // a cooperation of 0.
  dystopia = Dystopia::instance();
  if (!dystopia) engine::Log::Warning("Dictator: no Dystopia to rule; his neighbourly offers will not come");
  TellDystopiaAboutWarnings();
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

void Dictator::TellDystopiaAboutWarnings() {
  if (!dystopia) return;
  // Asked through the registry, so a Dictator gone from the level has warned nobody.
  dystopia->isPlayerWarnedAboutNuclearWeapon = [] {
    const auto* dictator = dynamic_cast<const Dictator*>(Character::Find(CharacterIds::Dictator));
    return dictator && dictator->warnedAboutNuclearWeapon;
  };
}

void Dictator::BuildOffers() {
  using R = DictatorReactions;
  using Dots = std::vector<int>;
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  // Binds a member condition to this object in the form an offer expects; static conditions are
  // passed below by address without it.
  auto when = [this](bool (Dictator::*condition)() const) -> OfferCondition {
    return [this, condition] { return (this->*condition)(); };
  };
  // The order is the priority. While the first offer's gate is open it wins 45 percent of the
  // draws, so the second, at 0.07, is left with 0.55 * 0.07, or about 3.9 percent. Texts picked by
  // GetRandomString are chosen here once and stay the same until the offers are rebuilt.
  offers = {
      Offer::RandomWithAction(0.45f, when(&Dictator::CanOfferToCooperate), Tools::GetRandomString("willWeCooperate", 2),
                              id(R::WillWeCooperate), me, [this] { offeredToCooperate = true; }),
      Offer::Random(0.07f, when(&Dictator::CanOfferToShareResouces), "shareResources", id(R::ShareResources), me,
                    Dots{3}),
      Offer::Random(0.12f, when(&Dictator::CanOfferToIllegaliseProstitution), "youShouldIllegaliseProstitution",
                    id(R::YouShouldIllegaliseProstitution), me, Dots{2}),
      Offer::Random(0.15f, &CanOfferToPlaceTroops, Tools::GetRandomString("weShallPlaceTroops", 2),
                    id(R::WeShallPlaceTroops), me, Dots{2}),
      Offer::Random(0.04f, when(&Dictator::CanOfferToReturnPeople), "returnPeople", id(R::ReturnPeople), me,
                    Dots{0, 3}),
      Offer::Random(0.03f, when(&Dictator::CanOfferToBuyPeople), "buyPeople", id(R::BuyPeople), me, Dots{0, 3}),
      Offer::Random(0.26f, when(&Dictator::CanThreatNuclearBomb), "threatNuclearBomb", id(R::ThreatNuclearBomb), me),
      Offer::Random(0.2f, when(&Dictator::CanOfferPeace), "stopWar", id(R::OfferPeace), me),
      Offer::Random(0.13f, when(&Dictator::CanOfferToBuyForest), "weWantToBuyYourForest", id(R::WeWantToBuyYourForest),
                    me, Dots{1, 3}),
      Offer::Random(0.16f, &Character::AlwaysTrue, Tools::GetRandomString("weHaveNoFood", 2), id(R::WeHaveNoFood), me,
                    Dots{3}),
      Offer::Random(0.15f, when(&Dictator::CanCheckBorderlineOnEnemySoliders), "askToMoveSolidersFromBorderline",
                    id(R::AskToMoveSolidersFromBorderline), me),
      Offer::Random(0.2f, when(&Dictator::CanOfferOccupation), "weAreTheOnlyNuclearCountry",
                    id(R::WeAreTheOnlyNuclearCountry), me, Dots{2}),
      Offer::Random(0.3f, when(&Dictator::CanAskAboutHairstyle), "doYouLikeMyNewHairstyle",
                    id(R::DoYouLikeMyNewHairstyle), me),
      Offer::Random(0.15f, &CanOfferToProhibitMarriage, Tools::GetRandomString("prohibitSameSexMarriage", 2),
                    id(R::ProhibitSameSexMarriage), me, Dots{2}),
      Offer::Random(0.18f, when(&Dictator::CanOfferToAskWinnieThePooh), "winnieThePooh", id(R::WinnieThePooh), me),
      Offer::Random(0.2f, when(&Dictator::CanOfferToBuildStatueInReich), "offerToBuildStatue",
                    id(R::offerToBuildStatue), me, Dots{2, 3}),
  };
  // Outside the random draw; the first is queued by React when the player agrees to cooperate.
  offersCalledOutside = {
      Offer::Numbered("eatOurDogs", id(R::EatOurDogs), me),
      Offer::Numbered("showGlobalistDossier", id(R::ShowGlobalistDossier), me),
      Offer::Numbered("areYouCrazyPluckedHair", id(R::AreYouCrazyPluckedHair), me),
  };
}

// Not the exact opposite of AtWar: with either state missing, both are false, so neither peace
// offers nor war offers pass.
bool Dictator::AtPeace() const { return dystopia && Reich::instance() && !dystopia->IsInWarWith(Reich::instance()); }

bool Dictator::AtWar() const {
  if (!dystopia || !Reich::instance()) return false;
  const auto& enemies = dystopia->enemies;
  return std::find(enemies.begin(), enemies.end(), Reich::instance()) != enemies.end();
}

// The 0 for a missing Dystopia would satisfy a test such as <= 0, which is why CanOfferOccupation
// checks the pointer first.
float Dictator::Cooperation() const { return dystopia ? dystopia->cooperationRate : 0.0f; }

void Dictator::Cooperate(float delta) {
  if (!dystopia) {
    engine::Log::Warning("Dictator: no Dystopia whose goodwill could change");
    return;
  }
  // There is no lower or upper limit: refusals can push the rate below zero, which keeps
  // CanOfferOccupation open.
  dystopia->cooperationRate += delta;
}

void Dictator::AddMilitaryRate() {
  if (dystopia) dystopia->militaryRate += 1;
}

// Agreeing to cooperate adds 3, so from a rate of 0 that single answer is enough to open this
// offer in peacetime.
bool Dictator::CanOfferToShareResouces() const { return AtPeace() && Cooperation() >= 3; }

bool Dictator::CanOfferToIllegaliseProstitution() const {
  // The flag is set on the answer, not on the draw; until then GetRandomOffer's queue check
  // prevents a second copy.
  return Player().isProstitutionLegal && !offeredToProhibitProstitution;
}

// Day 5 is the first that passes.
bool Dictator::CanOfferToPlaceTroops() { return Day() > 4; }

bool Dictator::CanThreatNuclearBomb() const {
  // AtWar comes first because it proves that dystopia is not null before it is dereferenced.
  return AtWar() && dystopia->ownsNuclearButton && !warnedAboutNuclearWeapon;
}

// A result of exactly 85 already opens the offer; AtWar again guards the pointer.
bool Dictator::CanOfferPeace() const { return AtWar() && dystopia->CalculatePercentsFromTerritoryLeft() <= 85; }

bool Dictator::CanCheckBorderlineOnEnemySoliders() const {
  const Map* map = AState::FindMap();
  return dystopia && map && map->DoesBorderlineContainSoliders(Reich::instance(), dystopia, MapDirection::East);
}

bool Dictator::CanOfferOccupation() const { return dystopia && Cooperation() <= 0; }

// Agreeing clears this permission and so closes the gate; a refusal leaves it open, and he may ask
// again.
bool Dictator::CanOfferToProhibitMarriage() { return Player().isSameSexMarriageAllowed; }

bool Dictator::CanOfferToBuildStatueInReich() const { return !askedToBuildStatue && Day() > 9; }

void Dictator::React(int requestID, bool isAllowed) {
  using R = DictatorReactions;
  // A living Reich with a society is required for any answer, even for those that change nothing,
  // because both are dereferenced before the switch.
  Reich& reich = Player();
  Society& society = *reich.society;
  switch (static_cast<R>(requestID)) {
    case R::WillWeCooperate:
      if (isAllowed) {
        Cooperate(3);
        Print("article_unionWithDystopia");
        // Agreement has a sequel: the dog banquet joins the queue as an offer of its own, answered
        // separately.
        StartOfferByNumber(static_cast<int>(R::EatOurDogs));
        MoveCompass(CompassDirection::Authoritarian, Roll(8, 10));
      } else {
        Cooperate(-1);
        Print("article_unionDeny");
        MoveCompass(CompassDirection::Libertarian, Roll(5, 8));
      }
      break;
    case R::YouShouldIllegaliseProstitution:
      // Set for both answers, so he raises the subject once.
      offeredToProhibitProstitution = true;
      if (isAllowed) reich.IllegaliseProstitution();
      Cooperate(isAllowed ? 1 : -1);
      break;
    case R::WeWantToBuyYourForest:
      if (isAllowed)
        SellForest();
      else
        Cooperate(-1);
      break;
    case R::WeHaveNoFood:
      if (isAllowed) {
        // Negative because AddBudget adds: a roll of 10 takes 10 out of the treasury.
        AddBudget(-Roll(9, 14));
        Cooperate(1);
        Print("article_sharedFoodWithDystopia");
        MoveCompass(CompassDirection::Authoritarian, Roll(5, 12));
      } else {
        Cooperate(-1);
        AddMilitaryRate();
      }
      break;
    case R::WeAreTheOnlyNuclearCountry:
      // Giving in trades 2 points of rating for 1 of cooperation. Standing firm raises the
      // player's own military rate and rating and leaves cooperation alone.
      if (isAllowed) {
        reich.SetRating(reich.Rating() - 2);
        Cooperate(1);
      } else {
        reich.militarynRate += 1;
        reich.SetRating(reich.Rating() + Roll(1, 3));
      }
      break;
    case R::WeShallPlaceTroops:
      if (isAllowed) {
        Occupy();
      } else {
        Cooperate(-1);
        AddMilitaryRate();
      }
      break;
    case R::DoYouLikeMyNewHairstyle: Cooperate(isAllowed ? 1 : -1); break;
    case R::ProhibitSameSexMarriage:
      // A refusal has no cost here, unlike most of his demands.
      if (isAllowed) {
        Cooperate(1);
        reich.isSameSexMarriageAllowed = false;
        MoveCompass(CompassDirection::Authoritarian, Roll(5, 12));
        reich.SetRating(reich.Rating() - 2);
      }
      break;
    // The signs are reversed on purpose of the question: here a yes costs 2 points of cooperation
    // and a no earns 2.
    case R::WinnieThePooh: Cooperate(isAllowed ? -2 : 2); break;
    case R::EatOurDogs:
      if (isAllowed)
        EatDogs();
      else
        Cooperate(-1);
      break;
    case R::OfferPeace:
      // A refusal changes nothing, so the war goes on and the offer can return while its condition
      // holds.
      if (isAllowed && dystopia) reich.MakePeace(dystopia);
      break;
    case R::ShareResources:
      // The gift grows with goodwill: at a cooperation of 6 it is 4 plus up to 9, cut to a whole
      // number. The rate is read now, so changes made while the card waited count.
      if (isAllowed)
        AddBudget(static_cast<int>(4 + engine::Runtime::Current().random.Range(0.0f, 1.5f * Cooperation())));
      break;
    case R::BuyPeople:
      if (isAllowed) {
        Cooperate(1);
        society.SetPopulation(society.Population() - Roll(4, 6));
        AddBudget(Roll(12, 16));
      } else {
        Cooperate(-1);
      }
      break;
    case R::ReturnPeople:
      if (isAllowed) {
        Cooperate(2);
        society.SetPopulation(society.Population() - Roll(2, 6));
        // The upper bound rises with the day: on day 10 the roll runs from 8 to 21.
        AddBudget(Roll(8, Day() + 12));
        MoveCompass(CompassDirection::Authoritarian, 10);
      } else {
        Cooperate(-2);
      }
      break;
    case R::offerToBuildStatue:
      if (isAllowed)
        BuildStatue();
      else
        Cooperate(-1);
      break;
    // Either answer counts as a warning. It closes this offer, and the callback given to Dystopia
    // reports true from now on.
    case R::ThreatNuclearBomb: warnedAboutNuclearWeapon = true; break;
    // Answers to these three cards leave the state as it is.
    case R::ShowGlobalistDossier:
    case R::AskToMoveSolidersFromBorderline:
    case R::AreYouCrazyPluckedHair: break;
  }
}

void Dictator::SellForest() {
  Cooperate(1);
  // One roll is multiplied by the day: on day 10 the price is 17, 27, 37 or 47.
  AddBudget(Roll(1, 5) * Day() + 7);
  // The money has been paid by now, so the deal stands even when there is no manager or no plant
  // to remove.
  if (auto* manager = BuildingManager::Instance()) manager->RemoveRandomBuilding<Plant>(&Player());
  if (dystopia) dystopia->TryToBuildManufacure();
}

void Dictator::EatDogs() {
  Cooperate(1);
  // Nobody tastes the banquet first: one in a hundred is the ruler's last.
  if (Roll(0, 100) == 0) Player().PoisonedToDeath("information_finish_poisonedByDogsAndRats");
}

void Dictator::BuildStatue() {
  auto* manager = BuildingManager::Instance();
  auto* data = BuildingData::Instance();
  if (manager && data)
    manager->BuildInRandomPlace(data->dictatorStatue, &Player(), 6.0);
  else
    engine::Log::Warning("Dictator: no builders for his statue; the pedestal stays empty");
  // Goodwill and payment follow the promise, not the building: they are granted even when no
  // statue could be placed.
  Cooperate(3);
  AddBudget(Roll(8, 10));
}

void Dictator::Occupy() {
  Cooperate(2);
  Print("article_placedWarriors");
  Player().SetRating(Player().Rating() - 3);
  // The unit is placed through Dystopia's own builder, not the player's. Without one, the article,
  // the loss of 3 rating points and the notice still take effect.
  auto* builder = dystopia ? dystopia->buildingController() : nullptr;
  if (builder)
    builder->PutArmyUnit(MapDirection::West, 0);
  else
    engine::Log::Warning("Dictator: Dystopia has no city builder to send the soldiers");
  Board("placeWasOccupated");
}

}  // namespace game
