/*
 * Builds the morning report and its two detail panels, and explains changes in population and
 * budget that the day's own figures leave out. Start waits for the player's state and takes a
 * first count; after that ShowNewDayNotification has Reckon compare the present figures with
 * lastCount, stores the day's figures and composes the text. The Compose methods only read what is
 * stored, so Relabel can run them again in another language without counting anew.
 */
#include "game/ui/NewDayMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"

namespace game {

namespace {
std::string Line(const std::string& key, int value) {
  return Localization::GetLocalized(key) + ": " + std::to_string(value);
}
// A change, with its sign: "+7", "-3".
std::string SignedLine(const std::string& key, int value) {
  // Only a positive value needs its sign added, since to_string already writes the minus.
  return Localization::GetLocalized(key) + ": " + (value > 0 ? "+" : "") + std::to_string(value);
}
void AddLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += "\n";
  text += line;
}
void AddChange(std::string& text, const std::string& key, int value) {
  if (value != 0) AddLine(text, SignedLine(key, value));
}
const Reich* Player() { return engine::Runtime::Current().FindObjectOfType<Reich>(); }
}  // namespace

NewDayMenu* NewDayMenu::instance() { return engine::Runtime::Current().FindObjectOfType<NewDayMenu>(); }

void NewDayMenu::Start() { StartRoutine(CountWhenFounded()); }

