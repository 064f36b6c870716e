/*
 * Checks that the morning report adds up: its lines must account for the whole change in
 * population and budget since the report before. The fixture founds a small state and takes one
 * report, so that the setting up is already behind it. Each case then causes one event, ticks the
 * day and parses the figures back out of the menu's text. The details must in turn add up to the
 * summary and name the event's own share.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "game/state/Economy.h"
#include "game/state/Society.h"
#include "game/ui/NewDayMenu.h"
#include "map/MapTestSupport.h"

namespace {

using game::Localization;

// The Reich with four houses and some people, one report behind it.
struct MorningReport : map_tests::GridScene {
  MorningReport() {
    Grid({"RRRRRR", "RRRRRR"});
    menu = Make<game::NewDayMenu>("New day menu");
    Settle();
    for (int column = 0; column < 4; ++column) At(column, 0)->Build("House_Reich");
    reich->society->SetPopulation(80);
    reich->economy->SetBudget(200);
    reich->DayTick();  // the first report takes in the setting up
  }

  int Population() const { return reich->society->Population(); }
  int Budget() const { return reich->economy->Budget(); }

  // The numbers of a report's lines by their keys; a line that is not there reads 0.
  static int Figure(const std::string& text, const std::string& key) {
    // The label must open the line, and the number follows it directly. From a line whose label is
    // followed by -25, strtol returns -25, sign included, and ignores anything after the digits.
    const std::string label = Localization::GetLocalized(key) + ": ";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(label, 0) == 0) return static_cast<int>(std::strtol(line.c_str() + label.size(), nullptr, 10));
    return 0;
  }
  int Summary(const std::string& key) const { return Figure(menu->baseText.text, key); }
  // Both detail pages write to the same label, so the page is opened anew before each figure is
  // read.
  int PopulationDetail(const std::string& key) {
    menu->ShowAditionalPopulationInfo();
    return Figure(menu->additionalBaseText.text, key);
  }
  int BudgetDetail(const std::string& key) {
    menu->ShowAditionalBudgetInfo();
    return Figure(menu->additionalBaseText.text, key);
  }

  game::NewDayMenu* menu = nullptr;
};

struct Between {
  const char* name;
  // Returns the change it made, negative for a loss, and the report must show the same number
  // under elsewhere.
  std::function<int(MorningReport&)> happen;  // what it does to the population, as the report should say
  int payments;                               // what it does to the budget
  bool fillsTheHouses;
};
// A case prints as its name, in test names and in ctest's list alike.
void PrintTo(const Between& c, std::ostream* os) { *os << c.name; }

struct Mornings : MorningReport, ::testing::WithParamInterface<Between> {};

TEST_P(Mornings, AddUpToWhatTheFiguresDid) {
  // Taken before the event, so the differences below cover both the event and the day's own
  // births, deaths, income and spending.
  const int population = Population(), budget = Budget();
  const int moved = GetParam().happen(*this);
  reich->DayTick();

  // Deaths are printed as a positive number and subtracted, while the other changes carry their
  // own sign.
  EXPECT_EQ(Summary("newDay_newCivils") - Summary("newDay_peopleDied") + Summary("newDay_otherChanges"),
            Population() - population)
      << menu->baseText.text;
  EXPECT_EQ(Summary("newDay_revenue") - Summary("newDay_budgetSpending") + Summary("newDay_otherPayments"),
            Budget() - budget)
      << menu->baseText.text;
  EXPECT_EQ(Summary("newDay_otherPayments"), GetParam().payments);
  EXPECT_EQ(BudgetDetail("newDay_additional_budget_other"), GetParam().payments);

  // Kept in a variable because it serves twice: in the sum of the three details and in the check
  // on full houses.
  const int housing = PopulationDetail("newDay_additional_population_housing");
  EXPECT_EQ(PopulationDetail("newDay_additional_population_reportedOnly") + housing +
                PopulationDetail("newDay_additional_population_elsewhere"),
            Summary("newDay_otherChanges"))
      << menu->additionalBaseText.text;
  EXPECT_EQ(PopulationDetail("newDay_additional_population_elsewhere"), moved) << menu->additionalBaseText.text;
  // A negative housing figure stands for people the houses had no room for. In the other cases it
  // must be exactly zero.
  if (GetParam().fillsTheHouses)
    EXPECT_LT(housing, 0);
  else
    EXPECT_EQ(housing, 0);
}

const Between kBetween[] = {
    {"NothingButTheDay", [](MorningReport&) { return 0; }, 0, false},
    {"ADecreeBringsSettlers",
     [](MorningReport& r) {
       // Adds to the current number instead of setting a fixed one, so the 7 holds whatever the
       // first day did to the population.
       r.reich->society->SetPopulation(r.Population() + 7);
       return 7;
     },
     0, false},
    {"AnOfferIsPaidFor",
     [](MorningReport& r) {
       // A payment past the daily accounts: 25 less in the treasury has to appear as -25 in the
       // summary and in the details.
       r.reich->economy->SetBudget(r.Budget() - 25);
       return 0;
     },
     -25, false},
    {"TheBookClaimsAReader",
     [](MorningReport& r) {
       r.reich->StartSuicideVawe(1);
       // The loss needs a moment of running time and must have happened before the day is ticked.
       r.Run(0.1);
       return -1;
     },
     0, false},
    {"EveryBedIsTaken",
     [](MorningReport& r) {
       // How many people fit is known only at run time, so the change is measured from this number
       // and not written down.
       const int before = r.Population();
       r.reich->society->SetPopulation(r.reich->society->maxPeopleAvailable);
       r.reich->society->SetCrimeRate(0);  // so that the day brings more than it takes
       r.reich->society->deathCoefficient = 0;
       return r.Population() - before;
     },
     0, true},
};

INSTANTIATE_TEST_SUITE_P(NewDay, Mornings, ::testing::ValuesIn(kBetween), ::testing::PrintToStringParamName());

}  // namespace
