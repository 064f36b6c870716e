#pragma once
#include <string>

namespace game {

// A running epidemic. Its cases grow each day before the day's dead are taken
// off them; nothing bounds the cases by the population.
class Epidemy {
 public:
  float mortality = 0;
  int casesNumber = 0;
  float spreadSpeed = 0;
  std::string nameKey;
  std::string selfName;

  // Announces itself on the information board.
  Epidemy(const std::string& name, float mortality, int casesNumber, float spreadSpeed);

  void Rename();
  void CalculateNewCasesInNewDay();
  int GetDeathsInNewDay();
  // Ends the epidemic: its record leaves the state's list at the next daily count.
  void Stop() { stopped = true; }
  bool IsStopped() const { return stopped; }

  static int NewCases(float spreadSpeed, int casesNumber, float u);
  static int Deaths(float mortality, int casesNumber, float u);

 private:
  bool stopped = false;
};

}  // namespace game
