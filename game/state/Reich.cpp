/*
 * Runs the player's state. StartReich builds society, economy, politics and army in timed stages
 * and subscribes the handlers that feed the indicator panel and the daily tick. The remaining
 * methods carry out decisions: they change the budget, rating, compass and flags, order buildings,
 * add businesses or begin delayed routines. Most collaborators are looked up when needed and
 * skipped if absent. Flags set by one method steer others later, as when the bank flag adds to the
 * next daily revenue.
 */
#include "game/state/Reich.h"

#include "engine/Log.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/House.h"
#include "game/buildings/ReichGovernment.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Character.h"
#include "game/chronicle/Diary.h"
#include "game/chronicle/ReportController.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelController.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"

namespace game {

namespace {
engine::Random& Chance() { return engine::Runtime::Current().random; }
void LogAction(const std::string& key, AState* state) {
  if (auto* diary = Diary::Instance()) diary->LogNewAction(Localization::GetLocalized(key), state);
}
void ShowBoardKey(const std::string& key) {
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard(key, true);
}
void AskCharacter(int characterId, int offerNumber) {
  // A character who is not found makes the request do nothing, without a message.
  if (auto* character = Character::Find(characterId)) character->StartOfferByNumber(offerNumber);
}
}  // namespace

Reich* Reich::instance() { return CachedState<Reich>::Get(); }

void Reich::Awake() {
  AState::Awake();
  CachedState<Reich>::RejectNewcomer(this);
}

void Reich::OnDestroy() { CachedState<Reich>::Forget(this); }

void Reich::Start() { StartRoutine(StartReich()); }

IndicatorUI* Reich::indicatorUI() const { return IndicatorUI::instance(); }

NewDayMenu* Reich::newDayMenu() const { return NewDayMenu::instance(); }

// The waits split the setup into stages, so code that runs in the first moments can meet missing
// politics or army; this is why many methods here test their pointers.
engine::Routine Reich::StartReich() {
  auto& random = Chance();
  society = std::make_unique<Society>(this, 0.05f, 3.5f);
  economy = std::make_unique<Economy>(this);
  if (auto* builder = buildingController())
    builder->StartRoutine(builder->BuildBaseCity());
  else
    engine::Log::Warning("Reich has no city builder: its starting city stays unbuilt");
  co_await engine::WaitForSeconds{0.2};

  society->OnChangedPopulation.push_back([this](int delta, int population) { IndicatePopulation(delta, population); });
  society->SetPopulation(random.Range(83, 86));
  // Whole percents with the upper end excluded: the society starts between -4.5 and -1.6 on the
  // economic axis and between -5.0 and 0.4 on the social one.
  const int x = random.Range(-45, -15);
  const int y = random.Range(-50, 5);
  society->compass = PoliticalCompass(static_cast<float>(x), static_cast<float>(y));
  // Subscribed before SetBudget below, so the opening treasury reaches the panel through the
  // ordinary handler.
  economy->OnBudgetUpdated.push_back([this](int budget) { UpdateBudget(budget); });
  economy->OnCalculateAdditionalRevenue.push_back([this] { return CalculateAdditionalRevenue(); });
  economy->OnDailyCheckNumberOfBuiness.push_back([this](int number) { CheckNumberOfBuisnesses(number); });
  economy->SetBudget(random.Range(105, 112));
  economy->incomeTax = 0.2f;
  economy->GDPPerCapita = 1.3f;
  economy->currency = Currency("reich", 1.2f);
  // Must precede SetRating, which returns without effect while there is no politics record.
  politics = std::make_unique<Politics>(this);
  army = std::make_unique<Army>(this);
  SetRating(random.Range(29, 33));
  OnDayTicked.push_back([this](const BudgetRevenue& b, const PopulationGrowth& p, int d) { DayTicked(b, p, d); });
  stateCourseCompass = PoliticalCompass(10, 0);
  // Creates the empty list that marks this state as one with businesses. From then on the daily
  // tax calculation also reports their number.
  economy->buisnesses.emplace();
  co_await engine::WaitForSeconds{0.5};

  HexesCountOnStart = CountHexes();
  if (auto* indicators = indicatorUI()) indicators->HideDots();
  co_await engine::WaitForSeconds{3};

  // Diary logging is switched on last, about 3.7 seconds after the start, once the three waits are
  // over.
  if (auto* diary = Diary::Instance()) diary->canLogActions = true;
}

// ---- the indicator panel --------------------------------------------------

void Reich::SetRating(int value) {
  if (!politics) return;
  // Clamped here because Politics itself sets no limits: a rating of 98 raised by 6 stops at 100.
  // Writing rulerRating directly would skip both the clamp and the panel.
  politics->rulerRating = std::clamp(value, 0, 100);
  if (auto* indicators = indicatorUI()) indicators->rating.text = std::to_string(politics->rulerRating) + "%";
}

void Reich::IndicatePopulation(int, int population) {
  if (auto* indicators = indicatorUI()) indicators->population.text = std::to_string(population);
}

void Reich::UpdateBudget(int budget) {
  if (auto* indicators = indicatorUI()) indicators->wealth.text = std::to_string(budget);
}

int Reich::CalculateAdditionalRevenue() {
  int revenue = 0;
  // The integer range leaves out its upper end, so the bank brings 3 a day and the brickworks 3 or
  // 4. Economy adds the sum to its individual revenue.
  if (isBankBuilt) revenue += Chance().Range(3, 4);
  if (builtBrickworks) revenue += Chance().Range(3, 5);
  return revenue;
}

void Reich::CheckNumberOfBuisnesses(int number) {
  // The button is shown from the first business on and hidden at zero; the callback may be unset.
  if (links.showBuisnessListButton) links.showBuisnessListButton(number > 0);
}

void Reich::SetIsBorderWithUtopiaOpened(bool value) {
  isBorderWithUtopiaOpened = value;
  if (!society) return;
  // The old value is not compared, so each call moves the crime rate even if nothing changed.
  // Opening adds 0.5 to 1.2 and closing takes off 0.2 to 0.8, so a closure need not undo an
  // opening.
  if (value)
    society->SetCrimeRate(society->CrimeRate() + Chance().Range(0.5f, 1.2f));
  else
    society->SetCrimeRate(society->CrimeRate() - Chance().Range(0.2f, 0.8f));
}

// ---- the day --------------------------------------------------------------

void Reich::DayTicked(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth, int) {
  std::vector<std::string> epidemicKeys;
  // The menu is handed copies of the keys, so it does not depend on the epidemic list.
  for (const auto& epidemy : epidemies) epidemicKeys.push_back(epidemy.nameKey);
  if (auto* menu = newDayMenu()) menu->ShowNewDayNotification(budgetRevenue, populationGrowth, epidemicKeys);

  // Leaving the economy mode is tested before entering it. The 0.5 granted on entry is taken back
  // here, so 1.2 drops to 0.7, and since the notice flag is cleared too, the warning below can
  // follow on the same day.
  if (isElectricityEconomyEnabled && energy >= 1) {
    SwitchFirstHouseLight(true);
    isElectricityEconomyEnabled = false;
    mamontovNotifiedLowEnergy = false;
    energy -= 0.5f;
  }
  if (energy >= 0 && energy <= 0.8f && !mamontovNotifiedLowEnergy) {
    if (auto* mamontov = Character::Find(CharacterIds::Mamontov)) {
      mamontov->StartOfferByNumber(6);
      // Set after Mamontov has been found, so if he is absent the warning is tried again the next
      // day.
      mamontovNotifiedLowEnergy = true;
    }
  }
  // Entering grants 0.5, so 0.1 becomes 0.6. Leaving needs at least 1, and this gap keeps the mode
  // from switching back and forth on small changes.
  if (energy <= 0.1f && !isElectricityEconomyEnabled) {
    isElectricityEconomyEnabled = true;
    SwitchFirstHouseLight(false);
    energy += 0.5f;
  }
  // The map must be generated before a lack of free places means anything. The callback is called
  // on each day the state stays full, so it has to bear repeated calls.
  if (Map* map = FindMap(); map && map->IsGenerated() && !map->IsFreePlaceLeftIn(this) && links.unlockPiranesi)
    links.unlockPiranesi();
  auto* events = engine::Runtime::Current().FindObjectOfType<GameEvents>();
  // Costs one rating point on days divisible by 4, which makes 7 points over 30 days.
  if (events && events->isBalding && Today() % 4 == 0) SetRating(Rating() - 1);
}

void Reich::SwitchFirstHouseLight(bool on) {
  // The saving is shown on the first house alone; with no houses, or an empty first entry, nothing
  // is switched.
  if (houses.empty() || !houses.front()) return;
  if (on)
    houses.front()->EnableLight();
  else
    houses.front()->DisableLight();
}

// Does the same as the daily tick's entry into the mode, but without looking at the energy or the
// current flag. Call it once per change: two calls in a row would add 1.0.
void Reich::EnableElectricityEconomy() {
  isElectricityEconomyEnabled = true;
  SwitchFirstHouseLight(false);
  energy += 0.5f;
}

void Reich::DisableElectricityEconomy() {
  SwitchFirstHouseLight(true);
  isElectricityEconomyEnabled = false;
  energy -= 0.5f;
}

// ---- army, walls and buildings --------------------------------------------

void Reich::IncreaseArmyLevel() {
  // The state's own level, which the rules read; the count inside Army is separate and does not
  // move here.
  armyLevel += 1;
  AskCharacter(CharacterIds::Stephan, 8);
}

void Reich::BuildAWall(AState* OppositeCountry, MapDirection direction) {
  if (auto* manager = BuildingManager::Instance()) manager->BuildWall(this, OppositeCountry, direction);
}

void Reich::BuildInRandomPlace(const std::string& buildingTemplate, double delay) {
  auto* manager = BuildingManager::Instance();
  // The builders below pass an empty template when their data source is absent, so that case ends
  // here with an error in the log and no order to the manager.
  if (!manager || buildingTemplate.empty()) {
    engine::Log::Error("Reich: nothing to build for \"" + buildingTemplate + "\"");
    return;
  }
  manager->BuildInRandomPlace(buildingTemplate, this, delay);
}

void Reich::BuildObservatory(int price) {
  // The price is taken through SetBudget, so the panel shows the new treasury at once, before the
  // building order with its delay of 1.5.
  if (economy) economy->SetBudget(economy->Budget() - price);
  auto* builder = buildingController();
  BuildInRandomPlace(builder ? builder->observatory : std::string(), 1.5);
  LogAction("logActivity_onObservatoryBuilt", this);
  isObservatoryBuilt = true;
}

void Reich::BuildBank(int price) {
  if (economy) economy->SetBudget(economy->Budget() - price);
  auto* data = BuildingData::Instance();
  BuildInRandomPlace(data ? data->bank : std::string(), 2.7);
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard("internationalTrade", 3.4, true);
  LogAction("logActivity_onBankBuilt", this);
  // From here CalculateAdditionalRevenue counts the bank in each daily budget.
  isBankBuilt = true;
}

void Reich::BuildStockExchange(int price) {
  if (economy) economy->SetBudget(economy->Budget() - price);
  auto* builder = buildingController();
  BuildInRandomPlace(builder ? builder->stockExchange : std::string(), 1.5);
  isStockExchangeBuilt = true;
}

void Reich::ReplaceGovernmentWithSocialisic() {
  SetRating(Rating() + Chance().Range(5, 7));
  // The draw is 6 to 11 percent, which moves the course 0.6 to 1.1 points to the left.
  stateCourseCompass.ModifyValue(CompassDirection::Left, static_cast<float>(Chance().Range(6, 12)));
  Map* map = FindMap();
  // Without a map the list is empty, so both a missing map and a missing building end in the
  // warning below. The rating and course have already changed by then.
  auto governments = map ? map->GetBuildings<ReichGovernment>(this) : std::vector<ReichGovernment*>{};
  if (governments.empty())
    engine::Log::Warning("ReplaceGovernmentWithSocialisic: the Reich has no government building to repaint");
  else
    governments.front()->ReplaceSpriteWithSocialistic();
}

// ---- the nuclear button ---------------------------------------------------

void Reich::UnlockNuclearButton(double deltaTine) { StartRoutine(UnlockNuclearButtonRoutine(deltaTine)); }

engine::Routine Reich::UnlockNuclearButtonRoutine(double deltaTine) {
  // A delay of zero or less skips the wait, so the unlock is not put off by a timer.
  if (deltaTine > 0) co_await engine::WaitForSeconds{deltaTine};
  if (ownsNuclearButton) co_await engine::NextFrame{};
  ownsNuclearButton = true;
  if (auto* ui = LevelUI::instance()) ui->NuclaerButtonUnlocked();
  // The value is in percent: 8 moves the course 0.8 towards the authoritarian end.
  stateCourseCompass.ModifyValue(CompassDirection::Authoritarian, 8);
}

// ---- laws -----------------------------------------------------------------

void Reich::EnableHypergamy() { StartRoutine(EnableHypergamyRoutine(5)); }

// Shared by the law itself and the dating business. Society is tested after the wait, when the
// flag is to be set.
engine::Routine Reich::EnableHypergamyRoutine(double delay) {
  co_await engine::WaitForSeconds{delay};
  if (society) society->isHypergamyActive = true;
  ShowBoardKey("hypergamy");
  LogAction("logActivity_onHypergamyStarted", this);
}

void Reich::LegaliseProstitution() { StartRoutine(LegaliseProstitutionRoutine(15)); }

engine::Routine Reich::LegaliseProstitutionRoutine(double delay) {
  co_await engine::WaitForSeconds{delay};
  isProstitutionLegal = true;
  // Multiplies the current share, so a value of 10 becomes 13 to 19 and one of zero stays zero.
  if (society) society->hikikomoriPercent *= Chance().Range(1.3f, 1.9f);
  ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Libertarian, 3);
  ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Left, 8);
  // One time in three a report signed by the Dictator is added; if he is not found, it goes out
  // with an empty signature.
  if (Chance().Range(0, 3) == 0) {
    Character* dictator = Character::Find(CharacterIds::Dictator);
    if (auto* reports = ReportController::Instance())
      reports->AddReport(Report(Localization::GetLocalized("report_antiProstitution_title"),
                                Localization::GetLocalized("report_antiProstitution_text_0"),
                                dictator ? dictator->GetSelfName() : ""));
  }
  // A fresh draw, independent of the report: one time in three the routine goes on, and an
  // epidemic of 2 cases begins 20 to 59 seconds later.
  if (Chance().Range(0, 3) != 0) co_return;
  co_await engine::WaitForSeconds{static_cast<double>(Chance().Range(20, 60))};
  epidemies.emplace_back("aids", 0.25f, 2, 0.3f);
}

