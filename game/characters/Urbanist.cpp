/*
 * Offers the planner's projects to the player and carries out the answers. BuildOffers ties each
 * random offer to a chance, a condition and, for paid work, a price function, and gives it a
 * reaction number; that number comes back to React, which changes the rating on a refusal and
 * pays, builds or sets a flag on consent. The two flags of the class are set by accepted offers
 * and read by the conditions, so those offers close behind themselves. Solar panels need two
 * steps: one offer asks Penrose for the research, and another opens once his own flag says it is
 * done.
 */
#include "game/characters/Urbanist.h"

#include "engine/Log.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/House.h"
#include "game/buildings/Lake.h"
#include "game/buildings/Plant.h"
#include "game/buildings/PowerGenerator.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Characters.h"
#include "game/characters/Dealings.h"
#include "game/characters/Penrose.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/core/Extensions.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/state/Economy.h"
#include "game/state/Politics.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
using namespace dealings;
float RollReal(float a, float b) { return engine::Runtime::Current().random.Range(a, b); }
void ChangeRating(int delta) { Player().SetRating(Player().Rating() + delta); }
// Gives null when there is no registry, when the scientist is not in it, or when the character
// found is of another type, so callers must test the result.
Penrose* FindPenrose() {
  auto* registry = Characters::Instance();
  return registry ? dynamic_cast<Penrose*>(registry->GetCharacter(CharacterIds::Penrose)) : nullptr;
}
}  // namespace

// The base routine is started beside this one, not awaited, so both run on. The offers are built
// after a tenth of a real second and only then marked as built; the party is founded a second
// later, if there is a Reich by then.
engine::Routine Urbanist::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
  co_await engine::WaitForSecondsRealtime{1};
  if (auto* reich = Reich::instance()) reich->politics->parties.emplace_back(this, "Ecology", -70.0f, 20.0f);
}

bool Urbanist::CanOfferToPlaceSoliders() { return Player().isInWar; }

bool Urbanist::CanOfferToBuildBrickworks() { return Day() >= 6 && !Player().builtBrickworks; }

bool Urbanist::CanOfferToBuildHouse() {
  // Roll leaves out its upper bound, as the index in PlaceSoliderAtBorderline requires. With at
  // most 30 percent of the place left, the first roll passes for 3 to 6, four cases in seven, and
  // the second gives a failed one another even chance: 11 in 14 altogether. With more room only
  // the even chance remains.
  return (Player().society->GetHowMuchPlaceLeftPercents() <= 30 && Roll(0, 7) > 2) || Roll(0, 2) == 1;
}

bool Urbanist::CanBuild() {
  const Map* map = Map::Instance();
  return map && map->IsFreePlaceLeftIn(&Player());
}

bool Urbanist::CanOfferToBuildPowerGenerator() {
  const float energy = Player().energy;
  // Scarce energy always passes. Above the limit the chance is 0.5 divided by the energy, so a
  // stock of 10 passes about one time in twenty. The first test also keeps zero and negative
  // energy out of the roll.
  return energy <= 2.5f || RollReal(0, energy) <= 0.5f;
}

bool Urbanist::CanOfferToBuildSolarPanel() {
  const Penrose* penrose = FindPenrose();
  // Without the scientist or his finished research there is no offer, however low the energy is.
  // After that the rule is the generator's with other limits: at an energy of 10 the chance is
  // about 3 percent.
  if (!penrose || !penrose->areSolarPanelsResearched) return false;
  const float energy = Player().energy;
  return energy <= 3 || RollReal(0, energy) <= 0.3f;
}

bool Urbanist::CanOfferToAskToResearch() const { return Day() >= 7 && !offeredToAskResearchSolarPanels; }

// Rolled anew on each call, so two calls may disagree: on day 10 the result lies between 43 and
// 57. That is why React and the soldier methods pass it through PriceShownOr rather than charge it
// directly. The argument is worked out first, so accepting an offer makes this roll in any case.
int Urbanist::CalculateTrooperPrice() { return 43 + Roll(0, Day() + 5); }

int Urbanist::CalculateBrickworksPrice() { return 80 + Roll(0, Day() + 6); }

int Urbanist::CalculateSolarPanelPrice() {
  // The upper end grows by 0.8 a day: on day 10 the draw runs from 0 to 10, and the price from 30
  // to 40 with its fraction dropped.
  return static_cast<int>(30 + RollReal(0, 2 + 0.8f * static_cast<float>(Day())));
}

