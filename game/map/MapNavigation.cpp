/*
 * Turns touches, mouse and keys into camera movement and hex clicks, frame by frame. Update picks
 * the input source; a tap or left click ends in ProcessHexClick, which finds the hex under the
 * pointer and either selects it or, once a movable unit is selected, treats it as that unit's
 * target. The selecting mode, the last selected hex and the list of reachable hexes carry the
 * selection from one click to the next. A delayed routine zooms the camera back out after a
 * selection or a move, and a newer selection cancels it.
 */
#include "game/map/MapNavigation.h"

#include <algorithm>
#include <cmath>

#include "engine/CameraMath.h"
#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/core/LevelController.h"
#include "game/core/Settings.h"
#include "game/map/CameraBehavior.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/state/AState.h"
#include "game/state/Reich.h"
#include "game/ui/HexInfo.h"
#include "game/units/Unit.h"

namespace game {

namespace {

engine::Runtime& Rt() { return engine::Runtime::Current(); }

float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }

}  // namespace

MapNavigation* MapNavigation::Find() { return Rt().FindObjectOfType<MapNavigation>(); }

void MapNavigation::Start() {
  mainCamera = Rt().FindObjectOfType<engine::Camera>();
  cameraBehavior = Rt().FindObjectOfType<CameraBehavior>();
  hexInfo = Rt().FindObjectOfType<HexInfo>();
  const engine::TemplateValues looks = Rt().templates.Values("MapNavigation");
  selectedColorOutline = looks.GetColor("selectedColorOutline", selectedColorOutline);
  rangeColorOutline = looks.GetColor("rangeColorOutline", rangeColorOutline);
  warColorOutline = looks.GetColor("warColorOutline", warColorOutline);
  keyPanStep = Rt().templates.Value<float>("MapNavigation", "keyPanStep", keyPanStep);
  keyZoomSpeed = Rt().templates.Value<float>("MapNavigation", "keyZoomSpeed", keyZoomSpeed);
}

// Searches again while the pointer is still null, so a camera that turns up after Start is found
// on a later call. The result can be null, which is why callers test it.
CameraBehavior* MapNavigation::Camera() {
  if (!cameraBehavior) cameraBehavior = Rt().FindObjectOfType<CameraBehavior>();
  return cameraBehavior;
}

HexInfo* MapNavigation::Panel() {
  if (!hexInfo) hexInfo = Rt().FindObjectOfType<HexInfo>();
  return hexInfo;
}

// ---- input --------------------------------------------------------------------

void MapNavigation::Update() {
  // Keys are read in every case, but three or more fingers match no branch and neither drag nor
  // zoom.
  const auto& touches = Rt().input.touches;
  if (touches.size() == 1) {
    MoveMapTouch();
  } else if (touches.size() == 2) {
    canSelectHex = false;
    ProcessMobileZoom();
  } else if (touches.empty()) {
    // Without fingers on the screen the mouse speaks.
    PCInput();
  }
  KeyboardInput();
}

bool MapNavigation::IsTouchOverUI() const { return Rt().input.pointerOverInterface; }
bool MapNavigation::IsPointerOverUI() const { return Rt().input.pointerOverInterface; }

void MapNavigation::MoveMapTouch() {
  const engine::Touch& touch = Rt().input.touches.front();
  const float now = static_cast<float>(Rt().time.time);
  if (timePressed >= longClickDuration) doMoveMap = true;
  if (touch.phase == engine::TouchPhase::Began && !IsTouchOverUI()) {
    touchStart = ScreenToWorld(touch.position);
    timePressed = now - timeLastPress;
  }
  if (touch.phase == engine::TouchPhase::Moved && !IsTouchOverUI()) {
    // The world point grabbed when the finger landed stays fixed for the whole drag. Grabbed at x
    // = 5 with x = 3 under the finger now, the camera is asked to move by +2, towards having 5
    // under the finger again.
    const engine::Vec3 under = ScreenToWorld(touch.position);
    if (auto* camera = Camera()) camera->Move({touchStart.x - under.x, touchStart.y - under.y, 0});
  }
  if (touch.phase == engine::TouchPhase::Ended) {
    timeLastPress = now;
    if (touch.deltaPosition.Length() <= tapSlop && timePressed < longClickDuration && !IsTouchOverUI() &&
        canSelectHex)
      ProcessHexClick();
    timePressed = 0;
    doMoveMap = false;
  }
}

void MapNavigation::ProcessMobileZoom() {
  const auto& touches = Rt().input.touches;
  const engine::Touch& a = touches[0];
  const engine::Touch& b = touches[1];
  // Taking each finger's delta off its position gives the previous frame's spot, so no distance
  // has to be kept between frames. Fingers going from 200 to 250 pixels apart give 50 * 0.008 =
  // 0.4; pinching gives a negative step.
  const float previous = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float current = Distance(a.position, b.position);
  if (auto* camera = Camera()) camera->SetZoom((current - previous) * mobileZoomStep);
  canSelectHex = true;
}

