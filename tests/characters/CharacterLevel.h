#pragma once
#include <functional>

#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/state/Reich.h"
#include "support/LevelFixture.h"

namespace testing_support {

// A level a few seconds in, with the registry's own schedule stopped so each
// test decides who is present.
struct CharacterLevel : LevelFixture {
  CharacterLevel() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
  game::Characters* registry = nullptr;
  game::OffersController* queue = nullptr;
  void SetUp() override {
    LoadLevel();
    Run(0.1);
    registry = game::Characters::Instance();
    registry->StopAllRoutines();
    queue = game::OffersController::Instance();
    queue->canShowOffer = false;  // the tests look at the queue, not the card
    Run(3);                       // the states have laid out their starting values
  }
  template <class T>
  T* Arrive(const char* type) {
    auto* character = static_cast<T*>(registry->CreateCharacter(type));
    Run(0.5);  // names and offers are built
    return character;
  }
  game::Reich& reich() { return *game::Reich::instance(); }
  bool Queued(int senderId, int reaction) {
    for (auto& o : queue->offers)
      if (o->senderId == senderId && o->reactionId == reaction) return true;
    return false;
  }
  // Steps frame by frame until the condition holds or the game seconds are up; whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    constexpr double frame = 1.0 / 30.0;
    for (double passed = 0; passed < seconds && !done(); passed += frame) runtime().Step(frame);
    return done();
  }
};

}  // namespace testing_support
