#pragma once
#include "game/characters/Character.h"

namespace game {

enum class AlienReactions {
  FirstContact,
};

// The envoy who answered the radio telescope. He comes once, says hello on
// behalf of his civilisation, and then has nothing more to ask of us.
class Alien : public Character {
  Z_COMPONENT(Alien)
 public:
  Alien() : Character(CharacterIds::Alien, "alien") {}

  // First contact changes nothing here: the visitor only wanted to be heard.
  void React(int, bool) override {}

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
};

}  // namespace game
