#pragma once
#include <functional>
#include <string>

namespace game {

class IJuridicalPerson;

enum class BuisnessArea { Food, Culture, Escort, Medicine, Production };

// A private business of the player's state. Each day it earns, pays its
// corporate tax and keeps the rest as capital.
class Buisness {
 public:
  using Condition = std::function<bool()>;
  using Revenue = std::function<int()>;

  std::string selfName;
  int capital = 1;
  BuisnessArea area = BuisnessArea::Food;
  float risk = 0;
  const IJuridicalPerson* owner = nullptr;
  Condition CanEarnMoney;           // none: it may always earn
  Revenue CalculateGrossRevenue;    // none: the default rule

  // Without a revenue rule of its own the business earns by the default rule.
  Buisness(std::string nameKey, int maxDailyRevenue, float risk01, const IJuridicalPerson* owner,
           BuisnessArea buisnessArea, Condition checkCondition = {}, Revenue calculateRevenue = {});

  const std::string& nameKey() const { return _nameKey; }
  int maxDailyRevenue() const { return _maxDailyRevenue; }
  std::string GetOwnerName() const;
  void Rename();

  // One day of business; returns the tax it pays.
  int TickAndGetTax(float tax);
  // A random integer from the floor up to (not including) the maximum; the
  // floor is (1 − risk) × u of the maximum, u in [0.65, 1.2].
  int CalculateDefaultGrossRevenue();
  // The floor of the default rule for a given draw u.
  static int DefaultRevenueFloor(float risk, int maxDailyRevenue, float u);

 private:
  std::string _nameKey;
  int _maxDailyRevenue = 0;
};

}  // namespace game
