/*
 * Records one day's births, arrivals and deaths by cause, with totals for each side; the net
 * change is GetNew minus GetDied.
 */
#pragma once
#include <string>

namespace game {

// One day's change of population.
struct PopulationGrowth {
  int born = 0;
  int migrants = 0;
  int died = 0;  // not filled; the causes below are
  int diedFromWars = 0;
  int diedFromMuders = 0;
  int diedFromSuicide = 0;
  int diedFromAge = 0;
  int diedFromEpidemies = 0;

  PopulationGrowth() = default;
  // Age comes before suicide here, the reverse of the field order, and swapped integers would
  // compile unnoticed.
  PopulationGrowth(int born_, int migrants_, int wars, int murders, int age, int suicide, int epidemies)
      : born(born_),
        migrants(migrants_),
        diedFromWars(wars),
        diedFromMuders(murders),
        diedFromSuicide(suicide),
        diedFromAge(age),
        diedFromEpidemies(epidemies) {}

  int GetNew() const { return born + migrants; }
  // Sums the causes and leaves out died, which the constructor does not set.
  int GetDied() const { return diedFromWars + diedFromMuders + diedFromSuicide + diedFromAge + diedFromEpidemies; }
  std::string ToString() const { return "Person:"; }
};

}  // namespace game