void MapNavigation::PCInput() {
  const auto& input = Rt().input;
  // A wheel value of 1 becomes 1 * 0.1 * 10 = 1 zoom step.
  if (!IsPointerOverUI() && input.wheel != 0)
    if (auto* camera = Camera()) camera->SetZoom(input.wheel * wheelAxisPerNotch * 10);
  HandleMapMovement(engine::MouseRight);
  if (input.buttonPressed[engine::MouseLeft] && !IsPointerOverUI()) ProcessHexClick();
}

void MapNavigation::HandleMapMovement(int mouseButton) {
  const auto& input = Rt().input;
  // The button number indexes the input arrays below, so anything outside 0 to 2 must leave before
  // the first lookup.
  if (mouseButton < 0 || mouseButton > 2 || IsPointerOverUI()) return;
  if (input.buttonPressed[mouseButton]) touchStart = ScreenToWorld(input.pointerPosition);
  // The press frame only records the grab point; dragging starts with the next frame the button is
  // held.
  if (input.buttonHeld[mouseButton] && !input.buttonPressed[mouseButton]) {
    const engine::Vec3 under = ScreenToWorld(input.pointerPosition);
    if (auto* camera = Camera()) camera->Move({touchStart.x - under.x, touchStart.y - under.y, 0});
    canSelectHex = true;
  }
}

void MapNavigation::KeyboardInput() {
  const auto& input = Rt().input;
  auto* camera = Camera();
  if (!camera) return;
  // Panning takes a fixed step per frame, whatever the frame's length. Zooming is scaled by
  // elapsed time instead: an input of 1 over a 0.02 s frame gives 2.5 * 0.02 = 0.05.
  if (input.pan.x != 0 || input.pan.y != 0) camera->Move({input.pan.x * keyPanStep, input.pan.y * keyPanStep, 0});
  if (input.zoom != 0) camera->SetZoom(input.zoom * keyZoomSpeed * static_cast<float>(Rt().time.unscaledDeltaTime));
}

// ---- picking ------------------------------------------------------------------

engine::Vec3 MapNavigation::ScreenToWorld(engine::Vec2 screen) const {
  auto* camera = mainCamera ? mainCamera : Rt().FindObjectOfType<engine::Camera>();
  // Without a camera the pixel coordinates pass through unchanged as world coordinates.
  if (!camera) return {screen.x, screen.y, 0};
  const auto& input = Rt().input;
  float width = static_cast<float>(input.screenWidth), height = static_cast<float>(input.screenHeight);
  // The screen size comes from the input first, then from the device, then from a fixed 1280 by
  // 720, so the view is never built with a zero width or height.
  if (width <= 0 || height <= 0) {
    const auto* device = Rt().platform.device;
    width = device && device->ScreenWidth() > 0 ? static_cast<float>(device->ScreenWidth()) : 1280.0f;
    height = device && device->ScreenHeight() > 0 ? static_cast<float>(device->ScreenHeight()) : 720.0f;
  }
  const engine::Vec2 world = engine::CameraView::Of(*camera, width, height).ScreenToWorld(screen);
  return {world.x, world.y, 0};
}

// Pointy-topped cells: half a hex wide to each side, a corner straight up and down.
bool MapNavigation::CellContains(engine::Vec2 centre, engine::Vec2 point) {
  const float halfWidth = Hex::radius;
  const float corner = halfWidth * 2.0f / std::sqrt(3.0f);
  const float dx = std::abs(point.x - centre.x), dy = std::abs(point.y - centre.y);
  // The slanted edge falls from the corner at dx = 0 to half that height at the side. For a half
  // width of 1 the corner is about 1.155 high, so at dx = 0.5 the limit is about 0.866 and at dx =
  // 1 about 0.577.
  return dx <= halfWidth && dy <= corner - dx * (corner / (2.0f * halfWidth));
}

Hex* MapNavigation::HexAt(engine::Vec2 world) const {
  Map* map = AState::FindMap();
  if (!map) return nullptr;
  // Cell edges count as inside, so a point on a shared edge belongs to whichever hex comes first
  // in column, then row order.
  for (const auto& column : map->hexes)
    for (Hex* hex : column)
      if (hex && CellContains(hex->Position().xy(), world)) return hex;
  return nullptr;
}

void MapNavigation::ProcessHexClick() {
  const auto& input = Rt().input;
  const engine::Vec2 pointer = input.touches.empty() ? input.pointerPosition : input.touches.front().position;
  Hex* hex = HexAt(ScreenToWorld(pointer).xy());
  // A click beside the grid changes nothing: an existing selection and its mode stay as they are.
  if (!hex) return;
  if (selectingMode == SelectingMode::SelectingHexToMove) {
    if (auto* panel = Panel()) panel->HideHexInfo();
    ClickOnTarget(hex);
  } else {
    SelectHex(hex);
  }
}

// ---- selection ----------------------------------------------------------------

