/*
 * Checks the politics menu, the political compass and the nuclear button by pressing their
 * controls and reading back the text, flags and timing that follow. Desk builds a small
 * three-state map for the menu tests, and the Actions, Report and Compass fixtures add their own
 * cases or objects to it. Scene values are mostly set before Show, because the buttons and the
 * report are composed from them, and Run then moves the clock to either side of a delay. Reign
 * loads a whole level instead, for behaviour that crosses windows: the strike, the final verdict,
 * the language and the keyboard. Marker needs no scene, since it tests only the arithmetic of the
 * compass point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/characters/Character.h"
#include "game/characters/OffersController.h"
#include "game/characters/Penrose.h"
#include "game/state/Society.h"
#include "game/ui/CompassMenu.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/Keyboard.h"
#include "game/ui/NuclearButton.h"
#include "game/ui/OfferUI.h"
#include "game/ui/PoliticalCompassUI.h"
#include "game/ui/PoliticsMenu.h"
#include "game/ui/Relabelled.h"
#include "l10n/KeyTables.h"
#include "map/MapTestSupport.h"
#include "support/LevelFixture.h"

namespace politics_menu_test {

using game::PoliticsMenu;

// A neighbour's ruler, so the report has someone to name.
class Ruler : public game::Character {
  Z_COMPONENT(Ruler)
 public:
  Ruler() : Character(game::CharacterIds::Dictator, "dictator") {}
};

// Utopia to the west, the Reich, Dystopia to the east; the menu made as the level makes it.
struct Desk : map_tests::GridScene {
  Desk() {
    Grid({"UURRDD", "UURRDD"});
    Settle();
    // Whatever the start put up (the ruler's question, a notice of homelessness) is dealt with.
    ui->HideGenderMenu();
    ui->HideInformationBoeard();
    menu = PoliticsMenu::Instance();
  }
  bool Has(const std::string& key) const {
    for (const auto& button : menu->buttons)
      if (button.key == key) return true;
    return false;
  }
  // Keys come back in the order of the buttons, so comparing with an expected list checks the
  // order as well as the presence.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& button : menu->buttons) keys.push_back(button.key);
    return keys;
  }
  // Presses the button of that key; false when the menu shows none.
  bool Press(const std::string& key) {
    for (size_t i = 0; i < menu->buttons.size(); ++i)
      if (menu->buttons[i].key == key) {
        // Return straight after the click: a click can empty or rebuild the button list, so
        // neither the index nor a reference into it may be used again.
        menu->ClickButton(i);
        return true;
      }
    return false;
  }
  PoliticsMenu* menu = nullptr;
};

// ---- which actions are open ---------------------------------------------------------

struct ActionCase {
  // Becomes the test's own name, so it must be unique in the table and hold only letters, digits
  // and underscores.
  const char* name;
  int day;
  float playerEnergy;
  bool atWar;
  std::vector<std::string> expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

// Desk already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
struct Actions : Desk, ::testing::WithParamInterface<ActionCase> {};

TEST_P(Actions, TheMenuOffersWhatTheDayAllows) {
  const ActionCase& c = GetParam();
  // Day, energy and war are all in place before Show, so the list it builds reflects the whole
  // case.
  date->SetDay(c.day);
  reich->energy = c.playerEnergy;
  if (c.atWar) reich->StartWar(dystopia);
  menu->Show(dystopia);
  EXPECT_EQ(Keys(), c.expected);
  for (const auto& button : menu->buttons)
    EXPECT_EQ(button.title.text, game::Localization::GetLocalized("ui_politicalAction_" + button.key));
}

// The rows sit on both sides of each limit: concern opens on day 7, and asking for energy needs
// day 3 or later and at most 3 in store. In the last row day 9, energy 1 and a war meet all three
// conditions at once, which also fixes the order of the buttons.
const ActionCase kActions[] = {
    {"ConcernNotYetOnDaySix", 6, 5, false, {}},
    {"ConcernFromDaySeven", 7, 5, false, {"ExpressConcern"}},
    {"EndingAWarOnlyInAWar", 2, 5, true, {"FinishWar"}},
    {"EnergyAskedAtThree", 3, 3.0f, false, {"AskEnergy"}},
    {"NotAtThreePointOne", 3, 3.1f, false, {}},
    {"NotBeforeDayThree", 2, 0, false, {}},
    {"AllThreeInTheirOrder", 9, 1, true, {"FinishWar", "ExpressConcern", "AskEnergy"}},
};
INSTANTIATE_TEST_SUITE_P(PoliticsMenu, Actions, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- cool-downs --------------------------------------------------------------------

TEST_F(Desk, ConcernGoesQuietForTwentyFiveSecondsOfGameTime) {
  date->SetDay(7);
  // Energy of 5 is above the limit of 3, so AskEnergy stays away and an empty list can only mean
  // that concern is cooling down.
  reich->energy = 5;
  menu->Show(utopia);
  ASSERT_TRUE(Press("ExpressConcern"));
  EXPECT_TRUE(Keys().empty());
  menu->Hide();
  // The two runs bracket the limit: 24.8 seconds is still too early, and 0.4 more makes 25.2, just
  // past twenty-five.
  Run(24.8);
  menu->Show(utopia);  // reopened within the cool-down: still nothing to say
  EXPECT_TRUE(Keys().empty());
  Run(0.4);
  EXPECT_EQ(Keys(), std::vector<std::string>{"ExpressConcern"});  // back while the menu stays open
  menu->Hide();
  // A paused game does not cool down.
  menu->Show(utopia);
  ASSERT_TRUE(Press("ExpressConcern"));
  // With the time scale at zero, thirty seconds of running add nothing to game time; a cool-down
  // on real time would be over by then and the button would show.
  t.runtime.time.timeScale = 0;
  Run(30);
  menu->Show(utopia);
  EXPECT_TRUE(Keys().empty());
}

TEST_F(Desk, EnergyIsAskedForAgainThreeDaysLater) {
  date->SetDay(10);
  // A refusal leaves the energy at 1, still under the limit of 3, so from here on only the day of
  // the last request can hide the button.
  reich->energy = 1;
  utopia->cooperationRate = 0;  // Utopia declines
  menu->Show(utopia);
  ASSERT_TRUE(Press("AskEnergy"));
  // The day of asking is what the wait is counted from: 10 plus 3 gives 13, so days 11 and 12 are
  // refused and day 13 is open again.
  EXPECT_EQ(menu->dayAskedEnergy, 10);
  EXPECT_FALSE(Has("AskEnergy"));
  for (int day : {11, 12}) {
    date->SetDay(day);
    menu->Show(utopia);
    EXPECT_FALSE(Has("AskEnergy")) << "day " << day;
  }
  date->SetDay(13);
  menu->Show(utopia);
  EXPECT_TRUE(Has("AskEnergy"));
}

TEST_F(Desk, TheNeighbourAnswersTenToFifteenSecondsLater) {
  date->SetDay(4);
  reich->energy = 0.5f;
  menu->Show(utopia);
  ASSERT_TRUE(Press("AskEnergy"));
  // Stops just short of the earliest answer at ten seconds; the next run reaches 15.2, past the
  // latest, so the test holds wherever in between the answer falls.
  Run(9.9);
  EXPECT_FALSE(ui->informationBoard.shown);
  Run(5.3);
  ASSERT_TRUE(ui->informationBoard.shown);
  // Looks for the refusal inside the board's text, which leaves room for other words around it.
  // The energy checked below must not have moved, since nothing was given.
  EXPECT_NE(ui->informationBoardText.text.find(game::Localization::GetLocalized("information_shareEnergyDecline_0")),
            std::string::npos);
  EXPECT_FLOAT_EQ(reich->energy, 0.5f);
}

TEST_F(Desk, EndingTheWarEndsItOnBothSidesAndTheButtonGoes) {
  reich->StartWar(dystopia);
  menu->Show(dystopia);
  ASSERT_TRUE(Press("FinishWar"));
  // War is recorded on each side and in a flag of the Reich's own, so all three are asked;
  // clearing one of them alone would leave the states disagreeing.
  EXPECT_FALSE(reich->IsInWarWith(dystopia));
  EXPECT_FALSE(dystopia->IsInWarWith(reich));
  EXPECT_FALSE(reich->isInWar);
  EXPECT_TRUE(Keys().empty());
  // Show is not called again here: the click itself has to recompose the report, or it would go on
  // naming a war that is over.
  EXPECT_NE(menu->baseInfo.text.find("Relations: " + game::Localization::GetLocalized("ui_politics_relations_neutral")),
            std::string::npos);
}

// ---- the report ---------------------------------------------------------------------

struct ReportCase {
  const char* name;
  bool dystopia;  // else Utopia
  bool borderOpen;
  bool atWar;
  float cooperation;
  // Localization keys, not words; the test looks them up when it composes the expected report.
  const char* border;
  const char* relations;
};
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

struct Report : Desk, ::testing::WithParamInterface<ReportCase> {};

TEST_P(Report, GovernorBorderRelationsAndEnergy) {
  const ReportCase& c = GetParam();
  // The two neighbours are of different classes, so one arm is cast to their common base to give
  // the conditional a single type.
  game::AState* state = c.dystopia ? static_cast<game::AState*>(dystopia) : utopia;
  auto* ruler = Make<Ruler>("Ruler");
  // The ruler is named by hand before the menu reads him, so the report has a finished name to
  // print.
  ruler->LocalizeNames();
  state->governor = ruler;
  if (c.dystopia)
    reich->SetIsBorderWithDystopiaOpened(c.borderOpen);
  else
    reich->SetIsBorderWithUtopiaOpened(c.borderOpen);
  if (c.atWar) reich->StartWar(state);
  state->cooperationRate = c.cooperation;
  state->energy = 2.5f;
  menu->Show(state);
  const auto L = [](const std::string& key) { return game::Localization::GetLocalized(key); };
  // The whole text is compared, so line order, labels, line breaks and the single decimal of 2.5
  // are all part of what is fixed here.
  EXPECT_EQ(menu->baseInfo.text, "Governed by: " + ruler->GetSelfName() + "\nBorder: " + L(c.border) +
                                     "\nRelations: " + L(c.relations) + "\nPower to spare: 2.5 MW\n");
  // Guards the comparison above: an empty name would stand on both sides of it and match without
  // proving anything.
  EXPECT_FALSE(ruler->GetSelfName().empty());
}

// Friendship starts at a cooperation of exactly 5, so 4.9 is still neutral. In the last row 7
// would be friendly, but the war is reported first.
const ReportCase kReports[] = {
    {"OpenBorderWithDystopia", true, true, false, 0, "ui_politics_borderline_opened", "ui_politics_relations_neutral"},
    {"ClosedBorderWithDystopia", true, false, false, 0, "ui_politics_borderline_closed",
     "ui_politics_relations_neutral"},
    // Each neighbour has its own border: Utopia's is read for Utopia.
    {"ClosedBorderWithUtopia", false, false, false, 0, "ui_politics_borderline_closed",
     "ui_politics_relations_neutral"},
    {"FriendlyFromFive", false, true, false, 5, "ui_politics_borderline_opened", "ui_politics_relations_friendly"},
    {"NeutralJustBelowFive", false, true, false, 4.9f, "ui_politics_borderline_opened",
     "ui_politics_relations_neutral"},
    {"WarOutweighsFriendship", true, true, true, 7, "ui_politics_borderline_opened", "ui_politics_relations_war"},
};
INSTANTIATE_TEST_SUITE_P(PoliticsMenu, Report, ::testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Desk, HidingForgetsTheStateAndPShowsTheNeighboursInTurn) {
  // With no state shown the turn begins at Utopia, goes on to Dystopia and then wraps round to
  // Utopia again.
  menu->ShowNext();
  EXPECT_EQ(menu->state.get(), utopia);
  menu->ShowNext();
  EXPECT_EQ(menu->state.get(), dystopia);
  menu->ShowNext();
  EXPECT_EQ(menu->state.get(), utopia);
  menu->Hide();
  EXPECT_FALSE(menu->menu.shown);
  EXPECT_EQ(menu->state.get(), nullptr);
  EXPECT_TRUE(menu->buttons.empty());
}

// ---- the compass ---------------------------------------------------------------------

struct MarkerCase {
  const char* name;
  // A course on axes that run from -10 to 10, and below it the marker's place measured from the
  // centre of the picture.
  float x, y;
  float expectedX, expectedY;
};
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

struct Marker : ::testing::TestWithParam<MarkerCase> {};

// A picture 105 wide leaves a square of 100; a marker 10 wide may go 45 from the centre.
TEST_P(Marker, StaysOnThePicture) {
  const MarkerCase& c = GetParam();
  game::PoliticalCompassUI compass(105, 10);
  compass.SetPoint(c.x, c.y);
  // The place is the course divided by ten, times the reach of 45: a course of 1 gives 4.5 and one
  // of -5 gives -22.5.
  EXPECT_FLOAT_EQ(compass.point.x, c.expectedX);
  EXPECT_FLOAT_EQ(compass.point.y, c.expectedY);
  // Half the square less half the marker, here 50 - 5 = 45, keeps the marker's own edge on the
  // picture and not just its centre.
  const float edge = compass.quadSideLength / 2 - compass.pointSideLength / 2;
  EXPECT_LE(std::abs(compass.point.x), edge);
  EXPECT_LE(std::abs(compass.point.y), edge);
}

// In the pinned rows one axis is far out of range and the other is not: -37 rests at -45, while
// the 2 beside it still gives 2 / 10 * 45 = 9. Pinning one axis must not disturb the other.
const MarkerCase kMarkers[] = {
    {"Centre", 0, 0, 0, 0},
    {"StartingCourse", 1, 0, 4.5f, 0},
    {"TopRightCorner", 10, 10, 45, 45},
    {"HalfwayLeftAndDown", -5, -5, -22.5f, -22.5f},
    // Only the upper ends are capped: a course far past the left edge rests on it.
    {"FarLeftPinned", -37, 2, -45, 9},
    {"FarLibertarianPinned", 0, -120, 0, -45},
};
INSTANTIATE_TEST_SUITE_P(PoliticalCompassUI, Marker, ::testing::ValuesIn(kMarkers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PoliticalCompassUI, TheSquareIsThePictureLessFive) {
  const game::PoliticalCompassUI compass(256, 20);
  EXPECT_FLOAT_EQ(compass.quadSideLength, 251);
  EXPECT_FLOAT_EQ(compass.pointSideLength, 20);
}

struct Compass : Desk {
  Compass() {
    offers = Make<game::OffersController>("Offers");
    compass = game::CompassMenu::Instance();
    // State and society get opposite signs on both axes, so a tab that read the wrong compass, or
    // swapped the axes, would put the marker visibly elsewhere.
    reich->stateCourseCompass = game::PoliticalCompass(100, -50);  // economic 10, social -5
    reich->society->compass = game::PoliticalCompass(-50, 50);     // economic -5, social 5
  }
  game::OffersController* offers = nullptr;
  game::CompassMenu* compass = nullptr;
};

TEST_F(Compass, TheTabsShowTheCourseAndSocietysViews) {
  compass->ClickShowCompass();
  EXPECT_TRUE(compass->compassMenu.shown);
  EXPECT_TRUE(ui->darkBackground.shown);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Compass);
  // Positions are compared with the compass's own reach and not with fixed numbers, so the test
  // does not depend on the size of the picture. Economic 10 lies at the full reach and social -5
  // at half of it, downwards.
  const float reach = compass->commonCompassUI.Reach();
  EXPECT_EQ(compass->description.text, game::Localization::GetLocalized("ui_compass_tab_state"));
  EXPECT_FLOAT_EQ(compass->commonCompassUI.point.x, reach);
  EXPECT_FLOAT_EQ(compass->commonCompassUI.point.y, -reach / 2);
  auto& tabs = compass->navigationBar.buttons;
  // An assertion that stops the test, because the lines below index both tabs.
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(tabs[0].key, "state");
  EXPECT_EQ(tabs[0].title.text, game::Localization::GetLocalized("ui_compass_tab_state"));
  ASSERT_EQ(tabs[1].key, "society");
  tabs[1].ClickTabButton();
  EXPECT_EQ(compass->currentTab, "society");
  EXPECT_EQ(compass->description.text, game::Localization::GetLocalized("ui_compass_tab_society"));
  EXPECT_FLOAT_EQ(compass->commonCompassUI.point.x, -reach / 2);
  EXPECT_FLOAT_EQ(compass->commonCompassUI.point.y, reach / 2);
  compass->SwitchTab("elsewhere");  // an unknown tab changes the words only
  EXPECT_FLOAT_EQ(compass->commonCompassUI.point.x, -reach / 2);
  game::PressEscape();
  EXPECT_FALSE(compass->compassMenu.shown);
  EXPECT_FALSE(ui->darkBackground.shown);
}

TEST_F(Compass, VisitorsWaitWhileItIsOpen) {
  compass->ClickShowCompass();
  EXPECT_FALSE(offers->canShowOffer);
  compass->HideCompass();
  EXPECT_TRUE(offers->canShowOffer);
}

TEST_F(Compass, AQueueClosedByTheEndOfTheReignStaysClosed) {
  compass->ClickShowCompass();
  // The queue is closed between opening and hiding the compass. Hiding normally lets visitors in
  // again, as the test above shows, but it must not undo a closing that came from elsewhere.
  offers->Close();
  compass->HideCompass();
  EXPECT_FALSE(offers->canShowOffer);
  offers->canShowOffer = false;
  compass->ClickShowCompass();  // opened over a closed queue: nothing to let go of
  compass->HideCompass();
  EXPECT_FALSE(offers->canShowOffer);
}

// ---- the nuclear button, in a whole level ------------------------------------------------

struct Reign : testing_support::LevelFixture {
  Reign() : LevelFixture({{"Language", 10}, {"GenderSession", 1}, {"letterByLetter", 1}}) {}
  void SetUp() override {
    LoadLevel();
    // Gives the level time to start before the tests take hold of its objects.
    Run(4.5);
    reich = game::Reich::instance();
    ui = game::LevelUI::instance();
    button = game::NuclearButton::Instance();
  }
  void Install() {
    reich->UnlockNuclearButtonNow();
    // Lets the unlocking take effect, then clears the information board, so that each test begins
    // with the button on the desk and no notice over it.
    Run(0.1);
    ui->HideInformationBoeard();
  }
  // Counts sprites by the name of their object, as the scene stands now, so a second strike would
  // show up as a count of two.
  int Bombs() {
    int bombs = 0;
    for (auto* sprite : runtime().FindObjectsOfType<engine::SpriteRenderer>())
      if (sprite->gameObject().name == "NuclearBomb") ++bombs;
    return bombs;
  }
  game::Reich* reich = nullptr;
  game::LevelUI* ui = nullptr;
  game::NuclearButton* button = nullptr;
};

TEST_F(Reign, PenrosesSeminarPutsTheButtonOnTheDeskTwentySecondsLater) {
  auto* penrose = runtime().scene().CreateObject("Penrose").AddComponent<game::Penrose>();
  // A short run lets the new visitor start before he is given an answer.
  Run(0.1);
  penrose->React(static_cast<int>(game::PenroseReactions::NuclearPowerSeminar), true);
  // Brackets the delay: nothing at 19.8 seconds, installed by 20.2. Both the widget on the screen
  // and the installed state are asked, since they must change together.
  Run(19.8);
  EXPECT_FALSE(ui->nuclearButton.shown);
  EXPECT_FALSE(game::NuclearButton::IsInstalled());
  Run(0.4);
  EXPECT_TRUE(ui->nuclearButton.shown);
  EXPECT_TRUE(game::NuclearButton::IsInstalled());
}

TEST_F(Reign, TheFlapIsNotThereBeforeTheButtonIs) {
  button->PullOutUI();
  EXPECT_FALSE(button->isPulledOut);
  button->ClickNuclearButtonUI();
  // Longer than the six seconds or so a strike takes to end the game, so a press wrongly accepted
  // would have shown its end message by now.
  Run(7);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_FALSE(ui->endMessage.shown);
}

TEST_F(Reign, TheFlapGoesOutAndBackIn) {
  Install();
  button->ClickNuclearButtonUI();  // under a closed flap the button cannot be reached
  EXPECT_FALSE(button->isPressed);
  button->PullOutUI();
  EXPECT_TRUE(button->isPulledOut);
  EXPECT_EQ(button->animation, "PullOutButton");
  // The same call works both ways: it opens a closed flap and closes an open one. The press that
  // follows must again do nothing.
  button->PullOutUI();
  EXPECT_FALSE(button->isPulledOut);
  EXPECT_EQ(button->animation, "PushInButton");
  button->ClickNuclearButtonUI();
  Run(7);
  EXPECT_EQ(Bombs(), 0);
}

TEST_F(Reign, ThePlayersOwnStrikeEndsInNuclearBlackmailOnce) {
  Install();
  button->PullOutUI();
  button->ClickNuclearButtonUI();
  // A second press at once, before any time passes, must not drop another bomb.
  button->ClickNuclearButtonUI();
  EXPECT_TRUE(button->isPressed);
  EXPECT_EQ(Bombs(), 1);
  // Visitors are stopped from the moment of the press, well before the end message appears.
  EXPECT_FALSE(game::OffersController::Instance()->canShowOffer);
  // The first press counts: 5.9 seconds is still too early and 6.1 is past the end. The press in
  // between neither adds a bomb nor starts the wait afresh.
  Run(5.9);
  EXPECT_FALSE(ui->endMessage.shown);
  button->ClickNuclearButtonUI();  // pressed again while the world burns: still one war
  Run(0.2);
  EXPECT_EQ(Bombs(), 1);
  EXPECT_TRUE(ui->endMessage.shown);
  EXPECT_EQ(ui->endMessageText.text, game::Localization::GetLocalized("ui_youAreTheOnleAlive"));
  EXPECT_EQ(runtime().prefs.GetInt("NuclearBlackmail", 0), 1);
  // This ending has its own message and is remembered in the preferences; the ordinary window for
  // a lost game must stay down.
  EXPECT_FALSE(game::FinishMenu::instance()->loseMenu.shown);
  EXPECT_EQ(runtime().time.timeScale, 0);
}

// A change of language reaches the open compass at once: its title and its tab's words.
TEST_F(Reign, AChangeOfLanguageRelabelsTheOpenCompass) {
  auto* compass = game::CompassMenu::Instance();
  compass->ClickShowCompass();
  compass->navigationBar.buttons[1].ClickTabButton();
  // Copies, not references, because the relabelling overwrites these very strings.
  const std::string englishTitle = compass->title.text, englishTab = compass->description.text,
                    englishLabel = compass->navigationBar.buttons[1].title.text;
  runtime().FindObjectOfType<game::Localization>()->SetLanguage(game::SystemLanguage::Russian);
  // The language is set directly here and not through the settings window, so the test waits for
  // the new tables and then asks for the relabelling itself.
  Run(0.2);
  game::RelabelOpenWindows();
  // Both checks are needed: equality alone would also hold if the tables had never changed, and
  // difference alone would accept any wrong text.
  EXPECT_NE(compass->title.text, englishTitle);
  EXPECT_EQ(compass->title.text, game::Localization::GetLocalized("ui_compass_title"));
  EXPECT_NE(compass->description.text, englishTab);
  EXPECT_EQ(compass->description.text, game::Localization::GetLocalized("ui_compass_tab_society"));
  EXPECT_NE(compass->navigationBar.buttons[1].title.text, englishLabel);
}

// The verdict that ends a reign (it closes the queue behind it) may come while the
// ruler studies his compass: it is shown once he looks up, not kept back for good.
TEST_F(Reign, AVerdictThatCameWhileTheCompassWasOpenIsShownWhenItCloses) {
  auto* compass = game::CompassMenu::Instance();
  auto* card = game::OfferUI::instance();
  auto* offers = game::OffersController::Instance();
  Run(30);
  // A visitor may have come in during the first thirty seconds; he is answered so that the card is
  // free and anything shown later is the verdict.
  if (card->offerMenu.shown) card->React(true);
  compass->ClickShowCompass();
  offers->ReplaceAllWithFinalOffer(game::Offer::Ready(-1, "the end", 1));
  Run(30);
  EXPECT_FALSE(card->offerMenu.shown);  // nobody is shown in over the compass
  compass->HideCompass();
  // Hiding the compass does not show the verdict within the same call, so the queue is given time
  // to bring it in.
  Run(30);
  EXPECT_TRUE(card->offerMenu.shown);
  EXPECT_EQ(card->offerText.text, "the end");
}

TEST_F(Reign, TheKeyboardOpensEveryPartOfIt) {
  game::Keyboard keys;
  auto* menu = PoliticsMenu::Instance();
  // One key both opens the menu and steps through it: the first press shows Utopia, the second
  // Dystopia.
  keys.Press(game::Key::Politics);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Politics);
  EXPECT_EQ(menu->state.get(), game::Utopia::instance());
  keys.Press(game::Key::Politics);
  EXPECT_EQ(menu->state.get(), game::Dystopia::instance());
  keys.Press(game::Key::Compass);  // the compass waits for the menu on top to close
  EXPECT_FALSE(game::CompassMenu::Instance()->compassMenu.shown);
  keys.Press(game::Key::Escape);
  EXPECT_FALSE(menu->menu.shown);
  keys.Press(game::Key::Compass);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Compass);
  keys.Press(game::Key::Politics);  // and the neighbours wait for the compass
  EXPECT_FALSE(menu->menu.shown);
  keys.Press(game::Key::Escape);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Map);
}

// These keys are put together from a prefix and the name of an action or a tab, so renaming either
// one also needs a matching entry in both languages.
TEST(PoliticsKeys, ComposedLabelsExistInBothLanguages) {
  testing_support::ExpectInBoth({"ui_politicalAction_FinishWar", "ui_politicalAction_ExpressConcern",
                                 "ui_politicalAction_AskEnergy", "ui_compass_tab_state", "ui_compass_tab_society"},
                                "politics");
}

}  // namespace
