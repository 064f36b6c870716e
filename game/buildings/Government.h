#pragma once
#include "game/buildings/Building.h"

namespace game {

// The seat of a state's ruler; a flag goes up beside it shortly after it is built.
class Government : public Building {
  Z_COMPONENT(Government)
 public:
  std::string flag;  // flag template

  std::string GetDescription() override;

 protected:
  void Start() override;

 private:
  engine::Routine RaiseFlag();
};

}  // namespace game