void Urbanist::BuildOffers() {
  using R = UrbanistReactions;
  auto id = [](R r) { return static_cast<int>(r); };
  // The lambda above hides the member of the same name, so the character's own id has to be read
  // through this.
  const int me = this->id;
  const std::vector<int> army{3}, everyone{1, 2, 3}, green{2, 3};
  // Conditions and prices are handed over as functions, not as results. The texts from
  // GetRandomString are different: they are picked here, once, and keep their wording as long as
  // the list stands. The last two offers capture this, so they must not be used after the planner
  // is gone.
  offers = {
      Offer::Random(0.1f, &CanOfferToPlaceSoliders, "placeSoliders_borderline", id(R::PlaceSoliders_borderline), me,
                    army, &CalculateTrooperPrice),
      Offer::Random(0.18f, &CanOfferToPlaceSoliders, "placeSoliders_random", id(R::PlaceSoliders_random), me, army,
                    &CalculateTrooperPrice),
      Offer::Random(0.2f, &CanOfferToBuildBrickworks, "buildBrickworks", id(R::BuildBrickworks), me, army,
                    &CalculateBrickworksPrice),
      Offer::Random(0.4f, &CanOfferToBuildHouse, Tools::GetRandomString("weShallBuildAHouse", 4),
                    id(R::WeShallBuildAHouse), me, everyone, &House::GetPrice),
      Offer::Random(0.2f, &CanBuild, Tools::GetRandomString("plantTrees", 3), id(R::PlantTrees), me, green,
                    &Plant::GetPrice),
      Offer::Random(0.06f, &CanBuild, "digUpLake", id(R::DigUpLake), me, everyone, &Lake::GetPrice),
      Offer::Random(0.3f, &CanOfferToBuildPowerGenerator, "buildPowerGenerator", id(R::BuildPowerGenerator), me, army,
                    &PowerGenerator::GetPrice),
      Offer::Random(0.25f, &CanOfferToBuildSolarPanel, "buildSolarPanel", id(R::BuildSolarPanel), me, army,
                    &CalculateSolarPanelPrice),
      Offer::Random(0.1f, &CanBuild, Tools::GetRandomString("plantPalms", 2), id(R::PlantPalms), me, green,
                    &Plant::GetPrice),
      Offer::Random(
          0.21f, [this] { return CanOfferToProhibitGlazingBalcony(); }, "prohibitGlazingBalcony",
          id(R::ProhibitGlazingBalcony), me),
      Offer::Random(
          0.2f, [this] { return CanOfferToAskToResearch(); }, "shallIaskPenroseToReserchSolarPanels",
          id(R::ShallIAskPenroseToReserchSolarPanels), me),
  };
  // These carry no chance, condition or price, because the moment to make them is chosen
  // elsewhere. Their numbers still need a case in React.
  offersCalledOutside = {
      Offer::Numbered("birdsStartedToFall", id(R::BirdsStartedToFall), me),
      Offer::Numbered("recommendGlobalist", id(R::RecommendGlobalist), me),
  };
}

void Urbanist::React(int requestID, bool isAllowed) {
  using R = UrbanistReactions;
  const auto reaction = static_cast<R>(requestID);
  if (!isAllowed) {
    // A city left as it stands disappoints only those who asked for trees and
    // houses.
    if (reaction == R::WeShallBuildAHouse) ChangeRating(-2);
    if (reaction == R::PlantTrees || reaction == R::DigUpLake || reaction == R::BuildSolarPanel ||
        reaction == R::PlantPalms)
      ChangeRating(-1);
    // Leaving here means that a refusal costs no money and sets no flag, so a refused balcony law
    // or research request can be offered again.
    return;
  }
  Reich& reich = Player();
  StateBuildingController* city = reich.buildingController();
  const BuildingData* templates = BuildingData::Instance();
  // Payment takes two ways. House, trees and brickworks hand the price to the city controller,
  // while the lake, solar panels and generator call Pay here before they are placed. A new case
  // should follow one way, not both.
  switch (reaction) {
    case R::WeShallBuildAHouse:
      if (city) city->BuildHouse(PriceShownOr(House::GetPrice()));
      break;
    case R::PlantTrees:
      if (city) city->PlantTree(PriceShownOr(Plant::GetPrice()));
      ChangeRating(1);
      break;
    case R::DigUpLake:
      Pay(PriceShownOr(Lake::GetPrice()));
      if (templates) BuildInRandomPlace(templates->lake, 5);
      ChangeRating(Roll(3, 5));
      break;
    case R::BuildSolarPanel:
      Pay(PriceShownOr(CalculateSolarPanelPrice()));
      if (templates) BuildInRandomPlace(templates->solarPanels, 3);
      ChangeRating(Roll(3, 5));
      break;
    case R::PlantPalms:
      if (city) city->PlantTree(PriceShownOr(Plant::GetPrice()));
      ChangeRating(Roll(2, 4));
      break;
    case R::ProhibitGlazingBalcony: ProhibitGlazingBalcony(); break;
    case R::ShallIAskPenroseToReserchSolarPanels: AskPenroseToResearch(); break;
    case R::PlaceSoliders_borderline: PlaceSoliderAtBorderline(); break;
    case R::BuildPowerGenerator:
      Pay(PriceShownOr(PowerGenerator::GetPrice()));
      if (templates) BuildInRandomPlace(templates->nuclearGenerator, 3);
      break;
    case R::PlaceSoliders_random: PlaceSoliderAnywhere(); break;
    case R::BuildBrickworks:
      if (city) city->BuildBrickworks(PriceShownOr(CalculateBrickworksPrice()));
      break;
    // Only a piece of news: consent changes nothing.
    case R::BirdsStartedToFall: break;
    case R::RecommendGlobalist:
      if (auto* registry = Characters::Instance()) registry->CreateGlobalist();
      break;
  }
}

