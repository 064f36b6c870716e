/*
 * Flies the airship from one hex to another and back as a small state machine. Run places it and
 * TakeOff starts the climb; after that Update moves it, LegDone tells when a leg is over,
 * SwitchDirection picks the next one and SetNewTarget aims it. TurnBack holds it on the ground and
 * sends it home, and Hide frees it for the next flight. The count of landings tells the host's hex
 * from home.
 */
#include "game/map/Aerostat.h"

#include <cmath>

#include "engine/Display.h"
#include "engine/Log.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/state/AState.h"

namespace game {

namespace {
constexpr int kAirshipOrder = 20;
}  // namespace

void Aerostat::Awake() {
  if (trap) return;
  // The ladder hangs under the gondola and only shows while the airship stands on the ground.
  const engine::TemplateValues values = engine::Runtime::Current().templates.Values("AerostatFlight");
  trap = &gameObject().scene().CreateObject("Ladder", &gameObject(), false);
  auto* ladder = trap->AddComponent<engine::SpriteRenderer>();
  ladder->sprite = values.Get("ladder", std::string("airship_ladder"));
  // The fallback is 19, one below kAirshipOrder, so the ladder is drawn behind an airship of that
  // order.
  ladder->sortingOrder = values.Get("ladderSortingOrder", kAirshipOrder - 1);
  trap->transform.localPosition = {values.Get("ladderOffsetX", 0.0f), values.Get("ladderOffsetY", -0.25f), 0};
}

bool Aerostat::Run(AState* startState, AState* targetState) {
  if (!isFree) {
    engine::Log::Warning("Aerostat: asked to fly while away; the new flight is called off");
    return false;
  }
  Map* map = AState::FindMap();
  Hex* start = map ? map->GetCenterX(startState, 6, 1, false) : nullptr;
  Hex* host = map ? map->GetCenterX(targetState, 6, 1, false) : nullptr;
  if (!start || !host) {
    engine::Log::Warning("Aerostat: no row to take off from or land in; the flight is called off");
    return false;
  }
  return Run(start, host);
}

bool Aerostat::Run(Hex* start, Hex* host) {
  if (!isFree) {
    engine::Log::Warning("Aerostat: asked to fly while away; the new flight is called off");
    return false;
  }
  if (!start || !host) {
    engine::Log::Warning("Aerostat: a flight needs two hexes; the flight is called off");
    return false;
  }
  // Characters send a hidden airship: it shows itself for the flight.
  gameObject().SetActive(true);
  startHex = start;
  targetHex = host;
  // Two landings make a flight: one at the host's hex, one back at the start.
  destinationPoints = 2;
  destinationPointsCrossed = 0;
  isFree = false;
  doMove = false;
  // Idle with doMove off keeps the airship on its hex until TakeOff's three seconds are over.
  aerostatDirection = AerostatDirection::Idle;
  gameObject().SetWorldPosition(start->Position());
  // An airship that was merely enabled may be about to hide. Left running, that routine would hide
  // it in mid-flight and mark it free.
  if (hideRoutine) StopRoutine(hideRoutine);
  hideRoutine = {};
  StartRoutine(TakeOff(host));
  return true;
}

engine::Routine Aerostat::TakeOff(Hex* host) {
  co_await engine::WaitForSeconds{takeOffDelay};
  aerostatDirection = AerostatDirection::Up;
  destinationHex = host;
  SetNewTarget();
}

void Aerostat::Update() {
  auto& position = gameObject().transform.localPosition;
  const float dt = static_cast<float>(engine::Runtime::Current().time.deltaTime);
  if (doMove) {
    // Moves in the parent's space; the legs' targets are worked out there too.
    position = position + (target - position) * (dt * speed * acceleration);
    // Each frame closes a share of the remaining gap, and this growth keeps the end of a leg from
    // dragging. At a frame time of 0.02 the first frame closes 0.02 * 0.65 * 1 = 1.3%; fifty
    // frames later acceleration is 2 and the share 2.6%.
    acceleration += 0.02f;
  }
  if (!LegDone()) return;
  doMove = false;
  SwitchDirection();
  SetNewTarget();
}

// Not a pure test: on JustLanded it also counts the landing, so it must run only once a frame.
bool Aerostat::LegDone() {
  const auto& position = gameObject().transform.localPosition;
  switch (aerostatDirection) {
    case AerostatDirection::Up:
    case AerostatDirection::Down:
      return std::abs(position.y - target.y) <= legTolerance;
    case AerostatDirection::Forward:
      return std::abs(position.x - target.x) <= legTolerance;
    case AerostatDirection::JustLanded:
      ++destinationPointsCrossed;
      return true;
    case AerostatDirection::Idle:
      return true;
  }
  return true;
}

void Aerostat::SwitchDirection() {
  switch (aerostatDirection) {
    case AerostatDirection::Up: aerostatDirection = AerostatDirection::Forward; break;
    case AerostatDirection::Forward: aerostatDirection = AerostatDirection::Down; break;
    case AerostatDirection::Down: aerostatDirection = AerostatDirection::JustLanded; break;
    case AerostatDirection::JustLanded:
      StartRoutine(TurnBack());
      aerostatDirection = AerostatDirection::Idle;
      break;
    case AerostatDirection::Idle:
      // Before the first flight both counts are 0, so an airship that is enabled but not sent
      // anywhere hides after hideDelay.
      if (destinationPointsCrossed >= destinationPoints) StartHide();
      break;
  }
}

void Aerostat::SetNewTarget() {
  acceleration = 1;
  const engine::Vec3 position = gameObject().transform.localPosition;
  // Hex positions are world points; the airship flies in its parent's space.
  const engine::GameObject* parent = gameObject().parent();
  // Only the parent's position is taken off: with the parent at x = 3, a hex at x = 5 is at 2 for
  // the airship.
  const engine::Vec3 origin = parent ? parent->WorldPosition() : engine::Vec3{};
  const engine::Vec3 destination = destinationHex ? destinationHex->Position() - origin : position;
  switch (aerostatDirection) {
    case AerostatDirection::Up:
      target = position + engine::Vec3{0, flightHeight, 0};
      doMove = true;
      break;
    case AerostatDirection::Forward:
      target = {destination.x, position.y, position.z};
      doMove = true;
      break;
    case AerostatDirection::Down:
      target = {position.x, destination.y, position.z};
      doMove = true;
      break;
    case AerostatDirection::Idle:
      // Refreshed every idle frame without moving, so the target for the next climb is ready when
      // TurnBack sets off.
      target = position + engine::Vec3{0, flightHeight, 0};
      break;
    case AerostatDirection::JustLanded:
      break;
  }
}

engine::Routine Aerostat::TurnBack() {
  if (destinationPointsCrossed >= destinationPoints) {
    StartHide();
    co_await engine::NextFrame{};
  }
  if (trap) trap->SetActive(true);
  co_await engine::WaitForSeconds{landingDuration};
  if (trap) trap->SetActive(false);
  // The climb uses the target left by the idle state, so SetNewTarget isn't called here. Changing
  // destinationHex is what makes the next crossing lead home.
  aerostatDirection = AerostatDirection::Up;
  doMove = true;
  destinationHex = startHex;
}

void Aerostat::StartHide() {
  // The idle state calls this every frame once the flight is done; without the test each frame
  // would start another Hide.
  if (hideRoutine && engine::Runtime::Current().scheduler.IsRunning(hideRoutine)) return;
  hideRoutine = StartRoutine(Hide());
}

engine::Routine Aerostat::Hide() {
  co_await engine::WaitForSeconds{hideDelay};
  isFree = true;
  if (trap) trap->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace game
