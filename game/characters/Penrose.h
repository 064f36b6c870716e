#pragma once
#include "game/characters/Character.h"

namespace game {

enum class PenroseReactions {
  WeNeedToResearch,
  NuclearPowerSeminar,
  FiveGVisitUtopia,
  ExercisesAreUseful,
  AskGlobalistRefuge,
  ModifyTelescope,
  GenderResearch,
  AllowToBuildObservatory,
  LetMeRunObservatoryBuisness,
  WeRecievedASignal,
  SolarPanelResearch,
  OfferToSendSignal,
  OnSignalSent,
};

// The state's scientist: cyborgs, atoms, 5G, an observatory that pays its way
// and a radio telescope that should perhaps have stayed quiet.
class Penrose : public Character {
  Z_COMPONENT(Penrose)
 public:
  Penrose() : Character(CharacterIds::Penrose, "penrose") {}

  bool offerenToResearchYoutElixir = false;
  bool studied5G = false;
  bool researchedGenders = false;
  bool allowedToBuiltObservatory = false;
  bool isRunningObservatoryBuisness = false;
  bool areSolarPanelsResearched = false;
  bool saidAboutExercises = false;
  bool offeredToModifyTelescope = false;
  bool isRadioTelescopeAvailable = false;

  void React(int requestID, bool isAllowed) override;
  static int CalculateResearchPrice();
  static int CalculateNuclearPowerSeminarCost();
  static int CalculateGenderResearchPrice();
  static int CalculateObservatoryPrice();
  static int CalculateObservatoryModificationPrice();

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  // A delegation to Utopia studies its 5G; the birds pay for it later.
  void VisitUtopia(bool isAllowed);
  void ShelterGlobalist();
  engine::Routine FiveGAftermath();
  engine::Routine GenderResearchRoutine();
  engine::Routine SolarResearch();
  engine::Routine SignalSuggestion();
  engine::Routine SignalSent();
  engine::Routine FlightArticle();
};

}  // namespace game
