#pragma once
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Runtime.h"
#include "game/map/MapTypes.h"
#include "game/units/TurnUnitResult.h"

namespace game {

class AState;
class Buildable;
class Wall;
class HexDepth;
class Unit;

// One cell of the map. Everything that stands on the map stands on a hex: at most
// one occupant (a building or a unit) and at most one wall. Building, clearing,
// moving in and encirclement all pass through here.
class Hex : public engine::Component {
  Z_COMPONENT(Hex)
 public:
  ReliefType reliefType = ReliefType::Plain;
  AState* state = nullptr;
  bool isSelected = false;
  Buildable* buildable = nullptr;
  Wall* wall = nullptr;
  engine::GameObject* builders = nullptr;
  WallState wallState = WallState::None;
  bool isReserved = false;
  int column = 0, row = 0;
  int s = 0;
  engine::SpriteRenderer* sprite = nullptr;
  float tileYOffset = 0.51961523f;

  static constexpr float outlineThiness = 0.003f;
  static constexpr float timeToDeselect = 5.2f;
  static constexpr float radius = 0.3f;

  void SetPositionData(int column, int row);
  static float GetOffset(int row);
  static engine::Vec2 CalculateNewHexPosition(int column, int row);
  std::string ToString() const;

  void SetData(AState* newState, ReliefType relief);
  void LoadSprites();
  bool IsEmpty() const { return !isReserved && !buildable; }

  void ReservateHex(const std::string& buildingTemplate);
  void DereservateHex();
  // Placement at once; the placed copy, or none when the hex refuses it.
  engine::GameObject* Build(const std::string& buildingTemplate);
  // Reserve now, place after `delay` seconds of game time. Run it on an owner that
  // outlives the caller (the building manager does).
  engine::Routine Build(std::string buildingTemplate, double delay);
  engine::GameObject* SetBuilding(const std::string& buildingTemplate);
  void ClearBuilding();
  // False (and a log line) when another occupant stands here.
  bool SetUnit(Unit* unit);

  bool DoesContainUnit() const;
  bool CanMoveUnit() const;
  // The unit standing here makes its turn toward `target`; nothing without a unit.
  TurnUnitResult MakeTurnUnit(Hex* target);

  void CheckNeighborsSurrounded();
  void CheckIsSurrounded();
  static bool IsSurrounded(const std::vector<Hex*>& neighbours, const AState* state);

  void Select(engine::Color outlineColor);
  // Outlines the hexes the unit standing here may step to and returns them, for the
  // map navigation's list; war colour marks those whose entry would start a new war.
  std::vector<Hex*> SelectUnit(engine::Color outlineColor, engine::Color warOutlineColor);
  void SetOutline(engine::Color color);
  void Deselect();

  engine::Vec3 Position() const { return gameObject().WorldPosition(); }

 protected:
  void Awake() override;

 private:
  engine::Routine DeselectDelayed();
  HexDepth* depth() const;
};

}  // namespace game