void Reich::IllegaliseProstitution() {
  // Takes effect at once, unlike legalisation, so the next daily budget already leaves out this
  // revenue.
  isProstitutionLegal = false;
  ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Authoritarian, 3);
  ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Right, 12);
}

// ---- businesses -----------------------------------------------------------

void Reich::AddFishingBuisness(Buisness::Condition CheckConditionFunction, Buisness::Revenue CalculateRevenueFunction) {
  StartRoutine(AddFishingBuisnessRoutine(std::move(CheckConditionFunction), std::move(CalculateRevenueFunction)));
}

// The callbacks are taken by value, so the routine keeps its own copies through the wait;
// references to the caller's objects could be dead by the time it resumes.
engine::Routine Reich::AddFishingBuisnessRoutine(Buisness::Condition condition, Buisness::Revenue revenue) {
  co_await engine::WaitForSeconds{13};
  isFishingAllowed = true;
  stateCourseCompass.ModifyValue(CompassDirection::Right, 5);
  // The owner is looked up after the wait. If he is not found the business still starts, and its
  // owner's name reads as empty.
  if (economy)
    economy->AddBuisness(Buisness("fishing", 20, 0.15f, Character::Find(CharacterIds::Captain), BuisnessArea::Food,
                                  std::move(condition), std::move(revenue)));
}

