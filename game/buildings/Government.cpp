/*
 * Raises a flag beside the building through a delayed routine started in Start(), and passes on
 * the state's own description.
 */
#include "game/buildings/Government.h"

#include "engine/Display.h"
#include "game/state/AState.h"
#include "game/state/Reich.h"

namespace game {

void Government::Start() { StartRoutine(RaiseFlag()); }

engine::Routine Government::RaiseFlag() {
  co_await engine::WaitForSeconds{0.3};
  // Checked after the wait, so a state assigned during the first 0.3 seconds still counts.
  if (!state || flag.empty()) co_return;
  auto& runtime = engine::Runtime::Current();
  engine::GameObject* copy = runtime.templates.Instantiate(gameObject().scene(), flag);
  if (!copy) co_return;
  // Where exactly the flag stands is a matter of looks, not of rules.
  const engine::Vec3 at = gameObject().WorldPosition();
  copy->transform.localPosition = {at.x + runtime.cosmetic.Range(-0.5f, 0.5f),
                                   at.y + runtime.cosmetic.Range(-0.3f, 0.0f), at.z};
}

// The flag passed tells the state whether it is a Reich; without a state the text is empty.
std::string Government::GetDescription() {
  return state ? state->GetDescription(dynamic_cast<Reich*>(state) != nullptr) : std::string();
}

}  // namespace game
