/*
 * Checks when the tutorial opens by itself, how its pages turn and close, and that its texts exist
 * in English and Russian. The tests boot a level, let game time pass, call the tutorial directly,
 * and then read its fields, the time scale and the last sound. The static flag for a player at the
 * keys is shared by every test here, and building a runtime clears it, so it has to be raised
 * after the runtime exists and before the level starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "game/audio/LevelAudio.h"
#include "game/persistence/Localization.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/Tutorial.h"
#include "l10n/KeyTables.h"
#include "support/LevelFixture.h"

using game::Tutorial;

namespace {

// A level with a player at the keys, over the given preferences, booted through
// the loading screen as the program's first level is.
struct Lessons : testing_support::LevelFixture {
  explicit Lessons(engine::PrefMap prefs = {{"Language", 10}, {"GenderSession", 1}}) : LevelFixture(std::move(prefs)) {
    // Set in the body because the base fixture is built first, and a new runtime would clear a
    // flag raised earlier.
    Tutorial::isPlayerAtTheKeys = true;
  }
  Tutorial* tutorial() { return runtime().FindObjectOfType<Tutorial>(); }
  double timeScale() { return runtime().time.timeScale; }
  // Needs at least one sound to have been played, since back() on an empty list is undefined.
  const std::string& lastSound() { return t.platform.audio.sounds.back(); }
  game::LevelAudio& audio() { return *runtime().FindObjectOfType<game::LevelAudio>(); }
  // Into the level, to the first second and past it.
  void Start() {
    LoadLevel();
    Run(0.9);
    // A fatal assertion in a helper leaves only the helper, so the test that called Start still
    // goes on.
    ASSERT_FALSE(tutorial()->tutorial.shown) << "before the first second";
    Run(0.2);
  }
};

// With a player at the keys, only both marks together, each stored as 1, keep the lessons away; a
// Tarvane of 2 does not count.
TEST(TutorialRule, TheLessonsComeUntilTheyWereSeenAndTarvaneWasReached) {
  struct Case {
    const char* what;
    bool atTheKeys;
    engine::PrefMap prefs;
    bool shows;
  } cases[] = {
      {"a first game", true, {}, true},
      {"seen, Tarvane not reached", true, {{"IsTutorialShowed", 1}}, true},
      {"Tarvane reached, never seen", true, {{"Tarvane", 1}}, true},
      // Read on the program's first level, before the registry of endings has read the store.
      {"seen and Tarvane reached", true, {{"IsTutorialShowed", 1}, {"Tarvane", 1}}, false},
      {"seen, Tarvane stored with a value that reads locked", true, {{"IsTutorialShowed", 1}, {"Tarvane", 2}}, true},
      {"a headless reign or a test", false, {}, false},
  };
  for (auto& c : cases) {
    engine::PrefMap prefs = c.prefs;
    // insert keeps keys that are already present, so a case could set its own language or session
    // and win over these defaults.
    prefs.insert({{"Language", 10}, {"GenderSession", 1}});
    testing_support::TestRuntime t(11, prefs);
    game::RegisterGame(t.runtime);
    Tutorial::isPlayerAtTheKeys = c.atTheKeys;
    t.runtime.LoadSceneNow(game::SceneLoader::LOADING);
    while (t.runtime.scene().name() != game::SceneLoader::LEVEL) t.runtime.Step(1.0 / 30.0);
    // Time counts from the level's arrival: 0.9 s is still too early, and the 0.2 s below brings
    // it to 1.1 s, past the first second.
    t.runtime.Run(0.9);
    auto* tutorial = t.runtime.FindObjectOfType<Tutorial>();
    ASSERT_FALSE(tutorial->tutorial.shown) << c.what << ", before the first second";
    t.runtime.Run(0.2);
    EXPECT_EQ(tutorial->tutorial.shown, c.shows) << c.what;
    EXPECT_EQ(t.runtime.time.timeScale, c.shows ? 0 : 1) << c.what;
    // Showing the lessons stores the mark, and a mark already stored stays. Only the headless
    // case, with neither, ends at 0.
    const int seen = c.shows || c.prefs.count(Tutorial::shownKey) ? 1 : 0;
    EXPECT_EQ(t.runtime.prefs.GetInt(Tutorial::shownKey), seen) << c.what;
    EXPECT_EQ(game::LevelUI::TopScreen() == game::Screen::Tutorial, c.shows) << c.what;
  }
}

TEST_F(Lessons, SixNextsTurnTheFivePagesAndTheLastResumesTheReignWithAClick) {
  Start();
  ASSERT_TRUE(tutorial()->tutorial.shown);
  EXPECT_EQ(tutorial()->tutorialText.text, game::Localization::GetLocalized("tutorial_0"));
  for (int page = 1; page <= 5; ++page) {
    tutorial()->ShowNextTutorialUI();
    EXPECT_EQ(tutorial()->tutorialPage, page);
    EXPECT_EQ(tutorial()->tutorialText.text, game::Localization::GetLocalized("tutorial_" + std::to_string(page)));
    EXPECT_TRUE(tutorial()->tutorial.shown) << page;
    EXPECT_EQ(timeScale(), 0) << "the clock waits on page " << page;
    // A second passes on each page with the clock stopped, so a page that turned by itself would
    // fail the next check.
    Run(1);
  }
  // Five presses led from page 0 to page 5; this sixth one closes the lessons and puts the page
  // back to 0.
  tutorial()->ShowNextTutorialUI();
  EXPECT_FALSE(tutorial()->tutorial.shown);
  EXPECT_EQ(tutorial()->tutorialPage, 0);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(lastSound(), audio().clickSound);
}

TEST_F(Lessons, SkippingOrEscapeClosesOnAnyPageAndTheClockRunsAtExactlyOne) {
  Start();
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Esc ignores its
    // argument and goes through the game's general key handling.
    void (*close)(Tutorial&);
  } cases[] = {
      {"skip", [](Tutorial& t) { t.SkipTutorial(); }},
      {"Esc", [](Tutorial&) { game::PressEscape(); }},
  };
  for (auto& c : cases) {
    tutorial()->StartTutorial();
    tutorial()->ShowNextTutorialUI();
    // Two presses leave page 2 open, so the later check for page 0 proves that closing resets it.
    tutorial()->ShowNextTutorialUI();
    // Closing must set the scale to 1, not bring back an earlier value; a leftover 0.5 would show
    // the difference.
    runtime().time.timeScale = 0.5;  // whatever held the clock before
    c.close(*tutorial());
    EXPECT_FALSE(tutorial()->tutorial.shown) << c.what;
    EXPECT_EQ(timeScale(), 1) << c.what;
    EXPECT_EQ(tutorial()->tutorialPage, 0) << c.what;
    EXPECT_EQ(lastSound(), audio().clickDeclineSound) << c.what;
    EXPECT_NE(game::LevelUI::TopScreen(), game::Screen::Tutorial) << c.what;
  }
  // Opened again, the lessons start from their first page.
  tutorial()->StartTutorial();
  EXPECT_EQ(tutorial()->tutorialText.text, game::Localization::GetLocalized("tutorial_0"));
}

TEST(TutorialRule, ANewRuntimeHasNoPlayerAtTheKeysUntilTheWindowSaysSo) {
  { testing_support::TestRuntime first; }
  // The flag is static and outlives the first runtime, so it is raised here to show that building
  // the next one clears it.
  Tutorial::isPlayerAtTheKeys = true;
  testing_support::TestRuntime next;
  EXPECT_FALSE(Tutorial::isPlayerAtTheKeys);
}

TEST(TutorialKeys, EveryPageAndButtonExistsInBothLanguages) {
  std::set<std::string> keys = {"ui_tutorial_title", "ui_tutorial_page", "ui_tutorial_next", "ui_tutorial_done",
                                "ui_tutorial_skip"};
  // lastPage is itself a page, hence the inclusive bound.
  for (int page = 0; page <= Tutorial::lastPage; ++page) keys.insert("tutorial_" + std::to_string(page));
  testing_support::ExpectInBoth(keys, "tutorial");
  const auto english = testing_support::Table("English"), russian = testing_support::Table("Russian");
  for (const auto& key : keys) {
    // Without this skip, at() below would throw on a missing key and end the test before the other
    // keys are compared.
    if (!english.count(key) || !russian.count(key)) continue;  // reported above
    // Equal texts count as untranslated, so a wording that is rightly the same in both languages
    // would fail too.
    EXPECT_NE(english.at(key), russian.at(key)) << key << " untranslated";
  }
}

}  // namespace
