/*
 * Plays the ship's animations and, for the two neighbours, also sends it off and adds people to
 * the target state. The emigrants are counted at departure; Update() then only moves and fades the
 * picture.
 */
#include "game/buildings/Ship.h"

#include <algorithm>

#include "game/state/Dystopia.h"
#include "game/state/Utopia.h"

namespace game {

namespace {
void Receive(AState* state) {
  if (!state || !state->society) return;
  // Adds 20 to 29 people.
  state->society->SetPopulation(state->society->Population() + engine::Runtime::Current().random.Range(20, 30));
}
}  // namespace

void Ship::Awake() { animator = gameObject().GetComponent<engine::SpriteAnimation>(); }

void Ship::Play(const std::string& animation) {
  // Recorded even when there is no animator or no such animation.
  lastAnimation = animation;
  auto it = animations.find(animation);
  if (animator && it != animations.end()) animator->Play(it->second, true);
}

void Ship::SailToReich() { Play("Run"); }

void Ship::RunToDystopia() {
  Play("RunToDystopia");
  SailOff(1);
  Receive(Dystopia::instance());
}

void Ship::RunToUtopia() {
  Play("RunToUtopia");
  SailOff(-1);
  Receive(Utopia::instance());
}

void Ship::SailOff(int direction) {
  sailing_ = direction;
  // Restarts the fade from full opacity.
  sailed_ = 0;
  // The pictures face east; westward the ship is mirrored.
  if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->flipX = direction < 0;
}

void Ship::Update() {
  auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
  // Once the picture is disabled at the end of the fade, this test ends the movement too.
  if (!sailing_ || !picture || !picture->enabled) return;
  const float step = static_cast<float>(engine::Runtime::Current().time.deltaTime);
  sailed_ += step;
  picture->offset.x += static_cast<float>(sailing_) * sailSpeed * step;
  // With a duration of 5 seconds, opacity is 0.6 after 2 seconds.
  picture->color.a = std::max(0.0f, 1 - sailed_ / sailDuration);
  if (sailed_ >= sailDuration) picture->enabled = false;
}

}  // namespace game
