#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

struct Tile : Component {
  Z_COMPONENT(Tile)
};
struct RoundTile : Tile {
  Z_COMPONENT(RoundTile)
};
struct SquareTile : Tile {
  Z_COMPONENT(SquareTile)
};
struct Stone : Component {
  Z_COMPONENT(Stone)
};

// What a search for T must answer: every T of the level's scene and then of the
// kept one, object by object and component by component, the destroyed left out.
template <class T>
std::vector<T*> WalkedFor(Runtime& runtime, bool includeInactive) {
  std::vector<T*> found;
  for (Scene* scene : {&runtime.scene(), &runtime.persistentScene()})
    for (const auto& o : scene->objects()) {
      if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (const auto& c : o->components())
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
  return found;
}

// Several classes answer for one type; their components are made, added to older
// objects, hidden, shown, destroyed and kept across levels in a mixed order. After
// every change each search still reads as a walk through the scenes would.
TEST(SearchOrder, ASearchAnswersInSceneOrderWhicheverClassesAnswerForTheType) {
  TestRuntime t;
  Scene& scene = t.Empty();
  Random chance(2024);
  std::vector<uint64_t> made;  // by id: a destroyed object is gone at the frame's end
  const auto add = [&](GameObject& o) {
    switch (chance.Range(0, 4)) {
      case 0: o.AddComponent<Tile>(); break;
      case 1: o.AddComponent<RoundTile>(); break;
      case 2: o.AddComponent<SquareTile>(); break;
      default: o.AddComponent<Stone>(); break;
    }
  };
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    std::erase_if(made, [&](uint64_t id) { return !t.runtime.FindObject(id); });
    const int count = static_cast<int>(made.size());
    GameObject* some = made.empty() ? nullptr : t.runtime.FindObject(made[static_cast<size_t>(chance.Range(0, count))]);
    switch (made.empty() ? 0 : chance.Range(0, 7)) {
      case 0:
      case 1: {
        GameObject* parent = chance.OneIn(4) ? some : nullptr;
        if (parent && parent->IsDestroyed()) parent = nullptr;
        GameObject& o = scene.CreateObject("o" + std::to_string(step), parent);
        add(o);
        made.push_back(o.id());
        break;
      }
      case 2:
        if (!some->IsDestroyed()) add(*some);  // a component joins an object made long ago
        break;
      case 3: some->SetActive(!some->activeSelf()); break;
      case 4: scene.Destroy(*some); break;
      case 5:
        if (!some->IsDestroyed() && chance.OneIn(5)) t.runtime.DontDestroyOnLoad(*some);
        break;
      default: t.runtime.Step(FixedStep::kTick); break;  // the destroyed leave the lists
    }
    EXPECT_EQ(t.runtime.FindObjectsOfType<Tile>(), WalkedFor<Tile>(t.runtime, false));
    EXPECT_EQ(t.runtime.FindObjectsOfType<Tile>(true), WalkedFor<Tile>(t.runtime, true));
    EXPECT_EQ(t.runtime.FindObjectsOfType<RoundTile>(), WalkedFor<RoundTile>(t.runtime, false));
    EXPECT_EQ(t.runtime.FindObjectOfType<Stone>(true), [&]() -> Stone* {
      auto all = WalkedFor<Stone>(t.runtime, true);
      return all.empty() ? nullptr : all.front();
    }());
  }
  // The mixture was a real one: several classes of tiles alive and some hidden.
  EXPECT_GT(WalkedFor<Tile>(t.runtime, true).size(), WalkedFor<Tile>(t.runtime, false).size());
  EXPECT_GT(WalkedFor<RoundTile>(t.runtime, true).size(), 2u);
  EXPECT_GT(WalkedFor<SquareTile>(t.runtime, true).size(), 2u);
}

}  // namespace
