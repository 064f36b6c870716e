#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/map/HexUnit.h"
#include "game/state/Army.h"
#include "game/state/BudgetRevenue.h"
#include "game/state/Economy.h"
#include "game/state/Epidemy.h"
#include "game/state/PoliticalCompass.h"
#include "game/state/Politics.h"
#include "game/state/PopulationGrowth.h"
#include "game/state/Society.h"
#include "game/ui/Relabelled.h"

namespace game {

class Character;
class House;
class Solider;
class StateBuildingController;

// The base of every state on the map: the player's Reich, the neighbours, Sealand
// and the neutral water. It owns the state's records, ticks them once a day in a
// fixed order, keeps its wars and writes its description for the panels.
class AState : public engine::Component, public Renamed {
 public:
  using DayTickEconomy = std::function<void(const BudgetRevenue&, const PopulationGrowth&, int deltaRating)>;
  using WarActionsTick = std::function<void()>;

  static constexpr float lemmingsPerMan = 0.08f;

  PoliticalCompass stateCourseCompass;
  // The records are made by each state's start routine; until then they are absent.
  std::unique_ptr<Economy> economy;
  std::unique_ptr<Society> society;
  std::unique_ptr<Politics> politics;
  std::unique_ptr<Army> army;
  engine::Ref<Character> governor;
  std::vector<AState*> enemies;
  int ecology = 0;
  int militaryRate = 0;
  int dayToUnlockNuclearWeapon = 0;  // 0: never
  bool ownsNuclearButton = false;
  float wastePerPersonPerDay = 0.9f;
  float cooperationRate = 0;
  bool isProstitutionLegal = false;
  bool isSameSexMarriageAllowed = true;
  float energy = 0;
  float wasteVolume = 0;
  // A soldier killed in battle keeps its entry; every loop skips the dead.
  std::vector<engine::Ref<Solider>> soliders;
  std::vector<House*> houses;
  int armyLevel = 1;
  bool isInWar = false;
  std::vector<Epidemy> epidemies;
  std::vector<DayTickEconomy> OnDayTicked;
  std::vector<WarActionsTick> OnWarTicked;
  HexUnit hexRef;
  int HexesCountOnStart = 0;

  virtual std::string GetSelfName() const;
  // Its currency, businesses and epidemics in the language now spoken.
  void Rename() override;
  virtual bool doApplyAI() const { return true; }

  void DayTick();
  // The states the clock ticks, in its order: Reich, Dystopia, Utopia (never Sealand).
  static std::vector<AState*> DayTickOrder();

  bool IsInWarWith(const AState* state) const;
  void StartWar(AState* enemy);
  void MakePeace(AState* enemy);
  void StopWar(AState* enemy);
  void OnWarDeclared(AState* enemy);
  void OnMakePeaceWith(AState* enemy);
  void OnWarStopped(AState* enemy);
  AState* GetRandomEnemy() const;
  // One war tick against one enemy: now and then a soldier bought, every soldier's turn started.
  void ApplyWarAI(AState* enemy);

  static int GetMultiplier(bool condition) { return condition ? 1 : -1; }
  static int CalculateMultiplier(CompassDirection targetDirection) {
    return targetDirection == CompassDirection::Left ? -1 : 1;
  }
  void ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection directionPositiveValue, int delta);
  void RemoveBuisness(const std::string& nameKey);

  // Another state asks this one for power; the answer comes 10 to 15 s later.
  void OnAskedEnergyRoutine(AState* state);

  int CountHexes() const;
  float CalculatePercentsFromTerritoryLeft() const;

  std::string GetDescription(bool showingPlayerState) const;
  std::string GetPoliticalInfo(bool showingPlayerState) const;
  static std::string AddStateParameter(const std::string& key, int t);
  static std::string AddStateParameter(const std::string& key, float t);
  static std::string AddStateParameter(const std::string& key, const std::string& t);

  void UpdateLemmings();
  void CheckUnlockNuclearWeapon();
  // Figures wanted for a population: population × 0.08, halves to even.
  static int LemmingsTarget(int population);
  // The drift of the ruler's rating keeps it inside 0..100 only while it is inside.
  static int DriftedRating(int rating, int deltaRating);

  // The state's city builder, on the state's own scene object.
  StateBuildingController* buildingController() const;

  // The clock's day (1 before the clock exists) and the level's map, without
  // making either where the scene has none.
  static int Today();
  static class Map* FindMap();

 protected:
  void Awake() override;

  engine::Routine TryToApplyWarAI();
  engine::Routine UnlockNuclearWeapon();
  engine::Routine AnswerEnergyRequest(AState* state);
  // The player's declaration of war on the board, once the fight that started it is seen.
  engine::Routine AnnounceWar(AState* enemy);
  // A soldier of either side is being hit, or a blow's number still floats.
  bool IsFightingWith(const AState* enemy) const;
  static constexpr double warNewsPatience = 6;  // seconds a fight may hold the news back

 private:
  void RemoveEnemy(AState* enemy);
};

// Each concrete state keeps one cached instance of itself: found in the scene,
// or made on an object named "Instance of <class>". A second live one removes itself.
template <class T>
struct CachedState {
  static inline T* cached = nullptr;

  static T* Get() {
    if (cached && !cached->gameObject().IsDestroyed()) return cached;
    cached = nullptr;
    auto& runtime = engine::Runtime::Current();
    if (runtime.scene().IsUnloading()) return nullptr;
    cached = runtime.FindObjectOfType<T>();
    if (!cached) cached = runtime.scene().CreateObject("Instance of " + std::string(T::kTypeName)).template AddComponent<T>();
    return cached;
  }
  // True when `self` came second and has removed its object.
  static bool RejectNewcomer(T* self) {
    if (cached && cached != self && !cached->gameObject().IsDestroyed()) {
      self->gameObject().scene().Destroy(self->gameObject());
      return true;
    }
    cached = self;
    return false;
  }
  static void Forget(T* self) {
    if (cached == self) cached = nullptr;
  }
};

}  // namespace game
