#pragma once
#include <vector>

#include "game/units/Solider.h"

namespace game {

// A soldier in armour that carries its own charge: when it blows itself up it
// hits its neighbours with that, not with the computer's.
class Tank : public Solider {
  Z_COMPONENT(Tank)
 public:
  int explosionDamage = 0;

  void Explode(const std::vector<Hex*>& neighbours) { Blast(neighbours, explosionDamage); }
};

}  // namespace game
