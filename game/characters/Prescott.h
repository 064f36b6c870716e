#pragma once
#include "game/characters/Character.h"
#include "game/state/Rolls.h"

namespace game {

class Utopia;

enum class PrescottReactions {
  RestoreYourEcologyOrWeShallAttack,
  MoveToCommonGoal,
  ShareHarvest,
  StopHouseHeating,
  CloseRampiWell,
  BuildAWall,
};

// The chancellor of Utopia next door. He wants the neighbours greener, colder and
// better behaved, pays in vegetables and goodwill, and sends soldiers east when the
// player's nature is ruined. Between his offers he tends his own city.
class Prescott : public Character {
  Z_COMPONENT(Prescott)
 public:
  Prescott() : Character(CharacterIds::Prescott, "prescott") {}

  bool offeredToDestroyHeatSystem = false;
  bool offeredToCloseTheWell = false;
  bool offeredToCooperate = false;
  bool isWallBuilt = false;

  void React(int requestID, bool isAllowed) override;

  static bool CanOfferToAttack();
  bool CanOfferGoToLightFuture() const { return !offeredToCooperate; }
  static bool CanShareHarvest();
  bool CanOfferToStopHeating() const { return !offeredToDestroyHeatSystem; }
  bool CanOfferToCloseWell() const { return !offeredToCloseTheWell; }
  bool CanOfferToBuildAWall() const { return !isWallBuilt; }

  // Our half of the western wall: Utopia pays the other half.
  static int CalculateWallPrice();

  // His city routine: the first round after firstWait seconds of game time, then one
  // round every CalculateDeltaTime(0.1) seconds, each rolling the given dice.
  void StartCityRoutine(double firstWait, Rolls& rolls);
  // One round of his city: soldiers while Utopia is militant, now and then a house
  // built or pulled down, solar panels built or a power plant closed.
  void TendCity(Rolls& rolls);

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  engine::Routine CityRoutine(double wait, Rolls& rolls);
  void Cooperate(float delta);
  void ThreatenWithTroops();
  void ShareHarvest();
  void DestroyHeatSystem();
  void CloseWell();
  void BuildWall();

  RuntimeRolls rulesDice_;
};

}  // namespace game
