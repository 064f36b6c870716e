#pragma once
#include <string>

#include "game/state/Rolls.h"

namespace game {

class AState;

// The daily building decisions of a computer-run neighbour: houses when the
// places run short, soldiers when militarism and goodwill allow, power when the
// lights flicker, and now and then something for no reason at all.
struct NeighbourBuilding {
  int houseThreshold = 25;     // build houses once places left fall to this percentage
  float energyThreshold = 1.2f;
  int powerChance = 30;        // 1 in this many days a power plant comes anyway

  struct Decision {
    bool buildHouse = false;
    bool removeHouse = false;
    bool buildArmy = false;
    bool buildPower = false;
  };

  // The decision for the state's figures, with the draws made in the order of the rules.
  Decision Decide(int placeLeftPercents, int houseCount, int militaryRate, float cooperationRate, float energy,
                  Rolls& rolls) const;
  // Decides for the state and orders the buildings: houses and soldiers at once
  // with dust, the power plant (the given template) 10 s later.
  void CheckBuilding(AState& state, const std::string& powerPlant) const;
};

}  // namespace game
