#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/state/PoliticalCompass.h"
#include "game/state/PopulationGrowth.h"

namespace game {

class AState;
class Economy;

// A state's people: how many, where they live, how they are born and how they die.
class Society {
 public:
  using CalculatePopulationDelegate = std::function<void()>;
  using ChangedPopulation = std::function<void(int delta, int population)>;

  float suicideRate = 0.02f;
  // Houses take tenants out of this field directly when they fall; everyone
  // else goes through SetPopulation.
  int population = 0;
  int settledPeople = 0;
  int homeless = 0;
  int maxPeopleAvailable = 0;  // the sum of the capacities of the state's houses
  float birthCoefficient = 0;
  float hikikomoriPercent = 0;
  int todayCommitedSuicieds = 0;
  std::optional<PoliticalCompass> compass;  // only the player's society has a view of its own
  AState* state = nullptr;
  std::vector<CalculatePopulationDelegate> OnCalculatePopulation;
  std::vector<ChangedPopulation> OnChangedPopulation;
  float deathCoefficient = 0;
  bool isHypergamyActive = false;
  // What the houses (and the floor of nobody) made of the last daily change: the
  // population it came to, less the one it asked for.
  int housingCorrection = 0;

  Society(AState* owner, float birthCoefficient, float deathCoefficient);

  float CrimeRate() const { return crimeRate; }
  void SetCrimeRate(float value);
  int Population() const { return population; }
  void SetPopulation(int value) { SetPopulationWithRecalculating(value); }
  int placesForPeopleLeft() const { return maxPeopleAvailable - population; }
  Economy* economy() const;

  void SetPopulationWithRecalculating(int newPopulation);
  void RecalculateHousesPlaces(int number);

  PopulationGrowth CalculatePopulationGrowth();
  int CalculatePeopleBorn();
  int CalculateMigrantsArrived();
  int CalculateDeathsFromAge();
  int CalculateMurders() const;
  int CalculateDeathsFromWars();
  int CalculateDeathsFromSuicides();
  int CalculateDeathsFromAllEpidemies();

  int GetHowMuchPlaceLeftPercents() const;
  std::string GetDescription(bool showingPlayerState) const;

  // The worked formulas, for the given draws.
  static float BirthFactor(int ecology);
  static int DeathsFromAge(int population, float d) {
    return static_cast<int>(1 + static_cast<float>(population) * 0.01f * (d + 1));
  }
  static int Murders(int population, float crimeRate);
  int Suicides(int population, int j, int k, int counted) const;

 private:
  float crimeRate = 1.5f;
  int Ecology() const;
};

}  // namespace game