// The player's state gives itself its first people and money in its start routine;
// the first report counts from those.
engine::Routine NewDayMenu::CountWhenFounded() {
  for (;;) {
    const Reich* reich = Player();
    // All three parts must exist before the count is taken, though only society and economy are
    // read; until then the routine looks again each frame.
    if (reich && reich->politics && reich->society && reich->economy) {
      lastCount = Count{reich->society->Population(), reich->economy->Budget()};
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void NewDayMenu::Reckon(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth) {
  const Reich* reich = Player();
  if (!reich || !reich->society || !reich->economy) return;
  const Count now{reich->society->Population(), reich->economy->Budget()};
  // Cleared first, so that without an earlier count the changes stay zero and their lines are left
  // out.
  otherPopulationChanges = reportedOnlyDeaths = housingCorrection = populationChangedBetweenReports =
      otherBudgetChanges = 0;
  if (lastCount) {
    // Say the population went from 1000 to 1005 with 12 new and 10 dead: 5 - 2 leaves 3
    // unexplained. If 3 of the dead were suicides or epidemic deaths and housing made -1, the
    // change between reports is 3 - 3 + 1 = 1.
    otherPopulationChanges =
        now.population - lastCount->population - (populationGrowth.GetNew() - populationGrowth.GetDied());
    reportedOnlyDeaths = populationGrowth.diedFromSuicide + populationGrowth.diedFromEpidemies;
    housingCorrection = reich->society->housingCorrection;
    populationChangedBetweenReports = otherPopulationChanges - reportedOnlyDeaths - housingCorrection;
    // A budget that went from 500 to 540 on a revenue of 100 and a spending of 70 gives 40 - 30 =
    // 10 from elsewhere.
    otherBudgetChanges =
        now.budget - lastCount->budget - (budgetRevenue.GetCommonRevenue() - budgetRevenue.GetCommonSpending());
  }
  // Replaced only after the differences are taken, as they need the old count.
  lastCount = now;
}

void NewDayMenu::ShowNewDayNotification(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth,
                                        std::vector<std::string> epidemics) {
  // The count goes on while the days run by themselves, so the next report shown
  // still starts from the morning before it.
  Reckon(budgetRevenue, populationGrowth);
  if (auto* date = Date::Instance(); date && date->autoDayTick) return;
  // A detail panel left open would still show the previous report's figures.
  additionalInfoMenu.Hide();
  details_ = Details::None;
  budgetRevenueToday = budgetRevenue;
  populationGrowthToday = populationGrowth;
  epidemicKeys = std::move(epidemics);
  newDayMenu.Show();
  ComposeReport();
}

void NewDayMenu::ComposeReport() {
  title.text = Localization::GetLocalized("newDay_title") + " " + std::to_string(Date::Instance()->Day());
  const BudgetRevenue& budgetRevenue = budgetRevenueToday;
  const PopulationGrowth& populationGrowth = populationGrowthToday;
  std::string text;
  AddLine(text, Line("newDay_newCivils", populationGrowth.GetNew()));
  AddLine(text, Line("newDay_peopleDied", populationGrowth.GetDied()));
  AddChange(text, "newDay_otherChanges", otherPopulationChanges);
  AddLine(text, Line("newDay_revenue", budgetRevenue.GetCommonRevenue()));
  AddLine(text, Line("newDay_budgetSpending", budgetRevenue.GetCommonSpending()));
  AddChange(text, "newDay_otherPayments", otherBudgetChanges);
  baseText.text = text;
}

void NewDayMenu::ShowAditionalBudgetInfo() {
  PlaySound(SoundType::Click);
  additionalInfoMenu.Show();
  // Remembers which details are open, so that Relabel knows which text to compose again.
  details_ = Details::Budget;
  ComposeBudgetDetails();
}

void NewDayMenu::ComposeBudgetDetails() {
  additionalTitle.text = Localization::GetLocalized("newDay_additional_budget_title");
  const BudgetRevenue& b = budgetRevenueToday;
  std::string text;
  AddLine(text, Line("newDay_additional_budget_revenue", b.individualTaxRevenue));
  // Tax revenue and service spending are listed even at zero; this line and the other optional
  // ones appear only when there is something to tell.
  if (b.buisnessTaxRevenue != 0) AddLine(text, Line("newDay_additional_budget_buisnessTaxRevenue", b.buisnessTaxRevenue));
  if (b.prostitutionRevenue != 0)
    AddLine(text, Line("newDay_additional_budget_prostitutionRevenue", b.prostitutionRevenue));
  AddLine(text, Line("newDay_additional_budget_serviceSpending", b.serviceSpeding));
  if (b.socialSpeding != 0) AddLine(text, Line("newDay_additional_budget_socialSpending", b.socialSpeding));
  AddChange(text, "newDay_additional_budget_other", otherBudgetChanges);
  additionalBaseText.text = text;
}

void NewDayMenu::ShowAditionalPopulationInfo() {
  PlaySound(SoundType::Click);
  additionalInfoMenu.Show();
  details_ = Details::Population;
  ComposePopulationDetails();
}

void NewDayMenu::ComposePopulationDetails() {
  additionalTitle.text = Localization::GetLocalized("newDay_additional_population_title");
  const PopulationGrowth& p = populationGrowthToday;
  std::string text = Line("newDay_additional_population_born", p.born);
  const std::pair<const char*, int> causes[] = {
      {"migrants", p.migrants},           {"died", p.diedFromAge},
      {"diedFromWars", p.diedFromWars},   {"diedFromMurders", p.diedFromMuders},
      {"diedFromEpidemies", p.diedFromEpidemies}, {"diedFromSuicide", p.diedFromSuicide},
  };
  // Each suffix completes a text key, so "migrants" gives "newDay_additional_population_migrants".
  // Deaths from age use the plain "died".
  for (auto& [suffix, figure] : causes)
    if (figure > 0) AddLine(text, Line(std::string("newDay_additional_population_") + suffix, figure));
  // These three figures add up to otherPopulationChanges, the single line in the main report.
  AddChange(text, "newDay_additional_population_reportedOnly", reportedOnlyDeaths);
  AddChange(text, "newDay_additional_population_housing", housingCorrection);
  AddChange(text, "newDay_additional_population_elsewhere", populationChangedBetweenReports);
  if (!epidemicKeys.empty()) {
    // The line break needs no check for empty text, because the line for births is always there.
    text += "\n" + Localization::GetLocalized("newDay_additional_population_epidemies") + ": ";
    for (auto& key : epidemicKeys) text += Localization::GetLocalized("epidemy_" + key) + "; ";
  }
  additionalBaseText.text = text;
}

// The report stays paused on the screen; a change of language reads it out again.
void NewDayMenu::Relabel() {
  if (!newDayMenu.shown) return;
  // Reckon must not run here: lastCount already holds this morning's figures, so the differences
  // would come out wrong.
  ComposeReport();
  if (details_ == Details::Budget) ComposeBudgetDetails();
  if (details_ == Details::Population) ComposePopulationDetails();
}

void NewDayMenu::CloseAdditionalInfo() {
  PlaySound(SoundType::ClickDecline);
  additionalInfoMenu.Hide();
  // Without this reset, a change of language would go on composing text for the closed panel.
  details_ = Details::None;
}

}  // namespace game
