#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/Settings.h"
#include "game/menu/MainScene.h"
#include "game/persistence/Localization.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LoadingMenu.h"
#include "game/ui/PauseMenu.h"
#include "menu/MenuFixture.h"

namespace {

using game::LoadingMenu;
using game::SceneLoader;
using menu_tests::MenuFixture;

using Path = std::vector<std::string>;

TEST_F(MenuFixture, TheProgramOpensOnTheLoadingScreenWhoseQueueBringsUpTheMenu) {
  game::AppStratup::Launch();
  ASSERT_EQ(Scene(), SceneLoader::LOADING);
  Step();
  auto* screen = LoadingMenu::Instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->layer.shown);
  EXPECT_EQ(screen->progressText.text, "Main menu loading...");
  const double start = runtime().time.unscaledTime;
  EXPECT_EQ(PathTo(SceneLoader::MENU), (Path{SceneLoader::LOADING, SceneLoader::MENU}));
  // The bar fills at half a bar a second, then waits 0.15 s more.
  EXPECT_GE(runtime().time.unscaledTime - start, 2.0 + 0.15 - 2 * kFrame);
  EXPECT_NE(game::MainScene::Find(), nullptr);
}

// A headless reign opens the loading screen with no start-up queue: it goes straight to the level.
TEST_F(MenuFixture, ARunThatNeverAskedForTheMenuGoesStraightToTheLevel) {
  runtime().LoadSceneNow(SceneLoader::LOADING);
  EXPECT_EQ(PathTo(SceneLoader::LEVEL), (Path{SceneLoader::LOADING, SceneLoader::LEVEL}));
  EXPECT_EQ(runtime().FindObjectOfType<game::AppStratup>(), nullptr);
  EXPECT_EQ(game::MainScene::Find(), nullptr);
}

TEST_F(MenuFixture, EveryWayBetweenMenuAndLevelGoesAsItShould) {
  OpenMenu();
  game::MainScene::Find()->ClickPlay();
  EXPECT_EQ(PathTo(SceneLoader::LEVEL), (Path{SceneLoader::MENU, SceneLoader::LOADING, SceneLoader::LEVEL}));
  Advance(1);

  // From the pause, by the loading screen, and the menu is not left frozen.
  auto* pause = game::PauseMenu::instance();
  pause->SwitchPause();
  pause->ClickMenu();
  EXPECT_EQ(PathTo(SceneLoader::MENU), (Path{SceneLoader::LEVEL, SceneLoader::LOADING, SceneLoader::MENU}));
  EXPECT_EQ(runtime().time.timeScale, 1);

  // From the end of a reign, straight to the menu.
  game::MainScene::Find()->ClickPlay();
  ASSERT_TRUE(RunUntil([&] { return Scene() == SceneLoader::LEVEL; }));
  Advance(1);
  auto* finish = game::FinishMenu::instance();
  finish->Show(12);
  runtime().time.timeScale = 0;
  finish->OpenMainMenu();
  EXPECT_EQ(PathTo(SceneLoader::MENU), (Path{SceneLoader::LEVEL, SceneLoader::MENU}));
  EXPECT_EQ(runtime().time.timeScale, 1);
}

// A queue step of the test's own, which says when it ran.
struct TimedStep : game::ILoadingOperation {
  explicit TimedStep(std::vector<double>& starts, std::vector<double>& ends) : starts(starts), ends(ends) {}
  std::string Description() const override {
    starts.push_back(engine::Runtime::Current().time.unscaledTime);
    return "step";
  }
  engine::Routine Load(std::function<void(float)> onProgress) override {
    co_await engine::WaitForSecondsRealtime{0.3};
    onProgress(1);
    ends.push_back(engine::Runtime::Current().time.unscaledTime);
  }
  std::vector<double>& starts;
  std::vector<double>& ends;
};

struct Bar : MenuFixture {
  // A loading screen of a test's own, with two steps of its queue to run.
  LoadingMenu* Screen(double targetProgress) {
    t.Empty("bare");
    SceneLoader::Instance()->sceneToLoadName.clear();
    auto* screen = runtime().scene().CreateObject("Loading").AddComponent<LoadingMenu>();
    screen->targetProgress = targetProgress;
    std::vector<std::unique_ptr<game::ILoadingOperation>> queue;
    for (int i = 0; i < 2; ++i) queue.push_back(std::make_unique<TimedStep>(starts, ends));
    screen->Load(std::move(queue));
    return screen;
  }
  std::vector<double> starts, ends;
};

TEST_F(Bar, WithNothingToFillEachStepEndsAMomentAfterItsLoad) {
  auto* screen = Screen(0);
  ASSERT_TRUE(RunUntil([&] { return !screen->layer.shown; }, 5));
  ASSERT_EQ(ends.size(), 2u);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(screen->slider, 0);
  const double wait = starts[1] - ends[0];
  EXPECT_GE(wait, 0.15 - 1e-9);
  // The queue looks in on its step and on the bar once a frame each.
  EXPECT_LE(wait, 0.15 + 3 * kFrame + 1e-9);
}

// Neither a stopped clock nor a designer's target past full holds the loading screen for good.
TEST_F(Bar, FillsOnTheRealClockUpToFullWhateverTheTarget) {
  struct Case {
    double timeScale, target;
    float filled;
  };
  for (const Case c : {Case{1, 0.6, 0.6f}, Case{0, 1, 1.0f}, Case{1, 1.7, 1.0f}, Case{0, 40, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", target " << c.target);
    starts.clear();
    ends.clear();
    auto* screen = Screen(c.target);
    runtime().time.timeScale = c.timeScale;
    ASSERT_TRUE(RunUntil([&] { return !screen->layer.shown; }, 10)) << "the loading screen hangs";
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_GE(screen->slider, c.filled - 1e-6f);
    EXPECT_LE(screen->slider, 1.0f);
    // Each step waited for the bar: half a bar a second from empty.
    EXPECT_GE(starts[1] - ends[0], c.filled / 0.5 - 0.3 - 2 * kFrame);
    runtime().time.timeScale = 1;
  }
}

TEST_F(MenuFixture, ATipIsOneOfTheSevenOnceTheTablesAreRead) {
  t.Empty();
  EXPECT_EQ(LoadingMenu::GetRandomTip(), "");
  runtime().scene().CreateObject("Localization").AddComponent<game::Localization>();
  std::set<std::string> tips;
  for (int i = 0; i < LoadingMenu::tipsCount; ++i)
    tips.insert(game::Localization::GetLocalized("ui_loading_tips_" + std::to_string(i)));
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string tip = LoadingMenu::GetRandomTip();
    EXPECT_EQ(tips.count(tip), 1u) << tip;
    seen.insert(tip);
  }
  EXPECT_EQ(seen, tips);
  EXPECT_EQ(tips.count(game::Localization::missingString), 0u);
}

}  // namespace
