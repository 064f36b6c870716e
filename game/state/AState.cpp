/*
 * Carries a state through its day, its wars and its dealings with neighbours. DayTick updates the
 * records first, then starts the slower work as routines, and last tells the subscribers. Wars are
 * kept on both sides: StartWar, MakePeace and StopWar change this state and call the matching
 * On... method on the other, so both enemies lists agree. Notices go to the information board as
 * functions that hold plain state pointers, so those states must still exist whenever the text is
 * composed.
 */
#include "game/state/AState.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Character.h"
#include "game/characters/Joe.h"
#include "game/chronicle/Diary.h"
#include "game/core/Date.h"
#include "game/core/Extensions.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Sealand.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"
#include "game/units/DamageText.h"
#include "game/units/Solider.h"

namespace game {

namespace {
engine::Random& Chance() { return engine::Runtime::Current().random; }
// The notices are composed when shown, and again should the language change while they are up.
void ShowBoard(std::function<std::string()> compose) {
  // Without a level UI the notice is dropped, not queued.
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard(std::move(compose));
}
// Unlike a board notice, the text arrives already composed, so the diary is handed the wording of
// the language spoken at that moment.
void LogAction(const std::string& text, AState* state) {
  if (auto* diary = Diary::Instance()) diary->LogNewAction(text, state);
}
}  // namespace

void AState::Awake() { hexRef = HexUnit::ForState(TypeName()); }

std::string AState::GetSelfName() const { return Localization::GetLocalized("region_" + std::string(TypeName())); }

// Safe to call before the start routine has run: records not made yet are skipped.
void AState::Rename() {
  if (economy) {
    economy->currency.Rename();
    if (economy->buisnesses)
      for (auto& buisness : *economy->buisnesses) buisness.Rename();
  }
  for (auto& epidemy : epidemies) epidemy.Rename();
}

int AState::Today() {
  auto* date = engine::Runtime::Current().FindObjectOfType<Date>();
  return date ? date->Day() : 1;
}

Map* AState::FindMap() { return engine::Runtime::Current().FindObjectOfType<Map>(); }

StateBuildingController* AState::buildingController() const {
  return gameObject().GetComponent<StateBuildingController>();
}

// ---- the daily tick -------------------------------------------------------

int AState::DriftedRating(int rating, int deltaRating) {
  // A step that would land outside 0..100 is refused, not clamped: 0 with -1 stays 0. The same
  // test holds a rating of 104 at 104, because 103 is still outside, while 101 with -1 becomes
  // 100.
  const int drifted = rating + deltaRating;
  return drifted >= 0 && drifted <= 100 ? drifted : rating;
}

void AState::DayTick() {
  // Both start out default-made, so subscribers still get a value for a record that does not exist
  // yet.
  BudgetRevenue budgetRevenue;
  PopulationGrowth populationGrowth;
  if (economy) budgetRevenue = economy->CalculateaBudgetChangeNewDay();
  if (society) populationGrowth = society->CalculatePopulationGrowth();
  const int deltaRating = Chance().Range(-1, 1);
  if (politics) politics->rulerRating = DriftedRating(politics->rulerRating, deltaRating);
  if (!economy || !society || !politics)
    engine::Log::Warning(std::string(TypeName()) + " ticked before its start routine made its records");
  UpdateLemmings();
  CheckUnlockNuclearWeapon();
  // The routine waits before it acts, so the subscribers below are told of the day before any war
  // move is made.
  StartRoutine(TryToApplyWarAI());
  // Handlers run over a copy, so one that subscribes or unsubscribes during the tick cannot
  // invalidate the loop; its change counts from the next tick. They receive the drawn delta even
  // when DriftedRating refused it.
  for (auto& handler : std::vector(OnDayTicked)) handler(budgetRevenue, populationGrowth, deltaRating);
  for (auto& handler : std::vector(OnWarTicked)) handler();
}

std::vector<AState*> AState::DayTickOrder() {
  auto& runtime = engine::Runtime::Current();
  // A state missing from the scene is left out, so the list may be shorter and positions in it do
  // not identify a state.
  std::vector<AState*> order;
  if (auto* reich = runtime.FindObjectOfType<Reich>()) order.push_back(reich);
  if (auto* dystopia = runtime.FindObjectOfType<Dystopia>()) order.push_back(dystopia);
  if (auto* utopia = runtime.FindObjectOfType<Utopia>()) order.push_back(utopia);
  return order;
}

int AState::LemmingsTarget(int population) {
  // 120 people give 9.6, hence 10 figures.
  return Extensions::RoundToEven(static_cast<double>(population) * static_cast<double>(lemmingsPerMan));
}

void AState::UpdateLemmings() {
  if (!society) return;
  auto* builder = buildingController();
  if (!builder) return;
  // The size is cast to int so that a surplus comes out negative and the loop does nothing, where
  // unsigned arithmetic would wrap to a huge count. Figures are only added here: with a target of
  // 10 and 7 present, 3 are spawned; with 12 present, none are removed.
  const int missing = LemmingsTarget(society->Population()) - static_cast<int>(builder->lemmings.size());
  for (int i = 0; i < missing; ++i) builder->SpawnLemming();
}

void AState::CheckUnlockNuclearWeapon() {
  // The cheap tests come first, and a day of 0 must be ruled out explicitly, since every later day
  // would otherwise count as past it.
  if (dayToUnlockNuclearWeapon == 0 || ownsNuclearButton || Today() < dayToUnlockNuclearWeapon) return;
  // Reaching the day only opens the chance: each daily tick from then on draws again, so the
  // weapon arrives on an unpredictable day.
  if (Chance().Range(0, 7) == 0) StartRoutine(UnlockNuclearWeapon());
}

engine::Routine AState::UnlockNuclearWeapon() {
  co_await engine::WaitForSeconds{13};
  ownsNuclearButton = true;
  stateCourseCompass.ModifyValue(CompassDirection::Authoritarian, 8);
  ShowBoard([this] { return GetSelfName() + " " + Localization::GetLocalized("information_hasNuclearWeapon"); });
  LogAction(Localization::GetLocalized("logActivity_hasNuclearWeapon"), this);
}

// ---- war ------------------------------------------------------------------

engine::Routine AState::TryToApplyWarAI() {
  co_await engine::WaitForSeconds{1.5};
  // Tested after the pause, so a peace made in the meantime cancels the day's war moves.
  if (!isInWar || !doApplyAI()) co_return;
  // Loops over a copy, so the list of enemies may change while the moves are made.
  for (AState* enemy : std::vector(enemies)) ApplyWarAI(enemy);
}

void AState::ApplyWarAI(AState* enemy) {
  // Drawn once per enemy, so a state fighting two neighbours has two chances a day to buy a
  // soldier.
  if (Chance().Range(0, 5) == 0) {
    if (economy) economy->SetBudget(economy->Budget() - 40);
    auto* builder = buildingController();
    Hex* hex = builder && builder->builder ? builder->builder->GetRandomFreeHex(this) : nullptr;
    if (hex)
      builder->PutArmyUnit(hex);
    else
      engine::Log::Warning(std::string(TypeName()) + " paid for a soldier but found no free hex or city builder");
  }
  // The offset passed to each turn grows by 2.3 per list slot: 0, 2.3, 4.6. The dead keep their
  // slots, so with the second soldier gone the others still get 0 and 4.6.
  for (size_t i = 0; i < soliders.size(); ++i)
    if (Solider* solider = soliders[i].get()) StartRoutine(solider->TryAITurn(static_cast<double>(i) * 2.3, enemy));
}

bool AState::IsInWarWith(const AState* state) const {
  return std::find(enemies.begin(), enemies.end(), state) != enemies.end();
}

AState* AState::GetRandomEnemy() const {
  // An empty list has no index to draw, so callers must expect null in peacetime.
  if (enemies.empty()) return nullptr;
  return enemies[static_cast<size_t>(Chance().Range(0, static_cast<int>(enemies.size())))];
}

void AState::RemoveEnemy(AState* enemy) {
  std::erase(enemies, enemy);
  // isInWar falls only with the last enemy: a state at war with two that settles with one is still
  // at war.
  if (enemies.empty()) isInWar = false;
}

// Declaring twice adds no second entry, but the other side's OnWarDeclared runs again, with its
// cooperation reset and its diary line. Only a war declared by the Reich is announced on the
// board.
void AState::StartWar(AState* enemy) {
  if (!enemy || enemy == this) return;
  if (!IsInWarWith(enemy)) enemies.push_back(enemy);
  enemy->OnWarDeclared(this);
  if (dynamic_cast<Reich*>(this)) StartRoutine(AnnounceWar(enemy));
  isInWar = true;
}

// Looks again every 0.1 s after the first pause, so the news appears about 7.5 s after the
// declaration at the latest: 1.5 plus the patience of 6.
engine::Routine AState::AnnounceWar(AState* enemy) {
  co_await engine::WaitForSeconds{1.5};
  // A war is mostly declared with a blow: the board, dark background and all, would
  // fall over the fight and hide it. The news waits for the blow to land and its
  // number to fade, though a long battle does not hold it back for good.
  for (double waited = 0; waited < warNewsPatience && IsFightingWith(enemy); waited += 0.1)
    co_await engine::WaitForSeconds{0.1};
  ShowBoard(
      [enemy] { return Localization::GetLocalized("information_playerDeclaredWar") + " " + enemy->GetSelfName(); });
}

bool AState::IsFightingWith(const AState* enemy) const {
  auto underAttack = [](const AState* side) {
    return side && std::any_of(side->soliders.begin(), side->soliders.end(),
                               [](const engine::Ref<Solider>& s) { return s && s->isUnderAttack; });
  };
  // Any damage number in the scene counts, even one from a fight between other states, because the
  // texts are not matched to a side.
  return underAttack(this) || underAttack(enemy) || !engine::Runtime::Current().FindObjectsOfType<DamageText>().empty();
}

// The receiving half of StartWar; calling it alone would leave the declarer without this state in
// its list.
void AState::OnWarDeclared(AState* enemy) {
  if (!IsInWarWith(enemy)) enemies.push_back(enemy);
  // Set, not lowered: a rate of 3 and one of -9 both become -5. The declarer's own rate is left as
  // it was.
  cooperationRate = -5;
  isInWar = true;
  LogAction(Localization::GetLocalized("logActivity_onWarStarted") + ": " + enemy->GetSelfName(), this);
}

// Both sides drop each other and each gains 1 in cooperation, so a state that war had put at -5
// comes out at -4.
void AState::MakePeace(AState* enemy) {
  if (!enemy) return;
  OnMakePeaceWith(enemy);
  ShowBoard([this, enemy] {
    return GetSelfName() + " " + Localization::GetLocalized("information_madePeace_0") + " " + enemy->GetSelfName() +
           " " + Localization::GetLocalized("information_madePeace_1");
  });
  enemy->OnMakePeaceWith(this);
}

void AState::OnMakePeaceWith(AState* enemy) {
  RemoveEnemy(enemy);
  cooperationRate += 1;
}

// Ends the war on both sides like MakePeace, but with no notice and no gain in cooperation.
void AState::StopWar(AState* enemy) {
  if (!enemy) return;
  OnWarStopped(enemy);
  enemy->OnWarStopped(this);
}

void AState::OnWarStopped(AState* enemy) { RemoveEnemy(enemy); }

// ---- politics and business ------------------------------------------------

void AState::ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection directionPositiveValue, int delta) {
  // For Left the sign turns: a delta of 5 takes 5 off the rating, and for other directions it adds
  // 5. Nothing bounds the result here, so the rating can leave 0..100.
  if (politics) politics->rulerRating += delta * CalculateMultiplier(directionPositiveValue);
}