void Urbanist::BuildInRandomPlace(const std::string& buildingTemplate, double delay) {
  if (auto* builder = BuildingManager::Instance()) builder->BuildInRandomPlace(buildingTemplate, &Player(), delay);
}

// The flag closes the offer for good, so the law passes once. It moves the compass by 7 and adds 3
// or 4 to the rating. Four times in seven a fire follows, 35 to 89 seconds later.
void Urbanist::ProhibitGlazingBalcony() {
  prohibitedGlazingBalcony = true;
  Player().stateCourseCompass.ModifyValue(CompassDirection::Authoritarian, 7);
  ChangeRating(Roll(3, 5));
  // Open balconies and smokers upstairs: sooner or later a cigarette lands on
  // the washing.
  if (Roll(0, 7) > 2) StartRoutine(CigaretteCalledFire(Roll(35, 90)));
}

void Urbanist::AskPenroseToResearch() {
  Penrose* penrose = FindPenrose();
  if (!penrose) {
    // Nobody to ask yet: the planner keeps the idea for when the scientist is
    // in.
    engine::Log::Info(
        "Urbanist: Penrose is absent; the solar panel research "
        "is not requested");
    return;
  }
  // Set only once the scientist has been found; set earlier, it would close the offer without
  // anyone having been asked.
  offeredToAskResearchSolarPanels = true;
  penrose->StartOfferByNumber(static_cast<int>(PenroseReactions::SolarPanelResearch));
}

void Urbanist::PlaceSoliderAtBorderline() {
  Reich& reich = Player();
  // The offer depended on the war when it was made, but the answer comes later and the enemies may
  // be gone. Leaving here avoids an index into an empty list and comes before Pay, so nothing is
  // charged.
  if (reich.enemies.empty()) {
    engine::Log::Info("Urbanist: the war is over; no soldier goes to the front");
    return;
  }
  AState* enemy = reich.enemies[static_cast<size_t>(Roll(0, static_cast<int>(reich.enemies.size())))];
  const Map* map = Map::Instance();
  const Hex* enemyCentre = map ? map->GetCenterX(enemy, 5, 0, false) : nullptr;
  const Hex* ownCentre = map ? map->GetCenterX(&reich, 5, 0, false) : nullptr;
  // East only if both centres are known and the enemy's column is the greater; equal columns or a
  // missing centre mean west.
  const bool east = enemyCentre && ownCentre && enemyCentre->column > ownCentre->column;
  const int y = Roll(1, 7);
  if (auto* city = reich.buildingController()) city->PutArmyUnit(east ? MapDirection::East : MapDirection::West, y);
  Pay(PriceShownOr(CalculateTrooperPrice()));
}

// Unlike the borderline order, this one gives the city a random hex of the player's own state
// instead of a side and a row. The guard against an ended war and the price are the same.
void Urbanist::PlaceSoliderAnywhere() {
  Reich& reich = Player();
  if (reich.enemies.empty()) {
    engine::Log::Info("Urbanist: the war is over; no soldier is posted");
    return;
  }
  Roll(0, static_cast<int>(reich.enemies.size()));  // the enemy is picked and then not needed
  const Map* map = Map::Instance();
  Hex* hex = map ? map->GetRandomHexInPlace(&reich, true) : nullptr;
  if (auto* city = reich.buildingController()) city->PutArmyUnit(hex);
  Pay(PriceShownOr(CalculateTrooperPrice()));
}

engine::Routine Urbanist::CigaretteCalledFire(double delay) {
  co_await engine::WaitForSeconds{delay};
  // The level may have ended during the wait, so the Reich is checked first and the society is
  // fetched only afterwards, never kept across the wait. The fire then takes 3 or 4 people.
  if (!Reich::instance()) co_return;
  Society& society = *Player().society;
  society.SetPopulation(society.Population() - Roll(3, 5));
  Board("fireCausedByCigarette");
  Print("article_fire");
}

}  // namespace game
