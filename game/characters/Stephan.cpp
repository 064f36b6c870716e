/*
 * Acts as the army chief: offers that cost money and shift the rating, plus coroutines that file
 * reports and announce exercises in their own time. Permissions build on one another through
 * flags: the army order opens the scientists' request, and areMechaResearched, set by Penrose,
 * closes that request and opens the placing of warriors. Penrose also enters through
 * StartExercises. StartOfferByNumber refreshes the army-level message before raising it, and
 * replies end in React.
 */
#include "game/characters/Stephan.h"

#include "engine/Log.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Dealings.h"
#include "game/characters/Joe.h"
#include "game/chronicle/ReportController.h"
#include "game/core/Date.h"
#include "game/core/Extensions.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
using namespace dealings;
// The president's office gets the army chief's paper, signed.
void FileReport(const std::string& titleKey, const std::string& textKey, const std::string& by) {
  // Both keys are translated at the moment of filing, so the stored report keeps that language.
  // Without a controller the report is dropped silently.
  if (auto* reports = ReportController::Instance())
    reports->AddReport(Report(Localization::GetLocalized(titleKey), Localization::GetLocalized(textKey), by));
}
// Whole part of base + r × day, r drawn from [low, high].
int ScaledByDay(double base, double low, double high) {
  return static_cast<int>(base + engine::Runtime::Current().random.RangeD(low, high) * Day());
}
}  // namespace

int Stephan::CalculateWallPrice() { return ScaledByDay(55, 2, 3); }
// On day 10 this gives 10 + 5 = 15 up to 10 + 7 = 17, with a new draw at every call.
int Stephan::CalculateWebsiteProtectionPrice() { return ScaledByDay(10, 0.5, 0.7); }

engine::Routine Stephan::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  StartRoutine(SecurityCheck(32 + Roll(0, 8)));
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

void Stephan::BuildOffers() {
  using R = StephanReactions;
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  const std::vector<int> twoThree{2, 3};
  // The conditions are lambdas that read the flags when they run, so React can open or close an
  // offer without rebuilding this list. The poison offer closes through its own action instead,
  // which does not depend on the answer given in React.
  offers = {
      Offer::Random(
          0.5f, [this] { return areMechaResearched; }, "weNeedPermissionToPlaceWarriors",
          id(R::WeNeedPermissionToPlaceWarriors), me, twoThree, &CalculatePlaceWarriorsPrice),
      Offer::Random(
          0.5f, [this] { return !orderToCreateArmy; }, Tools::GetRandomString("WeNeedPermissionAndMoneyArmy", 2),
          id(R::WeNeedPermissionAndMoneyArmy), me, twoThree, &CalculateBaseArmyPrice),
      Offer::RandomWithAction(
          0.2f, [this] { return !offeredToPoison; }, "poisonOppositionist", id(R::PoisonOppositionist), me,
          [this] { offeredToPoison = true; }, twoThree),
      Offer::Random(
          0.2f, [this] { return !haveBuiltAWall; }, "weNeedToBuildAWall", id(R::WeNeedToBuildAWall), me,
          std::vector<int>{3}, &CalculateWallPrice),
      Offer::Random(
          0.3f, [this] { return !isWebsiteProtected; }, "weShallProtectWebsite", id(R::WeShallProtectWebsite), me,
          twoThree, &CalculateWebsiteProtectionPrice),
      Offer::Random(
          0.3f, [this] { return orderToCreateArmy && !areMechaResearched; },
          Tools::GetRandomString("ScientistsNeedPermisson", 3), id(R::ScientistsNeedPermisson), me),
  };
  offersCalledOutside = {
      Offer::Numbered("willWeIntoduceExercises", id(R::WillWeIntoduceExercises), me),
      ArmyLevelOffer(),
      Offer::Numbered("sealandBased", id(R::SealandBased), me),
      Offer::Numbered("reactOnLibraryInvasion", id(R::ReactOnLibraryInvasion), me),
  };
}

// Falls back to level 1 when there is no Reich, so the list can be built without calling Player().
// The level is captured by value and stays fixed, while the text is looked up whenever the lambda
// runs.
std::shared_ptr<Offer> Stephan::ArmyLevelOffer() const {
  const int level = Reich::instance() ? Player().armyLevel : 1;
  // The level is the one reached when the news was queued; the words follow the language of the moment.
  return Offer::Composed(
      id, [level] { return Localization::GetLocalized("stephan_onArmyLevelIncreased") + " " + std::to_string(level); },
      static_cast<int>(StephanReactions::ArmyLevelIncreased));
}

// The stored message holds the level from the time it was made, so it is replaced before the base
// class is asked to raise it. Otherwise news of level 3 would still name the level BuildOffers
// saw. The loop variable has to be a reference, or only a copy of the pointer would change.
void Stephan::StartOfferByNumber(int reactionId) {
  if (reactionId == static_cast<int>(StephanReactions::ArmyLevelIncreased))
    for (auto& offer : offersCalledOutside)
      if (offer->reactionId == reactionId) offer = ArmyLevelOffer();
  Character::StartOfferByNumber(reactionId);
}

void Stephan::StartExercises() { StartRoutine(Exercises()); }