void AState::RemoveBuisness(const std::string& nameKey) {
  if (!economy || !economy->buisnesses) return;
  auto& list = *economy->buisnesses;
  // Only the first business with that key goes; an unknown key changes nothing.
  auto it = std::find_if(list.begin(), list.end(), [&](const Buisness& b) { return b.nameKey() == nameKey; });
  if (it != list.end()) list.erase(it);
}

// ---- energy ---------------------------------------------------------------

void AState::OnAskedEnergyRoutine(AState* state) {
  if (state) StartRoutine(AnswerEnergyRequest(state));
}

engine::Routine AState::AnswerEnergyRequest(AState* state) {
  // Cooperation and energy are read after this wait, so the answer follows the state of things
  // when it is given, not when it was asked.
  co_await engine::WaitForSeconds{static_cast<double>(Chance().Range(10.0f, 15.0f))};
  // The ruler's name is looked up as the notice is composed, in the language spoken then.
  auto rulerName = [this] { return governor ? governor->GetSelfName() : std::string(); };
  constexpr float shared = 1.3f;
  // The energy needed is drawn afresh for each request: below 3 the answer is a refusal, above 5
  // it hangs on cooperation alone, and at 4 it depends on the draw. A state at -4 after a peace
  // refuses whatever its energy.
  if (cooperationRate >= 2 && energy >= Chance().Range(3.0f, 5.0f)) {
    ShowBoard([this, rulerName] {
      return Localization::GetLocalized("information_shareEnergy_0") + " " + rulerName() + " " +
             Localization::GetLocalized("information_shareEnergy_1") + " " + GetSelfName() + " " +
             Localization::GetLocalized("information_shareEnergy_2") + " " + Extensions::ToText(shared) + " " +
             Localization::GetLocalized("ui_hexInfo_energy_mw") + " " +
             Localization::GetLocalized("information_shareEnergy_3") + ".";
    });
    // The neighbour's generosity costs it nothing: the power is not taken off its own balance.
    state->energy += shared;
  } else {
    ShowBoard([this, rulerName] {
      return rulerName() + " " + Localization::GetLocalized("information_shareEnergyDecline_0") + " " + GetSelfName() +
             ".";
    });
  }
}

