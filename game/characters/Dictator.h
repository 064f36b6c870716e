#pragma once
#include "game/characters/Character.h"

namespace game {

class Dystopia;

enum class DictatorReactions {
  WillWeCooperate,
  YouShouldIllegaliseProstitution,
  WeWantToBuyYourForest,
  WeHaveNoFood,
  WeAreTheOnlyNuclearCountry,
  WeShallPlaceTroops,
  DoYouLikeMyNewHairstyle,
  ProhibitSameSexMarriage,
  WinnieThePooh,
  EatOurDogs,
  OfferPeace,
  ShareResources,
  BuyPeople,
  ReturnPeople,
  offerToBuildStatue,
  ThreatNuclearBomb,
  ShowGlobalistDossier,
  AskToMoveSolidersFromBorderline,
  AreYouCrazyPluckedHair,
};

// The ruler of Dystopia next door. He trades, flatters and threatens, and his neighbour's
// goodwill rises and falls with every answer. Once he has warned the player about his bomb,
// a war with him may end the world.
class Dictator : public Character {
  Z_COMPONENT(Dictator)
 public:
  Dictator() : Character(CharacterIds::Dictator, "dictator") {}

  Dystopia* dystopia = nullptr;
  bool offeredToCooperate = false;
  bool offeredToProhibitProstitution = false;
  bool askedWinnieThePooh = false;
  bool askedToBuildStatue = false;
  bool warnedAboutNuclearWeapon = false;

  void React(int requestID, bool isAllowed) override;

  bool CanOfferToCooperate() const { return !offeredToCooperate; }
  bool CanOfferToShareResouces() const;
  bool CanOfferToIllegaliseProstitution() const;
  static bool CanOfferToPlaceTroops();
  bool CanOfferToReturnPeople() const { return AtPeace(); }
  bool CanOfferToBuyPeople() const { return AtPeace(); }
  bool CanThreatNuclearBomb() const;
  bool CanOfferPeace() const;
  bool CanOfferToBuyForest() const { return AtPeace(); }
  bool CanCheckBorderlineOnEnemySoliders() const;
  bool CanOfferOccupation() const;
  bool CanAskAboutHairstyle() const { return AtPeace(); }
  static bool CanOfferToProhibitMarriage();
  bool CanOfferToAskWinnieThePooh() const { return !askedWinnieThePooh && AtPeace(); }
  bool CanOfferToBuildStatueInReich() const;

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  // Dystopia asks whether its ruler has warned the player before it dares to strike.
  void TellDystopiaAboutWarnings();
  bool AtPeace() const;
  bool AtWar() const;
  float Cooperation() const;
  void Cooperate(float delta);
  void AddMilitaryRate();
  void Occupy();
  void SellForest();
  void EatDogs();
  void BuildStatue();
};

}  // namespace game