void Reich::AddDatingBuisness() {
  if (economy && society)
    economy->AddBuisness(Buisness("dimber", static_cast<int>(static_cast<float>(society->Population()) * 0.35f), 0.4f,
                                  Character::Find(CharacterIds::Mamontov), BuisnessArea::Culture,
                                  &Reich::CanEarnMoneyDating));
  stateCourseCompass.ModifyValue(CompassDirection::Libertarian, 7);
  StartRoutine(EnableHypergamyRoutine(5));
}

void Reich::AddWoodworkingBuisness(Buisness::Condition CheckConditionFunction,
                                   Buisness::Revenue CaulateRevenueFunction) {
  // Added at once and without a shift of the course, unlike the fishing and observatory
  // businesses.
  if (economy)
    economy->AddBuisness(Buisness("woodwork", 15, 0.3f, Character::Find(CharacterIds::Mamontov),
                                  BuisnessArea::Production, std::move(CheckConditionFunction),
                                  std::move(CaulateRevenueFunction)));
}

void Reich::AddObservatoryBuisness(Buisness::Condition CheckConditionFunction,
                                   Buisness::Revenue CaulateRevenueFunction) {
  StartRoutine(AddObservatoryBuisnessRoutine(std::move(CheckConditionFunction), std::move(CaulateRevenueFunction)));
}

