#pragma once
#include "engine/Display.h"
#include "game/buildings/Buildable.h"

namespace game {

// A movable occupant of a hex: soldiers and the ship. It gets a number of turns a day.
class Unit : public Buildable {
  Z_COMPONENT(Unit)
 public:
  int turnsPerDay = 1;
  int turnsLeftToday = 0;
  int lastDayMoved = 0;
  bool canPlayerMove = false;
  int defaultDirection = 1;  // the side the picture faces unflipped: 1 = right
  bool rotateX = false;
  engine::GameObject* label = nullptr;
  engine::SpriteRenderer* sprite = nullptr;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override {}
  std::string GetDescription() override { return {}; }
  void OnSurrounded() override {}
};

}  // namespace game