void MapNavigation::SelectHex(Hex* hex) {
  if (!hex) return;
  PlaySound(SoundType::ClickBubble);
  // This has to come before Zoom. It cancels the old zoom-out countdown, and run afterwards it
  // could cancel the one Zoom has just started.
  DeselectOldHex();
  Zoom(hex);
  hex->Select(selectedColorOutline);
  if (hex->sprite) hex->sprite->outline.style = engine::OutlineStyle::Solid;
  if (auto* panel = Panel()) panel->ShowHexInfo(hex, panelSeconds);
  lastSelectedHex = hex;
  if (!DoSelectUnit(hex)) return;
  // Zoom may have started a countdown a few lines up. With a unit selected it is dropped, so the
  // view does not pull back by timer while the player chooses a target.
  StopPendingZoomOut();
  // The loop below tells a war step from an ordinary one by comparing the outline colour with
  // warColorOutline, so the two colours passed here must differ; if they were equal, every
  // reachable hex would be hatched.
  selectedHexesToMove = hex->SelectUnit(rangeColorOutline, warColorOutline);
  // Colour is not the only sign: a step into a new war is hatched, an ordinary step dashed.
  for (Hex* reachable : selectedHexesToMove)
    if (reachable->sprite)
      reachable->sprite->outline.style = reachable->sprite->outline.color == warColorOutline
                                             ? engine::OutlineStyle::Hatched
                                             : engine::OutlineStyle::Dashed;
  selectingMode = SelectingMode::SelectingHexToMove;
}

bool MapNavigation::DoSelectUnit(const Hex* hex) const {
  // The player commands his own soldiers only, whoever's hex a foreigner happens to stand on.
  const auto* unit = hex ? dynamic_cast<const Unit*>(hex->buildable) : nullptr;
  // Both the hex and the unit must belong to Reich. The casts also yield null for a missing state,
  // which simply makes the answer false.
  return unit && dynamic_cast<const Reich*>(hex->state) && dynamic_cast<const Reich*>(unit->state) &&
         hex->CanMoveUnit() && AState::Today() >= LevelController::dayToUnlockWar;
}

void MapNavigation::Zoom(Hex* hex) {
  if (!Settings::doZoomIn) return;
  if (auto* camera = Camera()) camera->ZoomIn(hex);
  if (Settings::canZoomOut) StartZoomOut(zoomOutAfterSelect);
}

void MapNavigation::ClickOnTarget(Hex* target) {
  const bool reachable =
      std::find(selectedHexesToMove.begin(), selectedHexesToMove.end(), target) != selectedHexesToMove.end();
  // The move itself happens inside this condition, as its last test, so it is tried only for a
  // reachable hex other than the unit's own. A click elsewhere just ends the selection; it takes
  // another click to select that hex.
  if (!target || target == lastSelectedHex || !reachable || !PlayerMakeTurn(lastSelectedHex, target)) {
    DeselectAll();
    return;
  }
  if (!Settings::doZoomIn) return;
  if (auto* camera = Camera()) camera->ZoomIn(target);
  if (Settings::canZoomOut) StartZoomOut(zoomOutAfterMove);
}

bool MapNavigation::PlayerMakeTurn(Hex* current, Hex* target) {
  // A result of None means no turn was made, and the selection is left for the caller to clear.
  if (!current || current->MakeTurnUnit(target) == TurnUnitResult::None) return false;
  DeselectAll();
  selectingMode = SelectingMode::Idle;
  return true;
}

void MapNavigation::DeselectAll() {
  // lastSelectedHex keeps its pointer after this, so code asking whether something is selected
  // must look at the hex's isSelected too, as HasSelection does.
  if (lastSelectedHex) lastSelectedHex->Deselect();
  for (Hex* hex : selectedHexesToMove) hex->Deselect();
  selectedHexesToMove.clear();
  selectingMode = SelectingMode::Idle;
}

void MapNavigation::DeselectOldHex() {
  if (!lastSelectedHex || !lastSelectedHex->isSelected) return;
  lastSelectedHex->Deselect();
  if (auto* camera = Camera()) camera->StopZoomOut();
  StopPendingZoomOut();
}

bool MapNavigation::HasSelection() const {
  // Reads the field directly because this const method cannot call Panel(); a panel not looked up
  // yet counts as hidden.
  const bool panelShown = hexInfo && hexInfo->hexInfo.shown;
  return selectingMode != SelectingMode::Idle || (lastSelectedHex && lastSelectedHex->isSelected) || panelShown;
}

void MapNavigation::CancelSelection() {
  DeselectAll();
  if (auto* panel = Panel(); panel && panel->hexInfo.shown) panel->HideHexInfo();
}

// ---- the delayed zoom-out -------------------------------------------------------

void MapNavigation::StartZoomOut(float seconds) {
  // A newer zoom-in owns the timer; an older countdown must not cut it short.
  StopPendingZoomOut();
  zoomOutRoutine = StartRoutine(ZoomOutDelayed(seconds));
}

void MapNavigation::StopPendingZoomOut() {
  if (zoomOutRoutine) StopRoutine(zoomOutRoutine);
  // Clearing the handle makes a repeated stop do nothing.
  zoomOutRoutine = {};
}

engine::Routine MapNavigation::ZoomOutDelayed(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The camera is looked up after the wait, not before it.
  if (auto* camera = Camera()) camera->ZoomOut();
}

}  // namespace game
