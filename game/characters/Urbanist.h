/*
 * Declares the planner and the numbers by which his offers are answered. An offer carries an
 * UrbanistReactions value as a plain int, and React casts it back to choose the deed.
 */
#pragma once
#include "game/characters/Character.h"

namespace game {

// BuildOffers uses each value once as a reaction number, so a new offer needs its own value here
// and its own case in React.
enum class UrbanistReactions {
  WeShallBuildAHouse,
  PlantTrees,
  DigUpLake,
  BuildSolarPanel,
  PlantPalms,
  ProhibitGlazingBalcony,
  ShallIAskPenroseToReserchSolarPanels,
  PlaceSoliders_borderline,
  BuildPowerGenerator,
  PlaceSoliders_random,
  BuildBrickworks,
  BirdsStartedToFall,
  RecommendGlobalist,
};

// The city planner: houses, trees, a lake, power and bricks, and now and then a
// law about balconies that the fire brigade remembers longer than the voters.
class Urbanist : public Character {
  Z_COMPONENT(Urbanist)
 public:
  Urbanist() : Character(CharacterIds::Urbanist, "urbanist") {}

  // Set when the balcony law is accepted; from then on its offer fails its condition.
  bool prohibitedGlazingBalcony = false;
  // Set once Penrose has really been asked, not when the research is finished.
  bool offeredToAskResearchSolarPanels = false;

  void React(int requestID, bool isAllowed) override;

  // Static, so that BuildOffers can pass them as plain function pointers; the two conditions that
  // read the planner's flags need an object and go through lambdas.
  static bool CanOfferToPlaceSoliders();
  static bool CanOfferToBuildBrickworks();
  static bool CanOfferToBuildHouse();
  static bool CanBuild();
  static bool CanOfferToBuildPowerGenerator();
  static bool CanOfferToBuildSolarPanel();
  bool CanOfferToProhibitGlazingBalcony() const { return !prohibitedGlazingBalcony; }
  bool CanOfferToAskToResearch() const;

  static int CalculateTrooperPrice();
  static int CalculateBrickworksPrice();
  static int CalculateSolarPanelPrice();

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  void BuildInRandomPlace(const std::string& buildingTemplate, double delay);
  void ProhibitGlazingBalcony();
  void AskPenroseToResearch();
  void PlaceSoliderAtBorderline();
  void PlaceSoliderAnywhere();
  engine::Routine CigaretteCalledFire(double delay);
};

}  // namespace game