void Stephan::OnLibraryInvasionHappined() {
  StartOfferByNumber(static_cast<int>(StephanReactions::ReactOnLibraryInvasion));
}

void Stephan::React(int requestID, bool isAllowed) {
  using R = StephanReactions;
  Reich& reich = Player();
  switch (static_cast<R>(requestID)) {
    case R::WeNeedPermissionToPlaceWarriors:
      if (isAllowed)
        PlaceWarriors();
      else
        reich.SetRating(reich.Rating() - Roll(1, 3));
      break;
    case R::WeNeedPermissionAndMoneyArmy:
      if (!isAllowed) {
        reich.SetRating(reich.Rating() - Roll(3, 5));
        break;
      }
      // Closes the army offer and opens the scientists' request for as long as areMechaResearched
      // is false.
      orderToCreateArmy = true;
      reich.SetRating(reich.Rating() + Roll(6, 9));
      Pay(PriceShownOr(CalculateBaseArmyPrice()));
      reich.IncreaseArmyLevel();
      break;
    case R::PoisonOppositionist:
      if (!isAllowed) break;
      if (auto* joe = static_cast<Joe*>(Character::Find(CharacterIds::Joe)))
        joe->Poison();
      else
        engine::Log::Info("Stephan: Joe is absent; the poison stays in the cupboard");
      break;
    case R::WeNeedToBuildAWall:
      if (isAllowed) BuildTheWall();
      break;
    case R::ReactOnLibraryInvasion: StartRoutine(LibraryReports()); break;
    case R::WeShallProtectWebsite:
      if (!isAllowed) {
        reich.SetRating(reich.Rating() - Roll(3, 7));
        break;
      }
      Pay(PriceShownOr(CalculateWebsiteProtectionPrice()));
      isWebsiteProtected = true;
      Board("capchaWasAdded");
      break;
    // Announcements whose answer changes nothing; the effects of the exercises are applied in
    // Exercises before its notice is raised.
    case R::ScientistsNeedPermisson:
    case R::WillWeIntoduceExercises:
    case R::ArmyLevelIncreased:
    case R::SealandBased: break;
  }
}

// Money, military rate and rating change before the building is attempted, and the two failure
// paths below do not take them back.
void Stephan::PlaceWarriors() {
  Reich& reich = Player();
  Pay(PriceShownOr(CalculatePlaceWarriorsPrice()));
  reich.militarynRate += 1;
  reich.SetRating(reich.Rating() + 2);
  const StateBuildingController* builder = reich.buildingController();
  auto* manager = BuildingManager::Instance();
  // An empty army list has to be caught here, because front() on an empty container is undefined.
  if (!builder || builder->army.empty() || !manager) {
    engine::Log::Error("Stephan: the state has no army building to place");
    return;
  }
  if (!manager->BuildInRandomPlace(builder->army.front(), &reich, true))
    engine::Log::Info("Stephan: no free hex for the warriors; they stay in the barracks");
}

void Stephan::BuildTheWall() {
  Reich& reich = Player();
  // Crime falls to 80 percent of its value, so 50 becomes 40.
  reich.society->SetCrimeRate(reich.society->CrimeRate() * 0.8f);
  Pay(PriceShownOr(CalculateWallPrice()));
  reich.BuildAWall(Dystopia::instance(), MapDirection::East);
  Compass().ModifyValue(CompassDirection::Right, static_cast<float>(Roll(5, 7)));
  Compass().ModifyValue(CompassDirection::Authoritarian, static_cast<float>(Roll(3, 6)));
  reich.SetIsBorderWithDystopiaOpened(false);
  haveBuiltAWall = true;
}

// Runs without end, filing the same report every round while ecology is 1 or lower. StartCharacter
// passes a first wait of 32 to 40 seconds; later rounds wait 12.
engine::Routine Stephan::SecurityCheck(double wait) {
  for (;;) {
    co_await engine::WaitForSeconds{wait};
    // Set before the continue below, so a round without a report also moves on to the shorter
    // wait.
    wait = 12;
    // The Reich test comes first so that Player() is not reached when there is none.
    if (!Reich::instance() || Player().ecology > 1) continue;
    FileReport("report_utopiaInvasion_title", "report_utopiaInvasion_text_0", GetSelfName());
  }
}

// The compass moves toward Authoritarian before the notice appears, 30 to 90 seconds after the
// start, so the player's reply cannot prevent it.
engine::Routine Stephan::Exercises() {
  co_await engine::WaitForSeconds{30.0 + Roll(0, 60)};
  Compass().ModifyValue(CompassDirection::Authoritarian, 7);
  StartOfferByNumber(static_cast<int>(StephanReactions::WillWeIntoduceExercises));
}

// The waits run one after the other, so the second report comes 50 to 74 seconds after the start,
// always behind the first.
engine::Routine Stephan::LibraryReports() {
  co_await engine::WaitForSeconds{25.0 + Roll(0, 12)};
  FileReport("report_libraryInvasion_title", "report_libraryInvasion_text_0", GetSelfName());
  co_await engine::WaitForSeconds{25.0 + Roll(0, 12)};
  FileReport("report_removedBoks_title", "report_removedBoks_text_0", GetSelfName());
}

}  // namespace game
