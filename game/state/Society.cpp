/*
 * Works out how a state's population changes in a day and keeps it within what its houses hold.
 * CalculatePopulationGrowth gathers births, migrants and deaths, then passes the wanted total to
 * SetPopulationWithRecalculating, which clamps it, moves tenants through RecalculateHousesPlaces
 * and tells the subscribers. maxPeopleAvailable therefore has to be current before a change.
 * Suicides and DeathsFromAge take their draws as arguments, so the same input gives the same
 * result.
 */
#include "game/state/Society.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/buildings/House.h"
#include "game/core/Extensions.h"
#include "game/state/AState.h"
#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
engine::Random& Chance() { return engine::Runtime::Current().random; }
}  // namespace

Society::Society(AState* owner, float birthCoefficient_, float deathCoefficient_)
    : birthCoefficient(birthCoefficient_),
      hikikomoriPercent(Chance().Range(1.0f, 2.0f)),
      state(owner),
      deathCoefficient(deathCoefficient_) {}

// The ceiling of 100 keeps Murders from exceeding the population.
void Society::SetCrimeRate(float value) { crimeRate = std::clamp(value, 0.0f, 100.0f); }

Economy* Society::economy() const { return state ? state->economy.get() : nullptr; }

int Society::Ecology() const { return state ? state->ecology : 0; }

// With room for 100 and 90 living here, a request for 120 becomes 100: ten people are housed and
// subscribers get (10, 100). Only the player's state shows the notice, which has to be tested
// before the clamp hides the excess.
void Society::SetPopulationWithRecalculating(int newPopulation) {
  if (newPopulation == population) return;
  if (newPopulation > maxPeopleAvailable && dynamic_cast<Reich*>(state))
    if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard("noFreeHousesLeft", true);
  newPopulation = std::clamp(newPopulation, 0, std::max(maxPeopleAvailable, 0));
  RecalculateHousesPlaces(newPopulation - population);
  const int old = population;
  population = newPopulation;
  // A clamp can bring the value back to where it was; that is no change to announce.
  if (newPopulation == old) return;
  // Iterates over a copy, so a handler may subscribe or unsubscribe without breaking the loop.
  for (auto& handler : std::vector(OnChangedPopulation)) handler(newPopulation - old, newPopulation);
}

// A positive number moves people in, a negative one moves them out; passes over the houses repeat
// until it reaches zero or no house has room.
void Society::RecalculateHousesPlaces(int number) {
  if (!state) return;
  while (number != 0) {
    // Stop once nobody can move: every house is full (or empty) for this change.
    int room = 0;
    for (const House* house : state->houses) room += number > 0 ? house->capacity - house->tenants : house->tenants;
    if (room <= 0) {
      engine::Log::Warning("RecalculateHousesPlaces: " + std::to_string(number) + " people found no house to move");
      return;
    }
    for (House* house : state->houses) {
      if (number == 0) break;
      number -= house->RecalculateTenantsAndReturnRemains(number);
    }
  }
}

// Ecology 5 gives 1.2, while -7 gives 0.72 and is raised to 0.75; from 10 upwards the factor stays
// at 1.4.
float Society::BirthFactor(int ecology) { return std::clamp(1 + 0.04f * static_cast<float>(ecology), 0.75f, 1.4f); }

// The added 1 gives a birth even to an empty state, but each reduction truncates, so a single
// birth drops to 0 under any of them. Eleven births under all three become 9, then 8, then 7.
int Society::CalculatePeopleBorn() {
  const float f = BirthFactor(Ecology());
  int born =
      static_cast<int>(birthCoefficient * f * static_cast<float>(population) * Chance().Range(0.9f, 1.1f)) + 1;
  if (state && state->isProstitutionLegal) born = static_cast<int>(static_cast<float>(born) * 0.9f);
  if (state && state->isSameSexMarriageAllowed) born = static_cast<int>(static_cast<float>(born) * 0.95f);
  if (isHypergamyActive) born = static_cast<int>(static_cast<float>(born) * 0.9f);
  return born;
}

// Each open border brings up to 3% of that neighbour's population, rounded down; the neighbour's
// own count is not lowered here.
int Society::CalculateMigrantsArrived() {
  auto* reich = dynamic_cast<Reich*>(state);
  if (!reich) return 0;
  int migrants = 0;
  auto& runtime = engine::Runtime::Current();
  if (reich->IsBorderWithDystopiaOpened())
    if (auto* dystopia = runtime.FindObjectOfType<Dystopia>(); dystopia && dystopia->society)
      migrants += static_cast<int>(Chance().Range(0.0f, 1.5f) * 0.02f * static_cast<float>(dystopia->society->Population()));
  if (reich->IsBorderWithUtopiaOpened())
    if (auto* utopia = runtime.FindObjectOfType<Utopia>(); utopia && utopia->society)
      migrants += static_cast<int>(Chance().Range(0.0f, 1.5f) * 0.02f * static_cast<float>(utopia->society->Population()));
  return migrants;
}

