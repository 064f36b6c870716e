#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "game/units/Unit.h"

namespace game {

// The captain's vessel. It sails off with emigrants, who land in a neighbour's census.
class Ship : public Unit {
  Z_COMPONENT(Ship)
 public:
  engine::SpriteAnimation* animator = nullptr;
  std::map<std::string, std::vector<std::string>> animations;  // by name: "Run", "RunToDystopia", "RunToUtopia"
  std::string lastAnimation;
  // Leaving for a neighbour, the ship sails off the lake at this speed (world units a second)
  // and is out of sight after this many seconds; it keeps its berth in the rules all the same.
  float sailSpeed = 0.6f;
  float sailDuration = 5;

  void SailToReich();
  void RunToDystopia();
  void RunToUtopia();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Play(const std::string& animation);
  // Turns the bow east (+1) or west (-1) and sets off.
  void SailOff(int direction);
  int sailing_ = 0;
  float sailed_ = 0;
};

}  // namespace game
