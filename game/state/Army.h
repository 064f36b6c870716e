#pragma once
#include <vector>

#include "engine/Runtime.h"

namespace game {

class AState;
class Solider;

// A state's army record. The rules read the state's own armyLevel and soldiers;
// this record keeps its own count for the army chief's announcements.
class Army {
 public:
  int power = 0;
  int armyLevel = 1;
  std::vector<engine::Ref<Solider>> soliders;
  AState* state = nullptr;

  explicit Army(AState* owner) : state(owner) {}

  // One level up, which the army chief (Stephan) comes to announce.
  void IncreaseLevel();
};

}  // namespace game
