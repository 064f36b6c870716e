#pragma once
#include <vector>

#include "game/state/Party.h"

namespace game {

class AState;

// A state's ruler and parties. The rating is a percentage for the eye only:
// nothing here keeps it inside 0..100.
class Politics {
 public:
  AState* state = nullptr;
  std::vector<Party> parties;
  int rulerRating = 0;

  explicit Politics(AState* owner) : state(owner) {}
};

}  // namespace game
