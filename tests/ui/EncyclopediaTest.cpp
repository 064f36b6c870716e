/*
 * Exercises two reference screens inside a running level: the encyclopedia, which is created on
 * opening and destroyed after closing, and the world panel, which stays in the level and is shown
 * or hidden. Both turn pages by string keys, and the text on screen is compared with the
 * localization entry or state description behind that key. Opening, closing and Esc are checked
 * against the screen LevelUI reports on top. A last test without a level checks that the keys the
 * screens build exist in both language tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterLevel.h"
#include "game/characters/Mamontov.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/Utopia.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/WorldInfo.h"
#include "game/ui/Zentraviapedia.h"
#include "l10n/KeyTables.h"

using game::Localization;
using game::WorldInfo;
using game::Zentraviapedia;

namespace {

using Encyclopedia = testing_support::CharacterLevel;

// Keeps the order of the tabs, so the comparisons below also fail when the right tabs stand in the
// wrong places.
std::vector<std::string> Keys(const game::NavigationBar& bar) {
  std::vector<std::string> keys;
  for (const auto& tab : bar.buttons) keys.push_back(tab.key);
  return keys;
}

TEST_F(Encyclopedia, ItOpensAtTheBackstoryAndEveryTabTurnsToItsChapter) {
  Zentraviapedia* book = Zentraviapedia::Open();
  EXPECT_EQ(Zentraviapedia::Find(), book);
  EXPECT_EQ(book->chapter, "backstory");
  EXPECT_EQ(book->title.text, "Zentraviapedia: Backstory");
  EXPECT_EQ(Keys(book->navigationBar),
            std::vector<std::string>(Zentraviapedia::chapters.begin(), Zentraviapedia::chapters.end()));
  // For the key crime the tab shows the text of zentraviapedia_title_crime, and clicking it fills
  // the page from zentraviapedia_chapter_crime.
  for (const auto& tab : book->navigationBar.buttons) {
    const std::string name = Localization::GetLocalized("zentraviapedia_title_" + tab.key);
    EXPECT_EQ(tab.title.text, name);
    // The loop holds the tab by const reference, so the click goes to a temporary made from it.
    // The checks that follow show that it still turns the open book.
    game::NavigationButtonTab(tab).ClickTabButton();
    EXPECT_EQ(book->chapter, tab.key);
    EXPECT_EQ(book->title.text, "Zentraviapedia: " + name);
    EXPECT_EQ(book->content.text, Localization::GetLocalized("zentraviapedia_chapter_" + tab.key));
  }
  // A chapter the book does not have leaves the page as it was.
  book->SwitchTab("astrology");
  // Crime is the chapter the loop clicked last. This expectation therefore depends on crime
  // closing the chapter list and must change if another chapter is added after it.
  EXPECT_EQ(book->chapter, "crime");
}

TEST_F(Encyclopedia, ClosedAndOpenedAgainItStartsOverAtTheBackstory) {
  Zentraviapedia* book = Zentraviapedia::Open();
  // Leaves the first book on another chapter, so that finding the backstory later proves a fresh
  // start.
  book->SwitchTab("crime");
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Encyclopedia);
  book->ClickClose();
  EXPECT_EQ(Zentraviapedia::Find(), nullptr);  // off the screen at once
  // Counted after the first click, so that an equal count later means the second click played
  // nothing.
  const size_t sounds = t.platform.audio.sounds.size();
  book->ClickClose();  // a second click in the same frame
  EXPECT_EQ(t.platform.audio.sounds.size(), sounds);
  // Find stops returning the book at once, but the object itself is looked for only after the
  // level has run a little.
  Run(0.1);
  EXPECT_TRUE(runtime().FindObjectsOfType<Zentraviapedia>().empty());
  EXPECT_EQ(Zentraviapedia::Open()->chapter, "backstory");
  // Opened while open, the one book turns to the chapter asked for.
  Zentraviapedia::Open("taxes");
  // Gives any surplus book time to go before the books are counted. The count must be one, since
  // the second Open has to reuse the book already there.
  Run(0.1);
  ASSERT_EQ(runtime().FindObjectsOfType<Zentraviapedia>().size(), 1u);
  EXPECT_EQ(Zentraviapedia::Find()->chapter, "taxes");
}

TEST_F(Encyclopedia, OverThePauseMenuEscClosesTheBookAndLeavesTheGamePaused) {
  game::PauseMenu::instance()->SwitchPause();
  game::LevelUI::instance()->ShowZentraviapedia();
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Encyclopedia);
  game::PressEscape();
  EXPECT_EQ(Zentraviapedia::Find(), nullptr);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Pause);
  // A time scale of zero means the game still stands still: one Esc takes away the book and not
  // the pause beneath it.
  EXPECT_EQ(runtime().time.timeScale, 0);
}

TEST_F(Encyclopedia, MamontovsPensionStudyOpensTheBookAtPensionsOnlyWhenSigned) {
  auto* mamontov = Arrive<game::Mamontov>("Mamontov");
  const int study = static_cast<int>(game::MamontovReactions::EstablishPensionFund);
  // The refusal comes first, while no book is open yet. After the signed study the book would be
  // there already and this check could not tell the two answers apart.
  mamontov->React(study, false);
  EXPECT_EQ(Zentraviapedia::Find(), nullptr);
  mamontov->React(study, true);
  ASSERT_NE(Zentraviapedia::Find(), nullptr);
  EXPECT_EQ(Zentraviapedia::Find()->chapter, "pension");
}

// ---- the world in figures ---------------------------------------------------------

using World = testing_support::CharacterLevel;

TEST_F(World, ItOpensOnPoliticsWithThePlayersColumnInFullAndTheNeighboursInShort) {
  WorldInfo* world = WorldInfo::Instance();
  EXPECT_EQ(Keys(world->navigationBar), (std::vector<std::string>{"politics", "economy", "society", "alliances"}));
  EXPECT_TRUE(world->worldInfoButton.shown);
  // Moves the panel off politics before it is shown, so that politics afterwards proves that
  // opening resets the tab.
  world->SwitchTab("economy");
  world->ClickShowWorldInfo();
  EXPECT_TRUE(world->worldInfo.shown);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::WorldInfo);
  EXPECT_EQ(world->tab, "politics");
  // The label is held by reference, so each column reads the text as it stands after the latest
  // SwitchTab. The player flag goes to the description and picks the full or the short form.
  struct Column {
    const game::AState* state;
    const engine::Label& label;
    bool player;
  } columns[] = {{&reich(), world->reichInfo, true},
                 {game::Utopia::instance(), world->utopiaInfo, false},
                 {game::Dystopia::instance(), world->dystopiaInfo, false}};
  // The lambdas capture nothing, which lets them convert to plain function pointers.
  struct Page {
    const char* key;
    std::string (*description)(const game::AState&, bool);
  } pages[] = {
      {"politics", [](const game::AState& s, bool p) { return s.GetPoliticalInfo(p); }},
      {"economy", [](const game::AState& s, bool p) { return s.economy->GetDescription(p); }},
      {"society", [](const game::AState& s, bool p) { return s.society->GetDescription(p); }},
  };
  // Three pages by three columns make nine comparisons. Utopia's politics column, for example,
  // must be its own name, a line break and GetPoliticalInfo(false).
  for (const auto& page : pages) {
    world->SwitchTab(page.key);
    for (const auto& column : columns)
      EXPECT_EQ(column.label.text, column.state->GetSelfName() + "\n" + page.description(*column.state, column.player))
          << page.key << ", " << column.state->GetSelfName();
  }
  // The figures only the ruler's own statisticians know: the treasury and what the neighbours think of him.
  world->SwitchTab("economy");
  // Looks for the label and not the figure, since the label tells whether the line is there
  // whatever its value.
  const std::string budget = Localization::GetLocalized("ui_worlInfo_budget");
  EXPECT_NE(world->reichInfo.text.find(budget), std::string::npos);
  EXPECT_EQ(world->utopiaInfo.text.find(budget), std::string::npos);
  // Here the rule turns round: the cooperation line belongs in a neighbour's column and must be
  // missing from the player's own.
  world->SwitchTab("politics");
  const std::string cooperation = Localization::GetLocalized("ui_worlInfo_cooperationRate");
  EXPECT_EQ(world->reichInfo.text.find(cooperation), std::string::npos);
  EXPECT_NE(world->dystopiaInfo.text.find(cooperation), std::string::npos);
}

TEST_F(World, TheAlliancesPageTakesThePlaceOfTheColumnsUntilAnotherTabBringsThemBack) {
  WorldInfo* world = WorldInfo::Instance();
  world->ClickShowWorldInfo();
  world->SwitchTab("alliances");
  EXPECT_FALSE(world->worldContent.shown);
  EXPECT_TRUE(world->alliancesContent.shown);
  EXPECT_EQ(world->alliancesInfo.text, Localization::GetLocalized("ui_worldInfo_alliances"));
  // Columns and alliances exclude each other, so going back has to show the one and hide the
  // other.
  world->SwitchTab("society");
  EXPECT_TRUE(world->worldContent.shown);
  EXPECT_FALSE(world->alliancesContent.shown);
  game::PressEscape();
  EXPECT_FALSE(world->worldInfo.shown);
  // The columns were visible when Esc was pressed, so closing must hide the content as well as the
  // panel around it.
  EXPECT_FALSE(world->worldContent.shown);
  EXPECT_FALSE(game::LevelUI::instance()->darkBackground.shown);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Map);
}

// Keys are put together from the same chapter and tab arrays the screens use, so a new chapter or
// tab is covered without touching this test.
TEST(EncyclopediaKeys, EveryChapterAndWorldPageExistsInBothLanguages) {
  std::set<std::string> keys = {"zentraviapedia_title", "ui_worldInfo_button", "ui_worldInfo_title",
                                "ui_worldInfo_alliances"};
  for (const char* chapter : Zentraviapedia::chapters)
    for (const char* prefix : {"zentraviapedia_title_", "zentraviapedia_chapter_"})
      keys.insert(prefix + std::string(chapter));
  for (const char* tab : WorldInfo::tabs) keys.insert("ui_worldInfo_tab_" + std::string(tab));
  testing_support::ExpectInBoth(keys, "encyclopedia and world");
  const auto english = testing_support::Table("English"), russian = testing_support::Table("Russian");
  for (const auto& key : keys) {
    // The at() calls below would throw on a missing key and end the test before the remaining keys
    // were compared.
    if (!english.count(key) || !russian.count(key)) continue;  // reported above
    EXPECT_NE(english.at(key), russian.at(key)) << key << " untranslated";
  }
}

}  // namespace
