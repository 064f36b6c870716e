#pragma once
#include <map>
#include <string>

#include "game/characters/Character.h"

namespace game {

enum class OmegaReactions {
  JoinTelegramChat = 0,
  CheckOutSteam = 2,
  IWorkOnBrindle = 3,
  RateGP = 4,
};

// The one who knows it is a game. He points the player to places outside it: the
// players' chat, a rating on the store page, the desktop edition and the maker's
// other game. What the player has dealt with is kept in the preferences, so he
// does not ask again, not even in the next run of the program.
class Omega : public Character {
  Z_COMPONENT(Omega)
 public:
  Omega() : Character(CharacterIds::Omega, "omega") {}

  // Read from the preferences at start; within a level only the Brindle offer marks itself.
  bool showedBrindleGame = false;
  bool visitedZentraviaSteam = false;
  bool ratedGooglePlay = false;
  bool showedTelegramChat = false;

  void React(int requestID, bool isAllowed) override;

 protected:
  engine::Routine StartCharacter() override;

 private:
  void ReadPreferences();
  void ReadLinks();
  void BuildOffers();
  // An offer whose address is unusable is never offered: the player would be sent nowhere.
  bool HasLink(OmegaReactions reaction) const;
  // Hands the address to the desktop's browser, without waiting for it.
  void Open(OmegaReactions reaction) const;
  std::map<OmegaReactions, std::string> links_;
};

}  // namespace game
