#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/buildings/House.h"
#include "game/characters/Character.h"
#include "game/core/Date.h"
#include "game/core/Extensions.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/state/Rolls.h"
#include "game/ui/LevelUI.h"
#include "support/TestRuntime.h"

namespace state_tests {

// A state with nothing of its own: the base rules alone.
class ProbeState : public game::AState {
  Z_COMPONENT(ProbeState)
 public:
  // Records as a start routine would make them.
  void MakeRecords(int population = 0, int rating = 50) {
    economy = std::make_unique<game::Economy>(this);
    society = std::make_unique<game::Society>(this, 0.05f, 3.5f);
    politics = std::make_unique<game::Politics>(this);
    politics->rulerRating = rating;
    society->population = population;
  }
};

// A character that remembers which of its offers it was asked to queue.
class ProbeCharacter : public game::Character {
  Z_COMPONENT(ProbeCharacter)
 public:
  explicit ProbeCharacter(int id) : Character(id, "probe") {}
  std::vector<int> queued;
  void StartOfferByNumber(int reactionId) override { queued.push_back(reactionId); }

 protected:
  engine::Routine StartCharacter() override { co_return; }  // keeps the name a test gives it
};

// Draws handed out in order; every call is written down as "Int(a,b)" or "Real(a,b)".
struct ScriptedRolls : game::Rolls {
  std::deque<double> values;
  std::vector<std::string> calls;
  explicit ScriptedRolls(const std::vector<double>& v) : values(v.begin(), v.end()) {}
  double Next() {
    if (values.empty()) {
      ADD_FAILURE() << "more draws than scripted";
      return 0;
    }
    const double v = values.front();
    values.pop_front();
    return v;
  }
  int Int(int a, int b) override {
    calls.push_back("Int(" + std::to_string(a) + "," + std::to_string(b) + ")");
    return static_cast<int>(Next());
  }
  float Real(float a, float b) override {
    calls.push_back("Real(" + game::Extensions::ToText(a) + "," + game::Extensions::ToText(b) + ")");
    return static_cast<float>(Next());
  }
};

// A bare scene with the string tables, a clock and the information board.
struct StateScene : ::testing::Test {
  explicit StateScene(uint64_t seed = 5) : t(seed, {{"Language", 10}}) {
    scene = &t.Empty();
    scene->CreateObject("Localization").AddComponent<game::Localization>();
    date = scene->CreateObject("Date").AddComponent<game::Date>();
    ui = scene->CreateObject("Canvas").AddComponent<game::LevelUI>();
    Run(0.1);
  }

  template <class T, class... Args>
  T* Make(const std::string& name, Args&&... args) {
    return scene->CreateObject(name).AddComponent<T>(std::forward<Args>(args)...);
  }
  ProbeState* Probe(int population = 0, int rating = 50) {
    auto* state = Make<ProbeState>("Probe");
    state->MakeRecords(population, rating);
    return state;
  }
  // A house standing for `state` without a map under it.
  game::House* HouseFor(game::AState* state, int capacity, int tenants = 0) {
    auto* house = Make<game::House>("House");
    house->capacity = capacity;
    house->tenants = tenants;
    house->state = state;
    state->houses.push_back(house);
    if (state->society) state->society->maxPeopleAvailable += capacity;
    return house;
  }
  void Run(double seconds, double frame = 0.05) { t.runtime.Run(seconds, frame); }
  std::string Board() const { return ui->informationBoardText.text; }

  testing_support::TestRuntime t;
  engine::Scene* scene = nullptr;
  game::Date* date = nullptr;
  game::LevelUI* ui = nullptr;
};

}  // namespace state_tests
