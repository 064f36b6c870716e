#pragma once
#include "engine/Display.h"
#include "game/buildings/Buildable.h"
#include "game/units/TurnUnitResult.h"

namespace game {

// A movable occupant of a hex: soldiers and the ship. It gets a number of turns a
// day; each turn it may step to a neighbouring hex, and stepping abroad captures
// the hex, declaring war first if need be.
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

  // How high above the unit the can-move marker hangs.
  static constexpr float labelHeight = 0.52f;
  static constexpr int labelSortingOrder = 9;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override {}
  std::string GetDescription() override { return {}; }
  void OnSurrounded() override {}

  bool CanMove(const Hex* target) const;
  virtual bool CanAttack(const Hex* target) const;
  TurnUnitResult MakeTurn(Hex* target);
  void CheckMovementDirection(const Hex* target);
  // Turns the picture toward a point of the world, seen from `from`.
  void FaceToward(engine::Vec3 from, engine::Vec3 to);
  engine::Routine ResetTurns();
  void ShowCanMoveLabel();
  void HideCanMoveLabel();

 protected:
  // The attack itself belongs to soldiers; a unit that cannot fight never gets here.
  virtual void StartAttack(Hex* /*target*/) {}
  virtual bool IsBusy() const { return false; }
};

}  // namespace game
