/*
 * Checks the player's state: its start figures, its rating, and the laws, businesses and events
 * that change it. The fixture builds one Reich with a house, an indicator panel and a recorder for
 * the business button, and lets it finish starting. Tests then change fields or call a method, and
 * move time either in seconds with Run or in days with NewDay. Many effects are delayed or random,
 * so they are checked just before and just after their moment, or against the limits of their
 * range.
 */
#include "state/StateTestSupport.h"

#include "game/chronicle/Diary.h"
#include "game/chronicle/ReportController.h"
#include "game/core/GameEvents.h"
#include "game/state/Reich.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/NewDayMenu.h"

using namespace game;
using state_tests::ProbeCharacter;
using state_tests::StateScene;

namespace {

// The player's state in a bare scene, past its start routine, with a house to live in.
struct ReichTest : StateScene {
  Reich* reich = nullptr;
  House* house = nullptr;
  // Stands in for the unlit windows of the house; whether it is active shows if power saving has
  // reached the building.
  engine::GameObject* darkWindows = nullptr;
  IndicatorUI* indicators = nullptr;
  // Keeps the calls in order, so a test can see how often the button was switched as well as its
  // last state.
  std::vector<bool> buisnessButton;

  void SetUp() override {
    Make<NewDayMenu>("New day");
    indicators = Make<IndicatorUI>("Indicators");
    // Shown beforehand so that the start test can prove that the start routine hides it.
    indicators->dots[2].Show();
    reich = Make<Reich>("Reich");
    reich->links.showBuisnessListButton = [this](bool shown) { buisnessButton.push_back(shown); };
    Run(0.1);  // the society exists, the first houses go up
    // The house must follow the society but come before the people; 200 places leave room for all
    // of them.
    house = HouseFor(reich, 200);
    darkWindows = &scene->CreateObject("Dark windows");
    // Switched off to begin with, otherwise power saving would have nothing visible to change.
    darkWindows->SetActive(false);
    house->unlightedWindows = darkWindows;
    Run(4);
  }
  // Moves the date by hand and then ticks the state alone, so no clock, answers or other states
  // take part. The date goes first because the tick may depend on the day number.
  void NewDay() {
    date->SetDay(date->Day() + 1);
    reich->DayTick();
  }
};

TEST_F(ReichTest, StartsWithItsOwnFiguresAndOpensTheDiaryLast) {
  EXPECT_GE(reich->society->Population(), 83);
  EXPECT_LT(reich->society->Population(), 86);
  EXPECT_FLOAT_EQ(reich->society->birthCoefficient, 0.05f);
  EXPECT_FLOAT_EQ(reich->society->deathCoefficient, 3.5f);
  ASSERT_TRUE(reich->society->compass.has_value());
  // The compass of the society is drawn at random within these limits, unlike the state's own
  // course, which always begins at 1 and 0.
  EXPECT_GE(reich->society->compass->Economic(), -4.5f);
  EXPECT_LE(reich->society->compass->Economic(), -1.6f);
  EXPECT_GE(reich->society->compass->Social(), -5.0f);
  EXPECT_LE(reich->society->compass->Social(), 0.4f);
  EXPECT_GE(reich->economy->Budget(), 105);
  EXPECT_LT(reich->economy->Budget(), 112);
  EXPECT_FLOAT_EQ(reich->economy->incomeTax, 0.2f);
  EXPECT_FLOAT_EQ(reich->economy->GDPPerCapita, 1.3f);
  EXPECT_EQ(reich->economy->currency.selfName, "Reichsmark");
  EXPECT_FLOAT_EQ(reich->economy->currency.rateToStandartUnit, 1.2f);
  EXPECT_GE(reich->Rating(), 29);
  EXPECT_LT(reich->Rating(), 33);
  EXPECT_FLOAT_EQ(reich->stateCourseCompass.Economic(), 1);
  EXPECT_FLOAT_EQ(reich->stateCourseCompass.Social(), 0);
  ASSERT_TRUE(reich->economy->buisnesses.has_value());
  EXPECT_TRUE(reich->economy->buisnesses->empty());
  EXPECT_EQ(reich->dayToUnlockNuclearWeapon, 0);
  EXPECT_FALSE(reich->doApplyAI());
  // The panel must already show the drawn figures, so the texts are compared with the state and
  // not with constants.
  EXPECT_EQ(indicators->wealth.text, std::to_string(reich->economy->Budget()));
  EXPECT_EQ(indicators->rating.text, std::to_string(reich->Rating()) + "%");
  EXPECT_EQ(indicators->population.text, std::to_string(reich->society->Population()));
  EXPECT_FALSE(indicators->dots[2].shown);
  EXPECT_TRUE(Diary::Instance()->canLogActions);
  EXPECT_EQ(Reich::instance(), reich);
}

TEST_F(ReichTest, ASecondReichRemovesItself) {
  auto& object = scene->CreateObject("Another Reich");
  // Added directly and not through Make, because the component destroys its own object at once.
  // The first Reich must keep both its object and its place as the instance.
  object.AddComponent<Reich>();
  EXPECT_TRUE(object.IsDestroyed());
  EXPECT_FALSE(reich->gameObject().IsDestroyed());
  EXPECT_EQ(Reich::instance(), reich);
}

TEST_F(ReichTest, RatingIsClampedAndShownWithAPercentSign) {
  struct Case {
    int set, stored;
    const char* shown;
  };
  for (const Case& c : {Case{-3, 0, "0%"}, Case{120, 100, "100%"}, Case{57, 57, "57%"}}) {
    // The stored number and the text on the panel are checked together, since SetRating has to
    // clamp before it displays.
    reich->SetRating(c.set);
    EXPECT_EQ(reich->Rating(), c.stored);
    EXPECT_EQ(indicators->rating.text, c.shown);
  }
}

TEST_F(ReichTest, ProstitutionMovesTheRatingUnclampedAndUnshown) {
  // Written straight into the record to get round the clamp and the display of SetRating.
  reich->politics->rulerRating = 2;
  // A marker text: if the law changes went through SetRating, it would be overwritten.
  indicators->rating.text = "untouched";
  const float recluses = reich->society->hikikomoriPercent;
  reich->LegaliseProstitution();
  // The law takes 15 s to come into force, so 14.9 s must still find it off and 15.1 s find it on.
  Run(14.9);
  EXPECT_FALSE(reich->isProstitutionLegal);
  Run(0.2);
  EXPECT_TRUE(reich->isProstitutionLegal);
  // 2 - 5 = -3, below the floor that SetRating would enforce; the ban later gives 95 + 15 = 110,
  // above its ceiling.
  EXPECT_EQ(reich->Rating(), -3);
  // The share of recluses is multiplied by a random factor from 1.3 to 1.9.
  EXPECT_GE(reich->society->hikikomoriPercent, recluses * 1.3f - 1e-4f);
  EXPECT_LE(reich->society->hikikomoriPercent, recluses * 1.9f + 1e-4f);
  reich->politics->rulerRating = 95;
  reich->IllegaliseProstitution();
  EXPECT_FALSE(reich->isProstitutionLegal);
  EXPECT_EQ(reich->Rating(), 110);
  EXPECT_EQ(indicators->rating.text, "untouched");
}

TEST_F(ReichTest, TheDictatorSometimesFilesAReportOnLegalProstitution) {
  auto* dictator = Make<ProbeCharacter>("Dictator", CharacterIds::Dictator);
  dictator->selfName = "The Dictator";
  // Twelve independent calls, each with its own chance of a report. The test asks only that some
  // file one and some don't.
  for (int i = 0; i < 12; ++i) reich->LegaliseProstitution();
  Run(15.1);
  const auto& reports = ReportController::Instance()->reports;
  EXPECT_GT(reports.size(), 0u);
  EXPECT_LT(reports.size(), 12u);
  for (const Report& report : reports) {
    EXPECT_EQ(report.title, "On the decline of morals");
    EXPECT_NE(report.by.find("The Dictator"), std::string::npos);  // signed, in the office's own manner
  }
}

TEST_F(ReichTest, PowerSavingFollowsTheEnergyBalance) {
  auto* mamontov = Make<ProbeCharacter>("Mamontov", CharacterIds::Mamontov);
  // Enough power: no warning, and no saving.
  reich->energy = 1.2f;
  NewDay();
  EXPECT_TRUE(mamontov->queued.empty());
  EXPECT_FALSE(reich->isElectricityEconomyEnabled);

  reich->energy = 0.05f;  // a bad day for the grid
  NewDay();
  EXPECT_EQ(mamontov->queued, std::vector<int>{6});
  EXPECT_TRUE(reich->isElectricityEconomyEnabled);
  // Saving adds 0.5 to the balance while it lasts, so 0.05 becomes 0.55 on the same tick.
  EXPECT_FLOAT_EQ(reich->energy, 0.55f);
  EXPECT_TRUE(darkWindows->activeSelf());

  // The balance stays at 0.55, still under the warning limit of 0.8, yet no second warning may be
  // queued.
  NewDay();
  NewDay();
  EXPECT_EQ(mamontov->queued, std::vector<int>{6});  // warned once
  EXPECT_TRUE(reich->isElectricityEconomyEnabled);

  // At 1.0 saving ends and its 0.5 is taken back, which leaves 0.5. That is a new shortage, so the
  // warning is given again, and the windows are lit.
  reich->energy = 1.0f;
  NewDay();
  EXPECT_FALSE(reich->isElectricityEconomyEnabled);
  EXPECT_FLOAT_EQ(reich->energy, 0.5f);
  EXPECT_FALSE(darkWindows->activeSelf());
  EXPECT_EQ(mamontov->queued, (std::vector<int>{6, 6}));  // back under 0.8 after the half megawatt is taken
}

TEST_F(ReichTest, TheDailyReportNamesTheRunningEpidemics) {
  reich->epidemies.emplace_back("flu", 0.1f, 5, 0.3f);
  NewDay();
  auto* menu = NewDayMenu::instance();
  EXPECT_TRUE(menu->newDayMenu.shown);
  EXPECT_EQ(menu->epidemicKeys, std::vector<std::string>{"flu"});
  // The additional text is filled on request, so this call has to come before it is read; it shows
  // the epidemic's display name, where the key list holds "flu".
  menu->ShowAditionalPopulationInfo();
  EXPECT_NE(menu->additionalBaseText.text.find("Flu"), std::string::npos);
  // The sum is compared with zero first and the result with true: births and deaths of the day
  // together must be above zero, whichever of them occurred.
  EXPECT_EQ(menu->populationGrowthToday.born + menu->populationGrowthToday.GetDied() > 0, true);
}

TEST_F(ReichTest, BaldingCostsAPointEveryFourthDay) {
  Make<GameEvents>("Events")->isBalding = true;
  // Starts far enough from zero that the lost points can't be hidden by the lower limit.
  reich->SetRating(50);
  std::vector<int> fallsOn;
  for (int i = 0; i < 12; ++i) {
    date->SetDay(date->Day() + 1);
    const int before = reich->Rating();
    // Called directly with empty arguments, so that no births or deaths of a full DayTick take
    // part. The rating is read again right before each call, and so a fall belongs to that one
    // day.
    reich->DayTicked({}, {}, 0);
    if (reich->Rating() < before) fallsOn.push_back(date->Day());
  }
  EXPECT_EQ(fallsOn, (std::vector<int>{4, 8, 12}));
}

TEST_F(ReichTest, ASuicideWaveTakesOneEveryFifteenToSeventeenSecondsWhileTheBookIsLegal) {
  const int population = reich->society->Population();
  reich->StartSuicideVawe(3);
  EXPECT_EQ(reich->society->Population(), population - 1);  // the first at once
  // After the first victim, each pause lasts 15 to 17 s. At 14.9 s nothing may have happened yet,
  // at 17.1 s the second must be gone, and at 34.1 s the third, even with two pauses of full
  // length.
  Run(14.9);
  EXPECT_EQ(reich->society->Population(), population - 1);
  Run(2.2);
  EXPECT_EQ(reich->society->Population(), population - 2);
  Run(17);
  EXPECT_EQ(reich->society->Population(), population - 3);
  EXPECT_EQ(reich->suicidesCommited, 3);
  EXPECT_EQ(reich->society->todayCommitedSuicieds, 3);

  // With the book banned the wave stops before its first victim, so neither the population nor the
  // counter moves.
  reich->isBookLegal = false;
  reich->StartSuicideVawe(2);
  Run(20);
  EXPECT_EQ(reich->society->Population(), population - 3);
  EXPECT_EQ(reich->suicidesCommited, 3);
}

TEST_F(ReichTest, MassSuicidesCallTheAngelAndThePress) {
  // Both start at -1, a value the callbacks are not expected to pass, so that "not called yet" can
  // be told from a real call.
  double angelDelay = -1;
  int printed = -1;
  reich->links.askToProhibitBook = [&](double delay) { angelDelay = delay; };
  reich->links.printSuicidesNewspaper = [&](int n) { printed = n; };
  // Differs from the argument below on purpose: the newspaper must print the running total of 4
  // and not the 3 of this call.
  reich->suicidesCommited = 4;
  reich->StartMassiveSuicides(3);
  EXPECT_DOUBLE_EQ(angelDelay, 24);
  // The angel is asked at once, with the delay handed over, while the press is called later,
  // between 24.9 and 32.6 s.
  Run(24.9);
  EXPECT_EQ(printed, -1);
  Run(7.7);
  EXPECT_EQ(printed, 4);
}

TEST_F(ReichTest, TheUtopianBorderCarriesCrime) {
  Society& society = *reich->society;
  for (int i = 0; i < 10; ++i) {
    // Reset before each change because the steps would add up. Closing takes off 0.2 to 0.8 and
    // opening adds 0.5 to 1.2; ten rounds sample both random ranges.
    society.SetCrimeRate(5);
    reich->SetIsBorderWithUtopiaOpened(false);
    EXPECT_FALSE(reich->IsBorderWithUtopiaOpened());
    EXPECT_GE(society.CrimeRate(), 5 - 0.8f);
    EXPECT_LE(society.CrimeRate(), 5 - 0.2f);
    society.SetCrimeRate(5);
    reich->SetIsBorderWithUtopiaOpened(true);
    EXPECT_GE(society.CrimeRate(), 5 + 0.5f);
    EXPECT_LE(society.CrimeRate(), 5 + 1.2f);
  }
  reich->SetIsBorderWithDystopiaOpened(false);
  EXPECT_FALSE(reich->IsBorderWithDystopiaOpened());
}

TEST_F(ReichTest, TheBankAndTheBrickworksPayExtra) {
  struct Case {
    bool bank, brickworks;
    int low, high;
  };
  // The two sources simply add: 3 from the bank and 3 or 4 from the brickworks give 6 or 7.
  for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 3, 3}, Case{false, true, 3, 4}, Case{true, true, 6, 7}}) {
    reich->isBankBuilt = c.bank;
    reich->builtBrickworks = c.brickworks;
    // The brickworks' share is random, so each combination is sampled twenty times.
    for (int i = 0; i < 20; ++i) {
      const int extra = reich->CalculateAdditionalRevenue();
      EXPECT_GE(extra, c.low);
      EXPECT_LE(extra, c.high);
    }
  }
}

