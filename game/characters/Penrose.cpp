/*
 * Runs the scientist's dealings with the player: projects offered for money or goodwill, and the
 * delayed consequences of the answers. StartCharacter builds the offers; a reply reaches React as
 * a reaction id plus yes or no, and React charges the treasury, sets flags and starts coroutines
 * for what happens later. The flags join the steps, since offer conditions read what earlier
 * replies wrote. Some results land outside this class: a flag on Stephan opens an offer of his,
 * and ecology lost after the 5G visit can bring on Prescott's threat.
 */
#include "game/characters/Penrose.h"

#include "engine/Log.h"
#include "game/characters/Characters.h"
#include "game/characters/Dealings.h"
#include "game/characters/Stephan.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/core/Extensions.h"
#include "game/core/LevelController.h"
#include "game/map/Aerostat.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
using namespace dealings;
// The downcast is unchecked, so it relies on this id being held by a Stephan object. A missing
// character stays null, and callers have to test for it.
Stephan* FindStephan() { return static_cast<Stephan*>(Character::Find(CharacterIds::Stephan)); }
Aerostat* Airship() {
  auto* level = LevelController::Instance();
  return level ? level->aerostat : nullptr;
}
// Cyborgs need an army chief to serve, and he needs them only once.
bool CanOfferToResearchMecha() {
  const Stephan* stephan = FindStephan();
  return stephan && !stephan->areMechaResearched;
}
bool IsAerostatFree() {
  const Aerostat* airship = Airship();
  return airship && airship->isFree;
}
}  // namespace

int Penrose::CalculateResearchPrice() { return static_cast<int>(35 + 5.0 * Day()); }
int Penrose::CalculateNuclearPowerSeminarCost() { return 30 + Roll(0, 15); }
int Penrose::CalculateGenderResearchPrice() { return Roll(15, 22); }
int Penrose::CalculateObservatoryPrice() { return static_cast<int>(20 + 1.5 * Day()); }
// The cast drops the fraction: on day 4 the sum is 20 + 4.8 = 24.8, so the price is 24.
int Penrose::CalculateObservatoryModificationPrice() { return static_cast<int>(20 + 1.2 * Day()); }

// Starts the base routine beside this one without waiting for it. MarkOffersBuilt comes last, so
// the mark is not set while the lists are still unfilled.
engine::Routine Penrose::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.1f;
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

void Penrose::BuildOffers() {
  using R = PenroseReactions;
  // Hides the inherited id inside this function, which is why the next line reads the member
  // through this->.
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  const std::vector<int> three{3}, twoThree{2, 3};
  // GetRandomString picks its text once, when the list is built, while conditions and price
  // functions are handed over as callables and see the state at the time they run. Several lambdas
  // capture this, so they must not be called after this object is gone.
  offers = {
      Offer::Random(0.3f, &CanOfferToResearchMecha, Tools::GetRandomString("weNeedToResearch", 2),
                    id(R::WeNeedToResearch), me, three, &CalculateResearchPrice),
      Offer::Random(
          0.3f, [] { return !Player().ownsNuclearButton && Day() >= 8 && IsAerostatFree(); }, "nuclearPowerSeminar",
          id(R::NuclearPowerSeminar), me, three, &CalculateNuclearPowerSeminarCost),
      Offer::Random(
          0.26f, [this] { return !studied5G && IsAerostatFree(); }, Tools::GetRandomString("5gDevelopment", 2),
          id(R::FiveGVisitUtopia), me, twoThree),
      Offer::Random(
          0.25f, [this] { return !saidAboutExercises; }, "exercisesAreUseful", id(R::ExercisesAreUseful), me),
      Offer::Random(
          0.2f, [this] { return !researchedGenders; }, "genderResearch", id(R::GenderResearch), me, twoThree,
          &CalculateGenderResearchPrice),
      Offer::Random(
          0.4f, [] { return !Player().isObservatoryBuilt; }, "allowToBuildObservatory", id(R::AllowToBuildObservatory),
          me, three, &CalculateObservatoryPrice),
      Offer::Random(
          0.4f, [this] { return Player().isObservatoryBuilt && !isRunningObservatoryBuisness; },
          "letMeRunObservatoryBuisness", id(R::LetMeRunObservatoryBuisness), me, three),
      Offer::Random(
          0.25f, [this] { return Day() >= 14 && !offeredToModifyTelescope; }, "modifyTelescope", id(R::ModifyTelescope),
          me, three, &CalculateObservatoryModificationPrice),
      Offer::Random(
          0.1f, [this] { return allowedToBuiltObservatory; }, "weRecievedASignal", id(R::WeRecievedASignal), me),
  };
  // These carry no chance and no condition; they are raised by reaction id, as SignalSuggestion
  // and SignalSent do for the last two.
  offersCalledOutside = {
      Offer::Numbered("solarEnergyResearch", id(R::SolarPanelResearch), me, three),
      Offer::Numbered("askGlobalistRefuge", id(R::AskGlobalistRefuge), me),
      Offer::Numbered("offerToSendSignal", id(R::OfferToSendSignal), me),
      Offer::Numbered("onSignalSent", id(R::OnSignalSent), me),
  };
}

