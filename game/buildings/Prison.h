#pragma once
#include "game/buildings/Building.h"

namespace game {

// Where inconvenient characters end up. Demolishing it frees nobody.
class Prison : public Building {
  Z_COMPONENT(Prison)
 public:
  int prisoners = 0;

  void OnDemolish() override {}
  std::string GetDescription() override;
  template <class C>
  void AddCharacter(C& character) {
    character.isInPrison = true;
    ++prisoners;
  }
};

}  // namespace game
