#include "game/map/Lemming.h"

#include <cmath>

#include "engine/Display.h"
#include "game/map/Map.h"
#include "game/state/AState.h"

namespace game {

void Lemming::Start() {
  SetNewTarget();
  moveSpeed = engine::Runtime::Current().cosmetic.Range(0.07f, 0.1f);
  durationToStay = moveSpeed * 15;
}

void Lemming::SetNewTarget() {
  Map* map = AState::FindMap();
  auto& chance = engine::Runtime::Current().cosmetic;
  Hex* first = map ? map->GetRandomHexInPlace(state, false, &chance) : nullptr;
  Hex* second = map ? map->GetRandomHexInPlace(state, false, &chance) : nullptr;
  (void)first;
  // With nowhere to go the figure stays put and looks again after its pause.
  target = second ? second->Position() : gameObject().transform.localPosition;
}

void Lemming::Update() {
  // A stroll no one sees moves nothing in the realm: the figure stays where it was
  // put, and the scene stops asking it (its chance is the cosmetic one, read by
  // nothing but looks).
  if (!engine::Runtime::Current().drawn) return Component::Update();
  if (!doMove) return;
  const float dt = static_cast<float>(engine::Runtime::Current().time.deltaTime);
  auto& position = gameObject().transform.localPosition;
  const float t = engine::Clamp01(dt * moveSpeed);
  // The figures are drawn walking right; a figure going west is mirrored.
  if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->flipX = target.x < position.x;
  position = {engine::Lerp(position.x, target.x, t), engine::Lerp(position.y, target.y, t), 0};
  const float dx = target.x - position.x, dy = target.y - position.y;
  if (std::sqrt(dx * dx + dy * dy) > minDistanceToTarget) return;
  isTargetReached = true;
  doMove = false;
  SetNewTarget();
  StartRoutine(Stay());
}

engine::Routine Lemming::Stay() {
  co_await engine::WaitForSecondsRealtime{durationToStay};
  doMove = true;
  isTargetReached = false;
}

}  // namespace game
