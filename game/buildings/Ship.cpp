#include "game/buildings/Ship.h"

#include "game/state/Dystopia.h"
#include "game/state/Utopia.h"

namespace game {

namespace {
void Receive(AState* state) {
  if (!state || !state->society) return;
  state->society->SetPopulation(state->society->Population() + engine::Runtime::Current().random.Range(20, 30));
}
}  // namespace

void Ship::Awake() { animator = gameObject().GetComponent<engine::SpriteAnimation>(); }

void Ship::Play(const std::string& animation) {
  lastAnimation = animation;
  auto it = animations.find(animation);
  if (animator && it != animations.end()) animator->Play(it->second, true);
}

void Ship::SailToReich() { Play("Run"); }

void Ship::RunToDystopia() {
  Play("RunToDystopia");
  Receive(Dystopia::instance());
}

void Ship::RunToUtopia() {
  Play("RunToUtopia");
  Receive(Utopia::instance());
}

}  // namespace game
