/*
 * Defines a factory whose only addition to Building is a blank description.
 */
#pragma once
#include "game/buildings/Building.h"

namespace game {

class WoodworkingFactory : public Building {
  Z_COMPONENT(WoodworkingFactory)
 public:
  std::string GetDescription() override { return " "; }
};

}  // namespace game