void Penrose::React(int requestID, bool isAllowed) {
  using R = PenroseReactions;
  Reich& reich = Player();
  switch (static_cast<R>(requestID)) {
    case R::WeNeedToResearch:
      if (!isAllowed) {
        Print("penrose_article_presidentAgainstTheArmy");
        break;
      }
      reich.militarynRate += 1;
      Pay(PriceShownOr(CalculateResearchPrice()));
      // Closes this offer through CanOfferToResearchMecha and opens Stephan's
      // weNeedPermissionToPlaceWarriors, whose condition reads the same flag. The payment and the
      // military rate have already changed, so they stand even if Stephan has gone since the offer
      // was made.
      if (Stephan* stephan = FindStephan())
        stephan->areMechaResearched = true;
      else
        engine::Log::Info("Penrose: Stephan is absent; the cyborgs have nobody to serve");
      Print("penrose_article_cyborgsAreOnWar");
      break;
    case R::NuclearPowerSeminar:
      if (!isAllowed) break;
      reich.UnlockNuclearButton(20);
      Pay(PriceShownOr(CalculateNuclearPowerSeminarCost()));
      break;
    case R::FiveGVisitUtopia: VisitUtopia(isAllowed); break;
    case R::ExercisesAreUseful:
      if (!isAllowed) break;
      if (Stephan* stephan = FindStephan())
        stephan->StartExercises();
      else
        engine::Log::Info("Penrose: Stephan is absent; nobody introduces the exercises");
      break;
    case R::AskGlobalistRefuge:
      if (isAllowed) ShelterGlobalist();
      break;
    case R::ModifyTelescope:
      // Set before the answer is looked at, so a refusal closes the offer as well.
      offeredToModifyTelescope = true;
      if (!isAllowed) break;
      Pay(PriceShownOr(CalculateObservatoryModificationPrice()));
      isRadioTelescopeAvailable = true;
      // First link of a chain: after a wait comes offerToSendSignal, a yes to it leads after
      // another wait to onSignalSent, and either reply to that starts the alien's creation.
      StartRoutine(SignalSuggestion());
      break;
    case R::GenderResearch:
      if (!isAllowed) {
        reich.SetRating(reich.Rating() - Roll(1, 3));
        break;
      }
      researchedGenders = true;
      StartRoutine(GenderResearchRoutine());
      Pay(PriceShownOr(CalculateGenderResearchPrice()));
      break;
    case R::AllowToBuildObservatory:
      if (!isAllowed) break;
      reich.BuildObservatory(PriceShownOr(CalculateObservatoryPrice()));
      allowedToBuiltObservatory = true;
      break;
    case R::LetMeRunObservatoryBuisness:
      if (!isAllowed) {
        Compass().ModifyValue(CompassDirection::Left, static_cast<float>(Roll(5, 10)));
        break;
      }
      {
        // The inner block confines these initialised locals; without it the jumps to later case
        // labels would not compile. On day 5 the draw lies between 6 + 10 = 16 and 12 + 15 = 27,
        // cut to a whole number.
        auto& random = engine::Runtime::Current().random;
        const double day = Day();
        Pay(static_cast<int>(random.RangeD(6 + 2 * day, 12 + 3 * day)));
      }
      reich.AddObservatoryBuisness(&Character::AlwaysTrue, nullptr);
      isRunningObservatoryBuisness = true;
      break;
    case R::WeRecievedASignal: StartRoutine(FlightArticle()); break;
    case R::SolarPanelResearch:
      if (!isAllowed) {
        Compass().ModifyValue(CompassDirection::Left, static_cast<float>(Roll(5, 10)));
        break;
      }
      Pay(5 + 2 * Day() + Roll(6, Day() + 12));
      StartRoutine(SolarResearch());
      break;
    case R::OfferToSendSignal:
      if (isAllowed) StartRoutine(SignalSent());
      break;
    case R::OnSignalSent:
      if (auto* registry = Characters::Instance()) registry->StartCreateAlien(Roll(25, 40));
      break;
  }
}