TEST_F(ReichTest, BusinessesOpenOnTheirOwnTimeAndTheListButtonFollowsThem) {
  auto* mamontov = Make<ProbeCharacter>("Mamontov", CharacterIds::Mamontov);
  mamontov->selfName = "Mamontov";
  auto* captain = Make<ProbeCharacter>("Captain", CharacterIds::Captain);
  captain->selfName = "Captain";
  // A fixed population makes the revenue limit of the dating business exact.
  reich->society->SetPopulation(85);
  // A reference to the live list, so it shows new businesses without being fetched again.
  const auto& list = *reich->economy->buisnesses;

  reich->AddDatingBuisness();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].nameKey(), "dimber");
  EXPECT_EQ(list[0].maxDailyRevenue(), 29);  // ⌊85 × 0.35⌋
  EXPECT_EQ(list[0].GetOwnerName(), "Mamontov");
  EXPECT_EQ(list[0].area, BuisnessArea::Culture);
  EXPECT_FLOAT_EQ(reich->stateCourseCompass.Social(), -0.7f);
  EXPECT_FALSE(reich->society->isHypergamyActive);
  // The business itself is there at once; its effect on the society follows after five seconds.
  Run(5.1);
  EXPECT_TRUE(reich->society->isHypergamyActive);

  reich->AddFishingBuisness(nullptr, nullptr);
  // Fishing is allowed only after 13 s, and the economic course has by then moved from 1 to 1.5.
  Run(12.9);
  EXPECT_FALSE(reich->isFishingAllowed);
  Run(0.2);
  EXPECT_TRUE(reich->isFishingAllowed);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].nameKey(), "fishing");
  EXPECT_EQ(list[1].maxDailyRevenue(), 20);
  EXPECT_EQ(list[1].GetOwnerName(), "Captain");
  EXPECT_FLOAT_EQ(reich->stateCourseCompass.Economic(), 1.5f);

  reich->AddWoodworkingBuisness(nullptr, [] { return 15; });
  reich->AddObservatoryBuisness(nullptr, nullptr);
  // Two calls but only one new entry so far: woodworking opens immediately, while the observatory
  // still waits and must have joined by 20.1 s.
  EXPECT_EQ(list.size(), 3u);
  Run(20.1);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[3].nameKey(), "observatory");

  const auto& diary = Diary::Instance()->recordings;
  ASSERT_EQ(diary.size(), 5u);  // four businesses and the hypergamy
  EXPECT_EQ(diary[0].log, "a new business opened: Dimber dating app");

  reich->economy->CalculateaBudgetChangeNewDay();
  reich->RemoveBuisness("dimber");
  reich->RemoveBuisness("fishing");
  reich->RemoveBuisness("woodwork");
  reich->RemoveBuisness("observatory");
  // Removing a business that is already gone must change nothing.
  reich->RemoveBuisness("observatory");
  reich->economy->CalculateaBudgetChangeNewDay();
  // Four openings give a single true and the removals a single false: the button is switched only
  // when the list stops or starts being empty.
  EXPECT_EQ(buisnessButton, (std::vector<bool>{true, false}));
}

