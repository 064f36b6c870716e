#include "game/ui/NewDayMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"

namespace game {

namespace {
std::string Line(const std::string& key, int value) {
  return Localization::GetLocalized(key) + ": " + std::to_string(value);
}
void AddLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += "\n";
  text += line;
}
}  // namespace

NewDayMenu* NewDayMenu::instance() { return engine::Runtime::Current().FindObjectOfType<NewDayMenu>(); }

void NewDayMenu::ShowNewDayNotification(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth,
                                        std::vector<std::string> epidemics) {
  if (auto* date = Date::Instance(); date && date->autoDayTick) return;
  additionalInfoMenu.Hide();
  budgetRevenueToday = budgetRevenue;
  populationGrowthToday = populationGrowth;
  epidemicNames = std::move(epidemics);
  newDayMenu.Show();
  title.text = Localization::GetLocalized("newDay_title") + " " + std::to_string(Date::Instance()->Day());
  std::string text;
  AddLine(text, Line("newDay_newCivils", populationGrowth.GetNew()));
  AddLine(text, Line("newDay_peopleDied", populationGrowth.GetDied()));
  AddLine(text, Line("newDay_revenue", budgetRevenue.GetCommonRevenue()));
  AddLine(text, Line("newDay_budgetSpending", budgetRevenue.GetCommonSpending()));
  baseText.text = text;
}

void NewDayMenu::ShowAditionalBudgetInfo() {
  PlaySound(SoundType::Click);
  additionalInfoMenu.Show();
  additionalTitle.text = Localization::GetLocalized("newDay_additional_budget_title");
  const BudgetRevenue& b = budgetRevenueToday;
  std::string text;
  AddLine(text, Line("newDay_additional_budget_revenue", b.individualTaxRevenue));
  if (b.buisnessTaxRevenue != 0) AddLine(text, Line("newDay_additional_budget_buisnessTaxRevenue", b.buisnessTaxRevenue));
  if (b.prostitutionRevenue != 0)
    AddLine(text, Line("newDay_additional_budget_prostitutionRevenue", b.prostitutionRevenue));
  AddLine(text, Line("newDay_additional_budget_serviceSpending", b.serviceSpeding));
  if (b.socialSpeding != 0) AddLine(text, Line("newDay_additional_budget_socialSpending", b.socialSpeding));
  additionalBaseText.text = text;
}

void NewDayMenu::ShowAditionalPopulationInfo() {
  PlaySound(SoundType::Click);
  additionalInfoMenu.Show();
  additionalTitle.text = Localization::GetLocalized("newDay_additional_population_title");
  const PopulationGrowth& p = populationGrowthToday;
  std::string text = Line("newDay_additional_population_born", p.born);
  const std::pair<const char*, int> causes[] = {
      {"migrants", p.migrants},           {"died", p.diedFromAge},
      {"diedFromWars", p.diedFromWars},   {"diedFromMurders", p.diedFromMuders},
      {"diedFromEpidemies", p.diedFromEpidemies}, {"diedFromSuicide", p.diedFromSuicide},
  };
  for (auto& [suffix, figure] : causes)
    if (figure > 0) AddLine(text, Line(std::string("newDay_additional_population_") + suffix, figure));
  if (!epidemicNames.empty()) {
    text += "\n" + Localization::GetLocalized("newDay_additional_population_epidemies") + ": ";
    for (auto& name : epidemicNames) text += name + "; ";
  }
  additionalBaseText.text = text;
}

void NewDayMenu::CloseAdditionalInfo() {
  PlaySound(SoundType::ClickDecline);
  additionalInfoMenu.Hide();
}

}  // namespace game
