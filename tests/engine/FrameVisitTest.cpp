// A frame visits only the components that have something to do, yet every
// component must be started and updated exactly as a walk through the whole
// scene would do it, even when a component reshapes the scene halfway through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

using Log = std::vector<std::string>;

// Writes its starts and updates to a shared log and runs a script from inside them, so a case can
// reshape the scene in the middle of a pass. The order of the log is the visiting order under
// test.
struct Scripted : Component {
  Z_COMPONENT(Scripted)
 public:
  Scripted(std::string name, Log* log) : name(std::move(name)), log(log) {}
  std::string name;
  Log* log;
  std::function<void()> onStart, onUpdate;  // each runs once, on its first call
  void Start() override {
    log->push_back(name + ":start");
    Once(onStart);
  }
  void Update() override {
    log->push_back(name + ":update");
    Once(onUpdate);
  }

 private:
  static void Once(std::function<void()>& f) {
    if (!f) return;
    // The script is moved out before it runs because it may assign a new one to the same member.
    // Run in place, it would destroy its own closure while executing, and clearing the member
    // afterwards would wipe the new script.
    auto run = std::move(f);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    f = nullptr;
    run();
  }
};

// Started once and idle from then on, as most of a level is.
struct Idle : Component {
  Z_COMPONENT(Idle)
};

struct Case {
  const char* what;
  // Scripts objects A and B (in that order, see Play) and may add more.
  std::function<void(Scene&, Scripted& a, Scripted& b, Log&)> script;
  Log expected;  // three frames
};

// Idle objects give the walk something to pass over; Nothing makes A and B neighbours in the
// object list.
enum class Between { Idle, Nothing };

// Plays each case for three frames: an idle object, A, an idle one unless A and B
// stand side by side, B, and an idle one after them when there is one between.
void Play(const std::vector<Case>& cases, Between between) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the runtime, so it outlives the components that point at it.
    Log log;
    TestRuntime t;
    Scene& scene = t.Empty();
    scene.CreateObject("idle before").AddComponent<Idle>();
    auto* a = scene.CreateObject("A").AddComponent<Scripted>("A", &log);
    if (between == Between::Idle) scene.CreateObject("idle between").AddComponent<Idle>();
    auto* b = scene.CreateObject("B").AddComponent<Scripted>("B", &log);
    if (between == Between::Idle) scene.CreateObject("idle after").AddComponent<Idle>();
    c.script(scene, *a, *b, log);
    t.runtime.Run(3 * FixedStep::kTick);
    EXPECT_EQ(log, c.expected);
  }
}