TEST_F(ReichTest, CharactersAreAskedForTheirOffers) {
  auto* stephan = Make<ProbeCharacter>("Stephan", CharacterIds::Stephan);
  auto* mamontov = Make<ProbeCharacter>("Mamontov", CharacterIds::Mamontov);
  reich->IncreaseArmyLevel();
  EXPECT_EQ(reich->armyLevel, 2);
  // The army record counts its own level from 1, so this raise brings it to 2 without touching the
  // state's field. Stephan gets the offer 8 once for each of the two raises.
  reich->army->IncreaseLevel();
  EXPECT_EQ(reich->army->armyLevel, 2);
  EXPECT_EQ(reich->armyLevel, 2);  // the record's level is its own
  EXPECT_EQ(stephan->queued, (std::vector<int>{8, 8}));
  reich->GoBankrupt();
  EXPECT_EQ(mamontov->queued, std::vector<int>{11});
}

TEST_F(ReichTest, ThePensionFundAndTheNuclearButton) {
  reich->CreatePensionFund(PensionSystemType::SocialAssistance);
  // The reference may be taken only now, since the fund does not exist before CreatePensionFund.
  const PensionFund& fund = *reich->economy->pensionFund;
  EXPECT_EQ(fund.type, PensionSystemType::SocialAssistance);
  EXPECT_EQ(fund.age, 60);
  EXPECT_FLOAT_EQ(fund.capital, 10);
  EXPECT_FLOAT_EQ(fund.dailyContribution, 0.05f);

  reich->UnlockNuclearButton(20);
  // The button comes after the 20 s given in the call, and with it the social course moves from 0
  // to 0.8.
  Run(19.9);
  EXPECT_FALSE(reich->ownsNuclearButton);
  Run(0.2);
  EXPECT_TRUE(reich->ownsNuclearButton);
  EXPECT_TRUE(ui->nuclearButton.shown);
  EXPECT_FLOAT_EQ(reich->stateCourseCompass.Social(), 0.8f);
  // The common daily unlock never applies to the player.
  for (int i = 0; i < 30; ++i) reich->CheckUnlockNuclearWeapon();
  // Leaves time for a delayed unlock to take effect; a second one would have moved the social
  // course beyond 0.8.
  Run(14);
  EXPECT_FLOAT_EQ(reich->stateCourseCompass.Social(), 0.8f);
}

}  // namespace