engine::Routine Reich::AddObservatoryBuisnessRoutine(Buisness::Condition condition, Buisness::Revenue revenue) {
  // The business joins the list 20 seconds after the request, so daily ticks before that neither
  // count nor tax it.
  co_await engine::WaitForSeconds{20};
  stateCourseCompass.ModifyValue(CompassDirection::Right, 5);
  if (economy)
    economy->AddBuisness(Buisness("observatory", 12, 0.4f, Character::Find(CharacterIds::Penrose),
                                  BuisnessArea::Culture, std::move(condition), std::move(revenue)));
}

void Reich::CreatePensionFund(PensionSystemType type) {
  // Replaces any earlier fund, whose capital is dropped; the new one starts at 10. Its 0.05
  // contribution raises the tax rate and also brings a daily pension cost.
  if (economy) economy->pensionFund = std::make_unique<PensionFund>(type, 60, 10.0f, 0.05f);
}

// ---- suicides -------------------------------------------------------------

void Reich::StartMassiveSuicides(int amountOfSuicides) {
  StartRoutine(CreateArticleAboutSuicides(25));
  // The callback gets eight times the amount, so 5 passes 40. It is called right away, while the
  // article started above is still waiting.
  if (links.askToProhibitBook) links.askToProhibitBook(static_cast<double>(amountOfSuicides * 8));
}