// Apart from the flight and Utopia's goodwill, nothing here depends on an airship or Utopia being
// present: the rating rises, studied5G closes the offer, money is spent and the aftermath starts
// all the same.
void Penrose::VisitUtopia(bool isAllowed) {
  if (!isAllowed) return;
  Reich& reich = Player();
  Utopia* utopia = Utopia::instance();
  if (Aerostat* airship = Airship()) {
    LevelController::Instance()->EnableAerostat();
    airship->Run(&reich, utopia);
  } else {
    engine::Log::Info("Penrose: the level has no airship; the 5G delegation stays home");
  }
  if (utopia) utopia->cooperationRate += 1;
  reich.SetRating(reich.Rating() + 3);
  studied5G = true;
  Pay(Roll(15, 20));
  StartRoutine(FiveGAftermath());
}

// The Dictator's offer needs Dystopia with a cooperation rate of at least 3; the Globalist is
// created whether or not that holds.
void Penrose::ShelterGlobalist() {
  Compass().ModifyValue(CompassDirection::Libertarian, 7);
  const Dystopia* dystopia = Dystopia::instance();
  if (dystopia && dystopia->cooperationRate >= 3) {
    if (Character* dictator = Character::Find(CharacterIds::Dictator))
      dictator->StartOfferByNumber(16);
    else
      engine::Log::Info("Penrose: the Dictator is absent; nobody shows the Globalist's file");
  }
  if (auto* registry = Characters::Instance()) registry->CreateGlobalist();
}

engine::Routine Penrose::FiveGAftermath() {
  co_await engine::WaitForSeconds{static_cast<double>(Roll(50, 75))};
  Print("article_birdsStartedToFall");
  // No lower limit is applied here, so ecology can drop below 0 and satisfy
  // Prescott::CanOfferToAttack: from 5, a loss of 6 gives -1.
  Player().ecology -= Roll(6, 8);
  // Without the Captain the test stops before the roll. With him the story goes on only when the
  // roll is exactly 1.
  if (!Character::Find(CharacterIds::Captain) || Roll(0, 3) != 1) co_return;
  co_await engine::WaitForSeconds{static_cast<double>(Roll(25, 50))};
  Print("article_captainDEmolishedFiveG");
}

engine::Routine Penrose::GenderResearchRoutine() {
  co_await engine::WaitForSeconds{30};
  Board("penrose_genderResearch");
}

engine::Routine Penrose::SolarResearch() {
  co_await engine::WaitForSeconds{33};
  Board("penrose_solarEnergyResearched");
  areSolarPanelsResearched = true;
}

engine::Routine Penrose::SignalSuggestion() {
  co_await engine::WaitForSeconds{static_cast<double>(Roll(30, 50))};
  StartOfferByNumber(static_cast<int>(PenroseReactions::OfferToSendSignal));
}

engine::Routine Penrose::SignalSent() {
  co_await engine::WaitForSeconds{static_cast<double>(Roll(30, 50))};
  StartOfferByNumber(static_cast<int>(PenroseReactions::OnSignalSent));
}

engine::Routine Penrose::FlightArticle() {
  co_await engine::WaitForSeconds{static_cast<double>(Roll(28, 45))};
  Print("penrose_article_runFromObservatory");
}

}  // namespace game
