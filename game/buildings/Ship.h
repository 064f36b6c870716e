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

  void SailToReich();
  void RunToDystopia();
  void RunToUtopia();

 protected:
  void Awake() override;

 private:
  void Play(const std::string& animation);
};

}  // namespace game