// ---- territory and descriptions -------------------------------------------

int AState::CountHexes() const {
  // Counts by walking the whole map on each call, so the figure is current but not free; empty
  // slots are skipped.
  Map* map = FindMap();
  if (!map) return 0;
  int count = 0;
  for (const auto& column : map->hexes)
    for (const Hex* hex : column)
      if (hex && hex->state == this) ++count;
  return count;
}

float AState::CalculatePercentsFromTerritoryLeft() const {
  // Avoids dividing by zero while no starting count is set. Otherwise 30 hexes of 40 give 75, and
  // a state that has grown to 50 gives 125, so the result is not capped at 100.
  if (HexesCountOnStart == 0) return 100;
  return static_cast<float>(CountHexes()) / static_cast<float>(HexesCountOnStart) * 100;
}

// The overloads take int, float and text; a double matches none exactly and is ambiguous between
// the first two, so callers must convert it.
std::string AState::AddStateParameter(const std::string& key, int t) { return ParameterLine(key, t); }
std::string AState::AddStateParameter(const std::string& key, float t) { return ParameterLine(key, t); }
std::string AState::AddStateParameter(const std::string& key, const std::string& t) { return ParameterLine(key, t); }

std::string AState::GetDescription(bool showingPlayerState) const {
  std::string text = GetSelfName() + "\n";
  // Sealand gets only its name, its soldiers and, for the player's panel, ecology.
  if (!dynamic_cast<const Sealand*>(this)) {
    text += GetPoliticalInfo(showingPlayerState);
    if (society) text += society->GetDescription(false);
    if (economy) text += economy->GetDescription(showingPlayerState);
    text += ParameterLine("ui_worlInfo_energy", Extensions::RoundToDecimal(energy));
  }
  // The list's size would count the fallen too, as their entries stay behind as null references.
  const auto living = std::count_if(soliders.begin(), soliders.end(), [](const auto& s) { return s.get() != nullptr; });
  if (living > 0) text += AddStateParameter("ui_worlInfo_soliders", static_cast<int>(living));
  if (showingPlayerState) text += AddStateParameter("ui_worlInfo_ecology", ecology);
  return text;
}

std::string AState::GetPoliticalInfo(bool showingPlayerState) const {
  // Before the politics record exists the rating shows as 0%.
  const int rating = politics ? politics->rulerRating : 0;
  std::string text = AddStateParameter("ui_worlInfo_area", CountHexes());
  text += AddStateParameter("ui_worlInfo_militarism", militaryRate);
  text += AddStateParameter("ui_worlInfo_approvalRating", std::to_string(rating) + "%");
  if (!enemies.empty()) {
    std::string names;
    for (const AState* enemy : enemies) names += " " + enemy->GetSelfName() + ";";
    text += AddStateParameter("ui_worlInfo_enemies", names);
  }
  if (showingPlayerState) {
    // The cast gives null both when no such character is found and when it is of another class;
    // the line is then left out.
    if (auto* joe = dynamic_cast<Joe*>(Character::Find(CharacterIds::Joe)))
      text += AddStateParameter("ui_worlInfo_oppositionApprovalRating", std::to_string(joe->Rating()) + "%");
  } else {
    text += AddStateParameter("ui_worlInfo_cooperationRate", cooperationRate);
  }
  return text;
}

}  // namespace game
