#pragma once
#include <functional>
#include <string>

#include "game/map/MapTypes.h"
#include "game/state/AState.h"

namespace game {

class IndicatorUI;
class NewDayMenu;

// What the player's state tells parts of the level that come with their own
// screens and characters: the business list, the news, the Angel and the
// paintings. Each link is set by the part that owns the screen or the
// character; an unset link is skipped.
struct ReichLinks {
  // The business-list button is shown exactly while there are businesses.
  std::function<void(bool)> showBuisnessListButton;
  // The newspaper about the suicides (its double article 10 with the count).
  std::function<void(int suicidesCommited)> printSuicidesNewspaper;
  // The Angel's request to outlaw the book, after deltaTime seconds.
  std::function<void(double deltaTime)> askToProhibitBook;
  // The painting won when the state has no free place left.
  std::function<void()> unlockPiranesi;
};

// The player's state.
class Reich : public AState {
  Z_COMPONENT(Reich)
 public:
  static Reich* instance();

  ReichLinks links;
  int militarynRate = 0;
  bool isFishingAllowed = false;
  bool isObservatoryBuilt = false;
  bool isStockExchangeBuilt = false;
  bool isBookLegal = true;
  int suicidesCommited = 0;
  bool isBankBuilt = false;
  bool mamontovNotifiedLowEnergy = false;
  bool builtBrickworks = false;
  bool isElectricityEconomyEnabled = false;

  bool doApplyAI() const override { return false; }

  // The rating through the HUD: clamped to 0..100 and shown with "%".
  int Rating() const { return politics ? politics->rulerRating : 0; }
  void SetRating(int value);
  bool IsBorderWithDystopiaOpened() const { return isBorderWithDystopiaOpened; }
  void SetIsBorderWithDystopiaOpened(bool value) { isBorderWithDystopiaOpened = value; }
  bool IsBorderWithUtopiaOpened() const { return isBorderWithUtopiaOpened; }
  // An open border brings crime along with the migrants; a closed one keeps some out.
  void SetIsBorderWithUtopiaOpened(bool value);

  // The indicator panel and the new-day menu of the level, when it has them.
  IndicatorUI* indicatorUI() const;
  NewDayMenu* newDayMenu() const;

  void IndicatePopulation(int delta, int population);
  void UpdateBudget(int budget);
  int CalculateAdditionalRevenue();
  void CheckNumberOfBuisnesses(int number);
  void DayTicked(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth, int deltaRating);

  void IncreaseArmyLevel();
  void BuildAWall(AState* OppositeCountry, MapDirection direction);
  void BuildObservatory(int price);
  void BuildBank(int price);
  void BuildStockExchange(int price);
  // Hands the ruler the nuclear button after deltaTine seconds of game time.
  void UnlockNuclearButton(double deltaTine);
  void UnlockNuclearButtonNow() { UnlockNuclearButton(0); }
  void EnableHypergamy();
  void LegaliseProstitution();
  void IllegaliseProstitution();
  void AddFishingBuisness(Buisness::Condition CheckConditionFunction, Buisness::Revenue CalculateRevenueFunction);
  void AddDatingBuisness();
  void AddWoodworkingBuisness(Buisness::Condition CheckConditionFunction, Buisness::Revenue CaulateRevenueFunction);
  void AddObservatoryBuisness(Buisness::Condition CheckConditionFunction, Buisness::Revenue CaulateRevenueFunction);
  void ReplaceGovernmentWithSocialisic();
  void EnableElectricityEconomy();
  void DisableElectricityEconomy();
  void StartMassiveSuicides(int amountOfSuicides);
  void StartSuicideVawe(int amountOfSuicides);
  void CreatePensionFund(PensionSystemType type);
  void GoBankrupt();
  void PoisonedToDeath(const std::string& textShowOnLose);
  static bool CanEarnMoneyDating() { return true; }
  static int CalculateDatingEarning() { return 0; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartReich();
  engine::Routine UnlockNuclearButtonRoutine(double deltaTine);
  engine::Routine EnableHypergamyRoutine(double delay);
  engine::Routine LegaliseProstitutionRoutine(double delay);
  engine::Routine AddFishingBuisnessRoutine(Buisness::Condition condition, Buisness::Revenue revenue);
  engine::Routine AddObservatoryBuisnessRoutine(Buisness::Condition condition, Buisness::Revenue revenue);
  engine::Routine CreateArticleAboutSuicides(double deltaTime);
  engine::Routine CommitSuicide(double deltaTime);
  void SwitchFirstHouseLight(bool on);
  void BuildInRandomPlace(const std::string& buildingTemplate, double delay);

  bool isBorderWithDystopiaOpened = true;
  bool isBorderWithUtopiaOpened = true;
};

}  // namespace game
