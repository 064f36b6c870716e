#pragma once
#include <string>

namespace game {

// A state's money; its worth is told against one common standard unit.
class Currency {
 public:
  float rateToStandartUnit = 1;
  std::string selfName;
  std::string nameKey;

  Currency() = default;
  Currency(const std::string& name, float ratio);

  void Rename();
  float GetCourseTo(const Currency& currency) const { return currency.rateToStandartUnit / rateToStandartUnit; }
  static float GetRate(const Currency& a, const Currency& b) { return b.rateToStandartUnit / a.rateToStandartUnit; }
};

enum class PensionSystemType { SocialInsurance, SocialAssistance, Voluntary };

// The pension pot: it takes its contribution from every payment put through it.
class PensionFund {
 public:
  float dailyContribution = 0;
  float capital = 0;
  int age = 0;
  PensionSystemType type = PensionSystemType::SocialInsurance;

  PensionFund(PensionSystemType type, int age, float capital, float contribution)
      : dailyContribution(contribution), capital(capital), age(age), type(type) {}

  void GetPayment(float money) { capital += dailyContribution * money; }
};

}  // namespace game
