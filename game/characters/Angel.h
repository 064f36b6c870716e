#pragma once
#include "game/characters/Character.h"

namespace game {

enum class AngelReactions {
  Contract,
  PeopleFromHeaven,
  MandelaEnabled,
  ProhibitBook,
  TemptationsDeclained,
  Transcendence,
};

// A clerk of the heavenly chancellery: he sells places in paradise, sends settlers down,
// remembers the world as it was before the Mandela effect, wants the book behind the
// suicides banned, and rewards a ruler who keeps saying no to Satan.
class Angel : public Character {
  Z_COMPONENT(Angel)
 public:
  Angel() : Character(CharacterIds::Angel, "angel") {}

  void React(int requestID, bool isAllowed) override;

  static int CalculateHeavenCost();
  // The suicide wave has begun: after deltaTime seconds of game time he asks to ban the book.
  void AskToProhibitBook(double deltaTime) { StartRoutine(AskToProhibitBookRoutine(deltaTime)); }

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  // The player's state hears of a suicide wave before anyone else: it is told whom to tell.
  static void ListenForSuicides();
  engine::Routine AskToProhibitBookRoutine(double deltaTime);
  void SignContract();
  void ProhibitBook();
  void KeepBook();
};

}  // namespace game