// At least one person dies: 150 people and a draw of 2 give 1 + 4.5, cut to 5.
int Society::CalculateDeathsFromAge() {
  return DeathsFromAge(population, Chance().Range(0.3f * deathCoefficient, deathCoefficient));
}

int Society::CalculateDeathsFromWars() {
  const int enemies = state ? static_cast<int>(state->enemies.size()) : 0;
  return enemies * Chance().Range(1, 2);
}

// The early return avoids dividing by zero; 100 people at a rate of 1.5 give 1 murder.
int Society::Murders(int population, float crimeRate) {
  if (crimeRate <= 0) return 0;
  return static_cast<int>(static_cast<float>(population) / (100 / crimeRate));
}

int Society::CalculateMurders() const { return Murders(population, crimeRate); }

// A j of 0 replaces the counted suicides with 1. For 120 people, rate 0.02, 1.5% recluses, k 40
// and 3 counted, the parts are 0, 3 and 2, and half of 5 is cut to 2; with j 0 it would be 1.
int Society::Suicides(int populationBefore, int j, int k, int counted) const {
  const int s = j == 0 ? 1 : counted;
  const int recluses = static_cast<int>(hikikomoriPercent * 0.01f * suicideRate * static_cast<float>(k));
  const int share = static_cast<int>(suicideRate * static_cast<float>(populationBefore));
  return static_cast<int>(0.5f * static_cast<float>(recluses + s + share));
}

// Reading the day's counter also clears it, as CalculatePopulationGrowth does, so whichever runs
// second counts none.
int Society::CalculateDeathsFromSuicides() {
  const int counted = todayCommitedSuicieds;
  todayCommitedSuicieds = 0;
  const int j = Chance().Range(0, 3);
  const int k = Chance().Range(25, 50);
  return Suicides(population, j, k, counted);
}

int Society::CalculateDeathsFromAllEpidemies() {
  if (!state) return 0;
  std::erase_if(state->epidemies, [](const Epidemy& e) { return e.IsStopped(); });
  int deaths = 0;
  for (auto& epidemy : state->epidemies) deaths += epidemy.GetDeathsInNewDay();
  return deaths;
}

PopulationGrowth Society::CalculatePopulationGrowth() {
  const int born = CalculatePeopleBorn();
  const int migrants = CalculateMigrantsArrived();
  const int age = CalculateDeathsFromAge();
  const int wars = CalculateDeathsFromWars();
  const int murders = CalculateMurders();
  const int counted = todayCommitedSuicieds;
  todayCommitedSuicieds = 0;
  const int j = Chance().Range(0, 3);
  const int k = Chance().Range(25, 50);
  const int epidemics = CalculateDeathsFromAllEpidemies();
  // Kept because the suicide figure is based on the population before today's change.
  const int before = population;
  // Suicides and epidemics are only reported here: the suicide wave takes its
  // dead itself, and the epidemics' dead are news, not arithmetic.
  const int wanted = population + born + migrants - age - wars - murders;
  SetPopulationWithRecalculating(wanted);
  // Wanting 108 with room for 100 gives -8; wanting -2 gives +2. It is set before the handlers
  // run, so they can read it.
  housingCorrection = population - wanted;
  const int suicides = Suicides(before, j, k, counted);
  for (auto& handler : std::vector(OnCalculatePopulation)) handler();
  return PopulationGrowth(born, migrants, wars, murders, age, suicides, epidemics);
}

// Without any housing the answer is 0, which also avoids the division; 150 people in 200 places
// leave 25.
int Society::GetHowMuchPlaceLeftPercents() const {
  if (maxPeopleAvailable <= 0) return 0;
  return static_cast<int>(static_cast<float>(maxPeopleAvailable - population) / static_cast<float>(maxPeopleAvailable) *
                          100);
}

std::string Society::GetDescription(bool) const {
  return ParameterLine("ui_worlInfo_population", population) +
         ParameterLine("ui_worlInfo_placesLeft", maxPeopleAvailable - population) +
         ParameterLine("ui_worlInfo_crimeRate", crimeRate);
}

}  // namespace game
