#pragma once
#include <vector>

#include "engine/Display.h"
#include "engine/Runtime.h"

namespace game {

class CameraBehavior;
class Hex;
class HexInfo;

enum class SelectingMode { Idle, SelectingHexToMove };

// Turns the player's hands into map actions: one finger (or the right mouse
// button) drags the camera, two fingers (or the wheel) zoom, and a tap (or a left
// click) selects a hex — its panel, its outline and, for one of the player's
// soldiers that may still move, the hexes it may step to. The next tap on one of
// those moves or attacks.
class MapNavigation : public engine::Component {
  Z_COMPONENT(MapNavigation)
 public:
  engine::Color selectedColorOutline{1.0f, 0.93f, 0.35f, 1};
  engine::Color rangeColorOutline{0.55f, 0.95f, 0.55f, 1};
  engine::Color warColorOutline{0.95f, 0.25f, 0.2f, 1};
  engine::Camera* mainCamera = nullptr;
  CameraBehavior* cameraBehavior = nullptr;
  Hex* lastSelectedHex = nullptr;
  HexInfo* hexInfo = nullptr;
  engine::RoutineHandle zoomOutRoutine;  // the delayed zoom-out started by the last zoom-in
  engine::Vec3 touchStart;
  static constexpr float longClickDuration = 0.5f;
  float timePressed = 0;
  float timeLastPress = 0;
  static constexpr float mobileZoomStep = 0.008f;
  bool doMoveMap = false;
  bool canSelectHex = true;
  SelectingMode selectingMode = SelectingMode::Idle;
  std::vector<Hex*> selectedHexesToMove;

  // A finger's last-frame movement up to this many pixels still counts as a tap.
  static constexpr float tapSlop = 0.1f;
  static constexpr float panelSeconds = 5.32f;
  static constexpr float zoomOutAfterSelect = 5.35f;
  static constexpr float zoomOutAfterMove = 6.0f;
  // One notch of a mouse wheel, in the wheel axis the zoom is tuned for.
  static constexpr float wheelAxisPerNotch = 0.1f;
  float keyPanStep = 0.35f;   // world units the camera reaches for per frame while an arrow is held
  float keyZoomSpeed = 2.5f;  // zoom steps a second while + or - is held

  // The scene's navigation, or none.
  static MapNavigation* Find();

  void MoveMapTouch();
  void ProcessMobileZoom();
  bool IsTouchOverUI() const;
  void ProcessHexClick();
  void SelectHex(Hex* hex);
  bool DoSelectUnit(const Hex* hex) const;
  void Zoom(Hex* hex);
  void ClickOnTarget(Hex* target);
  bool PlayerMakeTurn(Hex* current, Hex* target);
  void DeselectAll();
  void DeselectOldHex();
  engine::Routine ZoomOutDelayed(float seconds);
  bool IsPointerOverUI() const;
  void PCInput();
  void HandleMapMovement(int mouseButton);
  void KeyboardInput();

  // Something is selected that Esc can let go of.
  bool HasSelection() const;
  void CancelSelection();

  // The world point under a screen pixel, at depth 0.
  engine::Vec3 ScreenToWorld(engine::Vec2 screen) const;
  // The hex whose cell holds a point of the world, or none.
  Hex* HexAt(engine::Vec2 world) const;
  static bool CellContains(engine::Vec2 centre, engine::Vec2 point);

 protected:
  void Start() override;
  void Update() override;

 private:
  CameraBehavior* Camera();
  HexInfo* Panel();
  void StartZoomOut(float seconds);
  void StopPendingZoomOut();
};

}  // namespace game
