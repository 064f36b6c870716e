/*
 * Checks how finished reigns are presented, in the menu's gallery and on the screen that ends a
 * game. The gallery test builds a bare menu scene from stored preferences and lets time pass until
 * the elements appear. The end screen test loads a whole level, raises one sign of defeat or
 * victory after another and calls Show again after each, because the line is read from the state
 * at that moment.
 */
#include <gtest/gtest.h>

#include "game/core/EndingsHolder.h"
#include "game/persistence/Localization.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/EndingsMenuUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"
#include "support/LevelFixture.h"

namespace {

using game::EndingType;

// The gallery waits for the registry, then shows all five, in order, locked or illustrated.
TEST(EndingsGallery, ShowsEveryEndingLockedOrIllustrated) {
  // A stored 1 unlocks an ending. Genocide holds 2 and must stay locked, just like the endings
  // with no entry at all.
  testing_support::TestRuntime t(7, {{"Language", 10}, {"Tarvane", 1}, {"NuclearBlackmail", 1}, {"Genocide", 2}});
  auto& scene = t.Empty("menu");
  scene.CreateObject("Localization").AddComponent<game::Localization>();
  scene.CreateObject("Endings").AddComponent<game::EndingsHolder>();
  auto* gallery = scene.CreateObject("Gallery").AddComponent<game::EndingsMenuUI>();
  // The gallery is still empty after one second and filled after two, so the two runs have to stay
  // separate.
  t.runtime.Run(1.0, 1.0 / 30);
  EXPECT_TRUE(gallery->endingsParent.empty()) << "the registry is still filling";
  t.runtime.Run(1.0, 1.0 / 30);
  const struct {
    EndingType type;
    const char* image;
  } expected[] = {{EndingType::PoorEconomy, "ending_locked"},
                  {EndingType::Tarvane, "ending_Tarvane"},
                  {EndingType::Genocide, "ending_locked"},
                  {EndingType::Democrat, "ending_locked"},
                  {EndingType::NuclearBlackmail, "ending_NuclearBlackmail"}};
  // Stops the test on a wrong count, since the loop below indexes the gallery by the size of the
  // expected table.
  ASSERT_EQ(gallery->endingsParent.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& element = gallery->endingsParent[i];
    EXPECT_EQ(element.endingType, expected[i].type);
    EXPECT_EQ(element.index, static_cast<int>(expected[i].type));
    EXPECT_EQ(element.image, expected[i].image);
    EXPECT_EQ(element.titleText.text,
              game::Localization::GetLocalized("ending_" + game::ToString(expected[i].type) + "_name"));
  }
}

// The end screen says in one line how the reign ended.
struct EndScreen : testing_support::LevelFixture {
  EndScreen() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {
    LoadLevel();
    Run(2);
  }
};

// The test hides nothing between steps, so it also fixes which sign wins: the nuclear war over the
// end message, and an unlocked ending over both.
TEST_F(EndScreen, TheEndScreenSaysHowTheReignEnded) {
  auto* finish = game::FinishMenu::instance();
  auto* ui = game::LevelUI::instance();
  finish->Show(3);
  EXPECT_EQ(finish->reignEnd.text, "") << "nothing tells yet";
  ui->endMessage.Show();
  finish->Show(3);
  EXPECT_EQ(finish->reignEnd.text, game::Localization::GetLocalized("ui_reignEnded_poisoned"));
  ui->nuclearWarScreen.Show();
  finish->Show(3);
  EXPECT_EQ(finish->reignEnd.text, game::Localization::GetLocalized("ui_reignEnded_neighboursWar"));
  game::EndingsLevelUI::instance()->UnlockEnding(EndingType::Democrat);
  finish->Show(3);
  EXPECT_EQ(finish->reignEnd.text, game::Localization::GetLocalized("ui_reignEnded_ending") + " " +
                                       game::Localization::GetLocalized("ending_Democrat_name"));
  // The day count passed to Show stands between two localized words, so 3 gives the time label, 3
  // and the word for days.
  EXPECT_EQ(finish->presidencyTime.text, game::Localization::GetLocalized("ui_presidencyTime") + " 3 " +
                                             game::Localization::GetLocalized("ui_days"));
}

}  // namespace
