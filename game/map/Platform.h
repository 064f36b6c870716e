#pragma once
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace game {

class Hex;
class Unit;

// The descending platform that brings a newly bought soldier down from the top of
// the screen, sets it on its hex and flies off again.
class Platform : public engine::Component {
  Z_COMPONENT(Platform)
 public:
  engine::GameObject* fire1 = nullptr;
  engine::GameObject* fire2 = nullptr;
  engine::GameObject* frontPanel = nullptr;
  Unit* unit = nullptr;
  engine::Vec3 positionOffset{0, 0.17f, 0};
  bool doMove = false;
  Hex* hex = nullptr;
  engine::Vec3 target;
  float acceleration = 1;
  float direction = 1;
  bool disembarked = false;

  void SetUnit(Unit* newUnit, Hex* targetHex);
  void Run() { doMove = true; }
  void Disembark();
  bool HasArrived() const { return arrived_; }

  // Carried units are drawn above everything they pass over.
  static constexpr int carriedSortingOrder = 12;

 protected:
  void Update() override;

 private:
  engine::Routine TurnBack();
  void SetFlames(bool on);
  bool arrived_ = false;
  int unitSortingOrder_ = 0;
};

}  // namespace game