// Each expected log reads as a start pass followed by an update pass for every frame, both in
// scene order. A component that is off, hidden or destroyed when its turn comes is passed over.
TEST(FrameVisit, StartsAndUpdatesAsAWalkThroughTheWholeSceneWouldWhateverAFrameChanges) {
  const std::vector<Case> cases = {
      {"nothing changes",
       [](Scene&, Scripted&, Scripted&, Log&) {},
       {"A:start", "B:start", "A:update", "B:update", "A:update", "B:update", "A:update", "B:update"}},
      {"an object made during Start waits for the next frame; the rest of this one goes on",
       [](Scene& scene, Scripted& a, Scripted&, Log& log) {
         // C stands behind B in the scene, yet the start pass under way leaves it out; it starts
         // and first updates in frame two.
         a.onStart = [&scene, &log] { scene.CreateObject("C").AddComponent<Scripted>("C", &log); };
       },
       {"A:start", "B:start", "A:update", "B:update", "C:start", "A:update", "B:update", "C:update", "A:update",
        "B:update", "C:update"}},
      {"a component added to a later object during Start starts in the same frame",
       [](Scene&, Scripted& a, Scripted& b, Log& log) {
         // D joins an object that the start pass has not reached yet, so unlike a new object it
         // gets its turn at once.
         a.onStart = [&b, &log] { b.gameObject().AddComponent<Scripted>("D", &log); };
       },
       {"A:start", "B:start", "D:start", "A:update", "B:update", "D:update", "A:update", "B:update", "D:update",
        "A:update", "B:update", "D:update"}},
      {"a component added to an earlier object during Update starts on the next frame",
       [](Scene&, Scripted& a, Scripted& b, Log& log) {
         // The start pass of frame one is over, so D starts in frame two. It then updates between
         // A and B, in its object's place and not in order of creation.
         b.onUpdate = [&a, &log] { a.gameObject().AddComponent<Scripted>("D", &log); };
       },
       {"A:start", "B:start", "A:update", "B:update", "D:start", "A:update", "D:update", "B:update", "A:update",
        "D:update", "B:update"}},
      {"a later object hidden during Update is skipped at once",
       [](Scene&, Scripted& a, Scripted& b, Log&) { a.onUpdate = [&b] { b.gameObject().SetActive(false); }; },
       {"A:start", "B:start", "A:update", "A:update", "A:update"}},
      {"a later object destroyed during Update is skipped at once",
       [](Scene& scene, Scripted& a, Scripted& b, Log&) {
         // Destruction counts for the walk immediately: B has started but never gets its first
         // update.
         a.onUpdate = [&scene, &b] { scene.Destroy(b.gameObject()); };
       },
       {"A:start", "B:start", "A:update", "A:update", "A:update"}},
      {"a component switched off and on again, the scene unchanged, misses only the frames it was off",
       [](Scene&, Scripted& a, Scripted& b, Log&) {
         // Frame one switches B off before its turn, and frame two switches it on again, also
         // before its turn, so B misses a single update.
         a.onUpdate = [&a, &b] {
           b.enabled = false;
           a.onUpdate = [&b] { b.enabled = true; };
         };
       },
       {"A:start", "B:start", "A:update", "A:update", "B:update", "A:update", "B:update"}},
      {"a component switched on before it ever started starts when it is on",
       [](Scene&, Scripted& a, Scripted& b, Log&) {
         b.enabled = false;
         // B is switched on in frame two's update pass, after that frame's start pass, so it does
         // not update there; frame three starts it first.
         a.onUpdate = [&a, &b] { a.onUpdate = [&b] { b.enabled = true; }; };
       },
       {"A:start", "A:update", "A:update", "B:start", "A:update", "B:update"}},
  };
  Play(cases, Between::Idle);
}

// A and B are neighbours here: once A leaves, B slides into its index, and a walk that simply
// stepped on would miss B.
TEST(FrameVisit, AnObjectLeavingForTheKeptSceneTakesNoTurnFromTheObjectsAfterIt) {
  const auto keep = [](Scripted& s) { Runtime::Current().DontDestroyOnLoad(s.gameObject()); };
  const std::vector<Case> cases = {
      {"the first object leaves as it starts; the next starts in the same frame, both update in it",
       [keep](Scene&, Scripted& a, Scripted&, Log&) { a.onStart = [keep, &a] { keep(a); }; },
       {"A:start", "B:start", "A:update", "B:update", "A:update", "B:update", "A:update", "B:update"}},
      {"a second component of the leaving object starts in the same frame",
       [keep](Scene&, Scripted& a, Scripted&, Log& log) {
         // A2 belongs to the leaving object and has not had its turn yet when A moves it, so its
         // start must not be lost with the move.
         a.gameObject().AddComponent<Scripted>("A2", &log);
         a.onStart = [keep, &a] { keep(a); };
       },
       {"A:start", "A2:start", "B:start", "A:update", "A2:update", "B:update", "A:update", "A2:update", "B:update",
        "A:update", "A2:update", "B:update"}},
      {"the first object leaves as it updates; the next still updates in the same frame",
       [keep](Scene&, Scripted& a, Scripted&, Log&) { a.onUpdate = [keep, &a] { keep(a); }; },
       {"A:start", "B:start", "A:update", "B:update", "A:update", "B:update", "A:update", "B:update"}},
      {"an object made just before the first one leaves still waits for the next frame",
       [keep](Scene& scene, Scripted& a, Scripted&, Log& log) {
         // One object arrives and one leaves, so the object count is unchanged and cannot tell the
         // walk where the old objects end. In frame two A updates before C starts, because the
         // kept scene runs its passes ahead of the level's.
         a.onStart = [keep, &scene, &a, &log] {
           scene.CreateObject("C").AddComponent<Scripted>("C", &log);
           keep(a);
         };
       },
       {"A:start", "B:start", "A:update", "B:update", "A:update", "C:start", "B:update", "C:update", "A:update",
        "B:update", "C:update"}},
      {"the second object sends the first away as it starts; the walk goes on after itself",
       [keep](Scene& scene, Scripted& a, Scripted& b, Log& log) {
         // When B sends A away, B's own index drops by one; D stands behind it to show that nobody
         // is skipped or visited twice.
         scene.CreateObject("D").AddComponent<Scripted>("D", &log);
         b.onStart = [keep, &a] { keep(a); };
       },
       {"A:start", "B:start", "D:start", "A:update", "B:update", "D:update", "A:update", "B:update", "D:update",
        "A:update", "B:update", "D:update"}},
  };
  Play(cases, Between::Nothing);
}

