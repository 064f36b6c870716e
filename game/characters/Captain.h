#pragma once
#include "game/characters/Character.h"

namespace game {

enum class CaptainReactions {
  AuthorizeFishing,
  VesselIsBroken,
  WeHaveBeenSaved,
};

// A sea captain whose ship ran aground on the northern lake. Taken in, he brings
// money, settlers and sometimes a cold, and later asks to fish for a fee; his boat
// then breaks down about as often as he does. Turned away, he sails to whichever
// neighbour likes the player least.
class Captain : public Character {
  Z_COMPONENT(Captain)
 public:
  Captain() : Character(CharacterIds::Captain, "captain") {}

  bool isInReich = false;
  bool requestedToFish = false;
  bool isVesselIsWorking = true;
  // The boat is in the yard: a breakdown now is the same breakdown, not a second bill.
  bool isRepairUnderWay = false;

  void React(int requestID, bool isAllowed) override;

  bool CanStartAuthoriseFishing() const;
  // The fishing business earns only while fishing is allowed and the captain's boat floats.
  static bool CanEarnMoneyFishing();
  static int CalculateAuthoriseFishingPrice();
  static int CalculateRepairBoatPrice();

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  engine::Routine Rescue();
  engine::Routine CheckActions(double wait);
  void ReportBreakdown();
  void AcceptRescue();
  void DeclineRescue();
  engine::Routine Repair();
  engine::Routine Flu();
  void SwimToOtherCountry();
};

}  // namespace game
