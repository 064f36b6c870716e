#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Display.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

// The pictures an animation shows over ten frames of an eighth of a second, in a
// runtime whose scenes are drawn or not.
std::vector<std::string> Shown(bool drawn, bool loop) {
  TestRuntime t;
  t.runtime.drawn = drawn;
  auto& o = t.Empty().CreateObject("blast");
  auto* picture = o.AddComponent<SpriteRenderer>();
  picture->sprite = "as placed";
  auto* animation = o.AddComponent<SpriteAnimation>();
  animation->frames = {"a", "b", "c"};
  animation->framesPerSecond = 4;
  animation->loop = loop;
  std::vector<std::string> shown{picture->sprite};
  for (int frame = 0; frame < 10; ++frame) {
    t.runtime.Step(0.125);
    if (shown.back() != picture->sprite) shown.push_back(picture->sprite);
  }
  return shown;
}

TEST(SpriteAnimation, TurnsItsFramesOnlyWhereTheSceneIsDrawn) {
  struct Case {
    bool drawn;
    bool loop;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      // Half a picture a frame: each shows for two frames, the first for one.
      {true, true, {"as placed", "a", "b", "c", "a", "b", "c"}},
      {true, false, {"as placed", "a", "b", "c"}},
      {false, true, {"as placed"}},
      {false, false, {"as placed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawn ? "drawn" : "not drawn") + (c.loop ? ", looped" : ", once"));
    EXPECT_EQ(Shown(c.drawn, c.loop), c.shown);
  }
}

// Play still puts up the first frame at once: a picture set by the rules' call is
// right in a screenshot or a window, whatever the frames did before.
TEST(SpriteAnimation, PlayShowsItsFirstFrameDrawnOrNot) {
  for (const bool drawn : {true, false}) {
    TestRuntime t;
    t.runtime.drawn = drawn;
    auto& o = t.Empty().CreateObject("ship");
    auto* picture = o.AddComponent<SpriteRenderer>();
    auto* animation = o.AddComponent<SpriteAnimation>();
    t.runtime.Run(1);
    animation->Play({"sail", "sail 2"});
    EXPECT_EQ(picture->sprite, "sail") << drawn;
  }
}

}  // namespace
