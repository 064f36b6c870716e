/*
 * Flies a unit to its hex, sets it down and leaves again. SetUnit attaches the unit and fixes the
 * goal, so it belongs before Run, which lets Update move the platform. On arrival Update calls
 * Disembark once and starts TurnBack, which sends the platform upwards and schedules its
 * destruction.
 */
#include "game/map/Platform.h"

#include <cmath>

#include "engine/Display.h"
#include "engine/Log.h"
#include "game/buildings/BuildingManager.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/state/AState.h"
#include "game/units/Unit.h"

namespace game {

void Platform::SetUnit(Unit* newUnit, Hex* targetHex) {
  unit = newUnit;
  hex = targetHex;
  if (unit) {
    unit->gameObject().SetParent(&gameObject());
    unit->gameObject().transform.localPosition = positionOffset;
    if (auto* picture = unit->gameObject().GetComponent<engine::SpriteRenderer>()) {
      // Kept so that Disembark can put the unit back at its own drawing order.
      unitSortingOrder_ = picture->sortingOrder;
      picture->sortingOrder = carriedSortingOrder;
    }
  }
  if (hex) target = hex->Position();
  direction = target.y > gameObject().WorldPosition().y ? 1.0f : -1.0f;
}

void Platform::Update() {
  if (!doMove) return;
  const float dt = static_cast<float>(engine::Runtime::Current().time.deltaTime);
  auto& position = gameObject().transform.localPosition;
  // Speed is 0.4 * acceleration, and acceleration grows by 0.07 each moving frame, regardless of
  // the frame's length.
  position.y += direction * dt * 0.4f * acceleration;
  acceleration += 0.07f;
  // On the way out the platform only moves; without this return it could arrive a second time.
  if (arrived_) return;
  // A fast platform may step over the 0.1 band in one frame; having passed the hex counts as arriving.
  const float remaining = (target.y - position.y) * direction;
  // Descending to 2 and already at 1.7, remaining is (2 - 1.7) * -1 = -0.3, so the hex was passed
  // and the platform snaps back to it.
  if (std::abs(position.y - target.y) > 0.1f && remaining > 0) return;
  arrived_ = true;
  position.y = target.y;
  doMove = false;
  SetFlames(false);
  Disembark();
  StartRoutine(TurnBack());
}

void Platform::SetFlames(bool on) {
  if (fire1) fire1->SetActive(on);
  if (fire2) fire2->SetActive(on);
}

void Platform::Disembark() {
  if (disembarked) return;
  disembarked = true;
  if (!hex || !unit) return;
  Hex* landing = hex;
  if (landing->buildable && landing->buildable != unit) {
    // Someone took the hex while we were on the way: set down next door, or call the drop off.
    Map* map = AState::FindMap();
    Hex* free = map ? map->SearchEmptyNeighbor(landing, landing->state) : nullptr;
    if (!free || free == landing || !free->IsEmpty()) {
      engine::Log::Warning("Platform: " + landing->ToString() +
                           " is taken and has no free neighbour; the drop is called off");
      gameObject().scene().Destroy(unit->gameObject());
      unit = nullptr;
      return;
    }
    engine::Log::Warning("Platform: " + landing->ToString() + " is taken; landing on " + free->ToString());
    landing = free;
  }
  landing->isReserved = true;
  if (auto* picture = unit->gameObject().GetComponent<engine::SpriteRenderer>())
    picture->sortingOrder = unitSortingOrder_;
  if (frontPanel) {
    // The panel moves to the hex so it stays behind when the platform leaves. Its world position
    // is read before the parent changes and restored after, which keeps it from jumping.
    const engine::Vec3 world = frontPanel->WorldPosition();
    frontPanel->SetParent(&landing->gameObject());
    frontPanel->SetWorldPosition(world);
    gameObject().scene().Destroy(*frontPanel, 3.0);
    frontPanel = nullptr;
  }
  if (landing->SetUnit(unit)) unit->OnBuilt(landing);
}

engine::Routine Platform::TurnBack() {
  co_await engine::WaitForSeconds{engine::Runtime::Current().cosmetic.Range(1.2f, 1.7f)};
  // Acceleration built up during the descent, so the departure starts slow again.
  acceleration = 1;
  target.y = BuildingManager::TopOfScreen() + 15;
  direction = 1;
  doMove = true;
  SetFlames(true);
  gameObject().scene().Destroy(gameObject(), 10.0);
}

}  // namespace game
