#pragma once
#include "game/characters/Character.h"

namespace game {

enum class StephanReactions {
  WeNeedPermissionToPlaceWarriors,
  WeNeedPermissionAndMoneyArmy,
  PoisonOppositionist,
  WeNeedToBuildAWall,
  ReactOnLibraryInvasion,
  WeShallProtectWebsite,
  ScientistsNeedPermisson,
  WillWeIntoduceExercises,
  ArmyLevelIncreased,
  SealandBased,
};

// The head of the army and state security. He wants money for soldiers, a wall
// against the Dictator and a captcha on the state website, and he reports every
// invasion, real or bibliographic.
class Stephan : public Character {
  Z_COMPONENT(Stephan)
 public:
  Stephan() : Character(CharacterIds::Stephan, "stephan") {}

  bool orderToCreateArmy = false;
  bool areMechaResearched = false;
  bool offeredToPoison = false;
  bool haveBuiltAWall = false;
  bool isWebsiteProtected = false;

  void React(int requestID, bool isAllowed) override;
  // The announcement of a new army level names the level the army has just
  // reached.
  void StartOfferByNumber(int reactionId) override;
  // The scientist's advice on morning exercises reaches the army some time
  // later.
  void StartExercises();
  // Someone has been through the library; the army chief will report on it.
  void OnLibraryInvasionHappined();
  static int CalculatePlaceWarriorsPrice() { return 33; }
  static int CalculateBaseArmyPrice() { return 55; }
  static int CalculateWallPrice();
  static int CalculateWebsiteProtectionPrice();

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  std::shared_ptr<Offer> ArmyLevelOffer() const;
  void PlaceWarriors();
  void BuildTheWall();
  engine::Routine SecurityCheck(double wait);
  engine::Routine Exercises();
  engine::Routine LibraryReports();
};

}  // namespace game