engine::Routine Reich::CreateArticleAboutSuicides(double deltaTime) {
  // Adds up to 30 % to the given time, so 25 becomes a wait of 25 to 32.5 seconds.
  co_await engine::WaitForSeconds{deltaTime + static_cast<double>(Chance().Range(0.0f, static_cast<float>(0.3 * deltaTime)))};
  // The total is read after the wait, so it includes what was counted in the meantime.
  if (links.printSuicidesNewspaper) links.printSuicidesNewspaper(suicidesCommited);
}

void Reich::StartSuicideVawe(int amountOfSuicides) {
  // The index serves as a multiplier for the wait, which spreads the wave out over time.
  for (int i = 0; i < amountOfSuicides; ++i) StartRoutine(CommitSuicide(i));
}

engine::Routine Reich::CommitSuicide(double deltaTime) {
  // The first of the wave goes at once: a wait of nothing is no wait at all.
  const double wait = deltaTime * Chance().Range(15, 18);
  // The draw is 15 to 17, so index 3 waits 45 to 51 seconds.
  if (wait > 0) co_await engine::WaitForSeconds{wait};
  // Tested after the wait, so prohibiting the book in the meantime stops those still pending.
  if (!isBookLegal || !society) co_return;
  // The population, the running total and today's count change together here; the total feeds the
  // newspaper article.
  society->SetPopulation(society->Population() - 1);
  suicidesCommited += 1;
  society->todayCommitedSuicieds += 1;
}

// ---- the end of a reign ---------------------------------------------------

void Reich::GoBankrupt() { AskCharacter(CharacterIds::Mamontov, 11); }

void Reich::PoisonedToDeath(const std::string& textShowOnLose) {
  // The end message is shown before the level is told to finish; each step is skipped by itself if
  // its object is absent.
  if (auto* ui = LevelUI::instance()) ui->ShowEndMessage(textShowOnLose);
  if (auto* level = LevelController::Instance()) level->Finish();
}

}  // namespace game