// A component class whose Component part does not come first.
struct Marked {
  virtual ~Marked() = default;
  int mark = 42;
};
// Marked is the first base, so the Component part sits at an offset and its address cannot simply
// be reused as a Marked pointer.
struct MarkedPiece : Marked, Component {
  Z_COMPONENT(MarkedPiece)
};
struct Piece : Component {
  Z_COMPONENT(Piece)
};
struct RoundPiece : Piece {
  Z_COMPONENT(RoundPiece)
};

TEST(FrameVisit, SearchesByTypeFindEveryKindOfTheTypeAndPointAtItsOwnPart) {
  TestRuntime t;
  Scene& scene = t.Empty();
  auto& o = scene.CreateObject("o");
  auto* marked = o.AddComponent<MarkedPiece>();
  auto* round = o.AddComponent<RoundPiece>();
  auto* plain = scene.CreateObject("p").AddComponent<Piece>();

  Marked* found = o.GetComponent<Marked>();
  ASSERT_EQ(found, static_cast<Marked*>(marked));
  // Reading the value catches a pointer to the wrong part of the object.
  EXPECT_EQ(found->mark, 42);
  EXPECT_EQ(o.GetComponent<Piece>(), round);  // a derived class answers for its base
  EXPECT_EQ(o.GetComponent<RoundPiece>(), round);
  // Object 1 is p, which holds a plain Piece.
  EXPECT_EQ(scene.objects()[1]->GetComponent<RoundPiece>(), nullptr);  // a base is not its derived class
  EXPECT_EQ(t.runtime.FindObjectsOfType<Piece>(), (std::vector<Piece*>{round, plain}));
  EXPECT_EQ(t.runtime.FindObjectsOfType<Marked>(), (std::vector<Marked*>{marked}));

  // A second runtime asks about the same classes and gets the same answers.
  TestRuntime second;
  auto& again = second.Empty().CreateObject("again");
  auto* piece = again.AddComponent<Piece>();
  auto* markedAgain = again.AddComponent<MarkedPiece>();
  // Here the derived class is asked for first, and that miss must not spoil the answer for its
  // base.
  EXPECT_EQ(again.GetComponent<RoundPiece>(), nullptr);
  EXPECT_EQ(again.GetComponent<Piece>(), piece);
  EXPECT_EQ(again.GetComponent<Marked>(), static_cast<Marked*>(markedAgain));
}

TEST(FrameVisit, SearchesByTypeFollowTheSceneAsObjectsAreHiddenShownAndDestroyed) {
  TestRuntime t;
  Scene& scene = t.Empty();
  auto* first = scene.CreateObject("first").AddComponent<Piece>();
  auto* second = scene.CreateObject("second").AddComponent<RoundPiece>();
  EXPECT_EQ(t.runtime.FindObjectsOfType<Piece>(), (std::vector<Piece*>{first, second}));
  EXPECT_EQ(t.runtime.FindObjectOfType<Marked>(), nullptr);  // another type read the same list meanwhile

  // No frame runs in this test, so hiding, showing and destroying must be visible to searches at
  // once.
  second->gameObject().SetActive(false);
  EXPECT_EQ(t.runtime.FindObjectsOfType<Piece>(), (std::vector<Piece*>{first}));
  EXPECT_EQ(t.runtime.FindObjectsOfType<Piece>(true), (std::vector<Piece*>{first, second}));

  scene.Destroy(first->gameObject());
  // A destroyed object is left out even when hidden ones are asked for.
  EXPECT_EQ(t.runtime.FindObjectsOfType<Piece>(true), (std::vector<Piece*>{second}));
  second->gameObject().SetActive(true);
  EXPECT_EQ(t.runtime.FindObjectOfType<Piece>(), second);
}

}  // namespace
