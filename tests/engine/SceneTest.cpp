/*
 * Drives the scene runtime by hand through small components: the order of their callbacks, when
 * destruction takes effect, how a singleton finds or makes its instance, what outlives a level
 * load and when a Ref turns null. A test builds its own TestRuntime and fills a scene, and game
 * time moves only through Step and Run. Since Destroy takes effect in stages, what holds right
 * after the call can differ from what holds one step later.
 */
#include <gtest/gtest.h>

#include "engine/AutoCleanupSingleton.h"
#include "engine/DDOL.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

// Writes a word per callback through a pointer it neither owns nor checks, so the log must be
// declared before the TestRuntime: locals die in reverse order.
struct Lifecycle : Component {
  Z_COMPONENT(Lifecycle)
 public:
  std::vector<std::string>* log = nullptr;
  explicit Lifecycle(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("awake"); }
  void Start() override { log->push_back("start"); }
  void Update() override { log->push_back("update"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

class Clock : public AutoCleanupSingleton<Clock> {
  Z_COMPONENT(Clock)
};

TEST(Scene, LifecycleRunsAwakeStartUpdateDestroyInOrder) {
  std::vector<std::string> log;
  TestRuntime t;
  auto& o = t.Empty().CreateObject("o");
  o.AddComponent<Lifecycle>(&log);
  // Awake runs inside AddComponent on an active object, while Start waits for the first step.
  EXPECT_EQ(log, (std::vector<std::string>{"awake"}));
  t.runtime.Step(0.1);
  t.runtime.Step(0.1);
  t.runtime.scene().Destroy(o);
  EXPECT_EQ(log.back(), "update");  // deferred to the end of the frame
  t.runtime.Step(0.1);
  // The first step gave "start" and "update", the second "update" alone. The step that carries out
  // the destruction adds no third "update".
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "start", "update", "update", "destroy"}));
  EXPECT_EQ(t.runtime.FindObjectOfType<Lifecycle>(), nullptr);
}

TEST(Scene, InactiveObjectsWakeWhenActivatedAndAreNotFound) {
  std::vector<std::string> log;  // outlives the runtime, which destroys the object last
  TestRuntime t;
  auto& o = t.Empty().CreateObject("o", nullptr, false);
  o.AddComponent<Lifecycle>(&log);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(t.runtime.FindObjectOfType<Lifecycle>(), nullptr);
  EXPECT_NE(t.runtime.FindObjectOfType<Lifecycle>(true), nullptr);
  o.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"awake"}));
}

TEST(Scene, DelayedDestructionWaitsGameTime) {
  TestRuntime t;
  auto& o = t.Empty().CreateObject("o");
  auto& child = t.runtime.scene().CreateObject("child", &o);
  t.runtime.scene().Destroy(o, 0.5);
  t.runtime.Run(0.4, 0.1);
  EXPECT_FALSE(o.IsDestroyed());
  // The id is copied while the child still exists, because the reference dangles once the parent
  // has taken the child with it at 0.4 + 0.1 = 0.5 seconds.
  const auto childId = child.id();
  t.runtime.Run(0.1, 0.1);
  EXPECT_EQ(t.runtime.FindObject(childId), nullptr);
}

TEST(Singleton, InstanceFindsTheSceneObjectOrCreatesOneNamedAfterTheClass) {
  TestRuntime t;
  auto& scene = t.Empty();
  Clock* created = Clock::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().name, "Instance of Clock");
  EXPECT_EQ(Clock::Instance(), created);

  // A new scene with its own clock: the stale cache is dropped and the new one found.
  t.runtime.RegisterScene("with-clock", [](Scene& s) { s.CreateObject("Day clock").AddComponent<Clock>(); });
  t.runtime.LoadSceneNow("with-clock");
  EXPECT_EQ(Clock::Instance()->gameObject().name, "Day clock");
  (void)scene;
}

TEST(Singleton, ASecondCopyRemovesItselfAndDestructionClearsTheCache) {
  TestRuntime t;
  auto& scene = t.Empty();
  Clock* first = scene.CreateObject("a").AddComponent<Clock>();
  EXPECT_EQ(Clock::Instance(), first);
  auto& second = scene.CreateObject("b");
  second.AddComponent<Clock>();
  // The later copy marks its own object destroyed during AddComponent, so no step is needed to see
  // it.
  EXPECT_TRUE(second.IsDestroyed());
  scene.Destroy(first->gameObject());
  t.runtime.Step(0.1);
  // Cached only looks, where Instance would make a new Clock and hide a stale pointer.
  EXPECT_EQ(Clock::Cached(), nullptr);
  EXPECT_EQ(Clock::Instance()->gameObject().name, "Instance of Clock");
}

TEST(Singleton, EachRuntimeFindsItsOwnInstance) {
  TestRuntime outer;
  outer.Empty();
  Clock* outerClock = Clock::Instance();
  {
    TestRuntime inner;  // a second program in the same process, as tests make them
    inner.Empty();
    Clock* innerClock = Clock::Instance();
    ASSERT_NE(innerClock, nullptr);
    EXPECT_EQ(&innerClock->gameObject().scene().runtime(), &inner.runtime);
    EXPECT_EQ(Clock::Cached(), innerClock);
  }
  // The inner runtime is gone with its Clock, so Instance must find the outer one again rather
  // than answer from the cache or create another.
  EXPECT_EQ(Clock::Instance(), outerClock);
}

TEST(Ddol, ASecondLevelLoadLeavesExactlyTheOlderOne) {
  TestRuntime t;
  t.runtime.RegisterScene("level", [](Scene& s) { s.CreateObject("keeper").AddComponent<DDOL>(); });
  t.runtime.LoadSceneNow("level");
  t.runtime.Step(0.1);
  auto first = t.runtime.FindObjectsOfType<DDOL>();
  ASSERT_EQ(first.size(), 1u);
  // Ids tell the two keepers apart: a count of one would also hold if the newer had won.
  const auto firstId = first[0]->gameObject().id();
  t.runtime.LoadSceneNow("level");
  t.runtime.Step(0.1);
  t.runtime.Step(0.1);
  auto now = t.runtime.FindObjectsOfType<DDOL>();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0]->gameObject().id(), firstId);
}

TEST(Ref, AnswersNullOnceTheObjectIsGone) {
  std::vector<std::string> log;
  TestRuntime t;
  auto& o = t.Empty().CreateObject("o");
  Ref<Lifecycle> ref(o.AddComponent<Lifecycle>(&log));
  EXPECT_TRUE(ref);
  t.runtime.scene().Destroy(o);
  // The Ref turns false at the call to Destroy, a step before the object is removed.
  EXPECT_FALSE(ref);
  t.runtime.Step(0.1);
  EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
