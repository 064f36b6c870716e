/*
 * Offers the Doctor's cards to the player and carries out the answers. StartCharacter builds the
 * offers after a short wait, and each pairs a condition with a DoctorReactions number that React
 * later receives with the answer. React sets flags that the conditions read again, which is how a
 * card already dealt with stops coming up. Outcomes that take time, the elixir's result and the
 * exposure of the fake statistics, run as routines of their own.
 */
#include "game/characters/Doctor.h"

#include "engine/Log.h"
#include "game/characters/Dealings.h"
#include "game/core/Extensions.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelController.h"
#include "game/map/Aerostat.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"

namespace game {

namespace {
using namespace dealings;
// A missing level counts as no airship, so a true result also means LevelController::Instance()
// was not null. ResearchYouthElixir relies on that.
bool IsAerostatFree() {
  const auto* level = LevelController::Instance();
  return level && level->IsAerostatAvailabe();
}
// Income is a negative payment: Earn(10) calls Pay(-10).
void Earn(int amount) { Pay(-amount); }
bool HasBuisness(const std::string& nameKey) {
  const auto& list = Player().economy->buisnesses;
  // The list itself may be absent, which counts as no business being open.
  if (!list) return false;
  for (const Buisness& buisness : *list)
    if (buisness.nameKey() == nameKey) return true;
  return false;
}
}  // namespace

// The price climbs by one each day: day 10 gives 28, day 30 gives 48.
int Doctor::CalculateElixirPrice() { return Day() + 18; }
int Doctor::CalculateAmputationCompensationPrice() { return Day() + 18; }

// The elixir needs Penrose's laboratory and Utopia's recipe, and the airship to fetch it.
bool Doctor::CanOfferToResearchElixir() const {
  return !offerenToResearchYoutElixir && Character::Find(CharacterIds::Penrose) && IsAerostatFree();
}
bool Doctor::CanOfferToRunVeterinaryClinic() const { return Day() >= 15 && !haveOfferedToRunVeterinaryClinic; }
bool Doctor::CanOfferToRunClinic() const { return Day() >= 10 && !haveStartedRoomClinic; }
bool Doctor::CanOfferToLaunchFakeInfoAboutLifespan() const {
  return haveStartedRoomClinic && !offerenToLaunchFakeInfoAboutLifespan;
}

engine::Routine Doctor::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.1f;
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

// The conditions are lambdas over this, so they see the flags as they stand when asked, not as
// they were when the list was built. The text key of the amputation card, by contrast, is picked
// once here and stays the same for as long as this list is in use.
void Doctor::BuildOffers() {
  using R = DoctorReactions;
  auto id = [](R r) { return static_cast<int>(r); };
  // The lambda above hides the member id, so the character's own number needs a separate name.
  const int me = this->id;
  const std::vector<int> two{2};
  offers = {
      Offer::Random(
          0.2f, [this] { return CanOfferToResearchElixir(); }, "researchYouthElixir", id(R::ResearchYouthElixir), me,
          two, &CalculateElixirPrice),
      Offer::Random(
          0.05f, [this] { return CanOfferToRunVeterinaryClinic(); }, "runVeterinaryClinic", id(R::RunVeterinaryClinic),
          me, two),
      Offer::Random(
          0.1f, [this] { return CanOfferToRunClinic(); }, "runClinic", id(R::RunClinicInRoom), me),
      Offer::Random(
          0.05f, [this] { return CanSayAboutAmputation(); }, Tools::GetRandomString("wrongAmputation", 2),
          id(R::AccidentallyAmputatedWrong), me, two, &CalculateAmputationCompensationPrice),
      Offer::Random(
          0.04f, [this] { return CanOfferToLaunchFakeInfoAboutLifespan(); }, "launchFakeInfoAboutLifespan",
          id(R::LaunchFakeInfoAboutLifespan), me, two),
  };
}

void Doctor::React(int requestID, bool isAllowed) {
  using R = DoctorReactions;
  switch (static_cast<R>(requestID)) {
    case R::BuildHospital:
      break;
    case R::ResearchYouthElixir:
      // Set before the answer is looked at: a refusal uses up the offer as well.
      offerenToResearchYoutElixir = true;
      if (isAllowed) ResearchYouthElixir();
      break;
    case R::RunClinicInRoom:
      // A refusal leaves haveStartedRoomClinic as it was, so this offer can come back.
      if (isAllowed) OpenClinic(roomClinic, 0.3f, 0.3f);
      break;
    case R::AccidentallyAmputatedWrong:
      if (isAllowed)
        Pay(PriceShownOr(CalculateAmputationCompensationPrice()));
      else
        CloseClinicAfterAmputation();
      break;
    case R::LaunchFakeInfoAboutLifespan:
      LaunchFakeInfoAboutLifespan(isAllowed);
      break;
    case R::RunVeterinaryClinic:
      haveOfferedToRunVeterinaryClinic = true;
      if (isAllowed) OpenClinic(veterinaryClinic, 0.1f, 0.5f);
      break;
  }
}

// The research starts and is paid for whether or not there is a flight. CanOfferToResearchElixir
// did ask for a free airship, but that was before the player answered, so it is asked again here.
void Doctor::ResearchYouthElixir() {
  StartRoutine(ElixirResearch());
  Pay(PriceShownOr(CalculateElixirPrice()));
  // The card may have waited while the airship left on another errand: the research
  // goes ahead without the trip rather than calling a flight that is already away.
  if (!IsAerostatFree()) {
    engine::Log::Info("Doctor: the airship is away; the elixir is researched without a trip to Utopia");
    return;
  }
  LevelController* level = LevelController::Instance();
  level->EnableAerostat();
  level->aerostat->Run(&Player(), Utopia::instance());
}

// The cap is a share of the population at the moment of opening, with the fraction dropped: 0.3 of
// 1005 people gives 301. It is not worked out again here when the population changes.
// CloseClinicAfterAmputation finds the business by nameKey, so callers should pass one of the two
// constants from the header.
void Doctor::OpenClinic(const std::string& nameKey, float populationShare, float risk) {
  Reich& reich = Player();
  const int cap = static_cast<int>(populationShare * static_cast<float>(reich.society->Population()));
  reich.economy->AddBuisness(Buisness(nameKey, cap, risk, this, BuisnessArea::Food, &Character::AlwaysTrue));
  haveStartedRoomClinic = true;
}

// A patient who leaves a leg behind and no money gets the clinic closed instead,
// whichever of the two clinics he was treated in.
void Doctor::CloseClinicAfterAmputation() {
  // The room clinic is tried first, and at most one clinic is closed per call.
  for (const char* nameKey : {roomClinic, veterinaryClinic}) {
    if (!HasBuisness(nameKey)) continue;
    Player().RemoveBuisness(nameKey);
    return;
  }
  engine::Log::Info("Doctor: no clinic is open to close after the wrong amputation");
}

void Doctor::LaunchFakeInfoAboutLifespan(bool isAllowed) {
  offerenToLaunchFakeInfoAboutLifespan = true;
  Compass().ModifyValue(CompassDirection::Left, 7);
  Compass().ModifyValue(CompassDirection::Authoritarian, 5);
  if (!isAllowed) return;
  Earn(Roll(10, 13));
  // One approved fake in four is found out; the upper bound of Roll is not itself drawn.
  if (Roll(0, 4) == 0) StartRoutine(ExposeTheFake());
}

// The result comes 25 seconds after the approval. Roll gives 0 to 4, so four times in five the
// research fails and ends here, and only a 0 goes on to the success notice and the blindness
// event.
engine::Routine Doctor::ElixirResearch() {
  co_await engine::WaitForSeconds{25};
  if (Roll(0, 5) != 0) {
    Board("penrose_youthElixirResearch");
    co_return;
  }
  Board("penrose_youthElixirSucessfulResearch");
  if (auto* events = GameEvents::Instance()) events->ApplyBlindess();
}

engine::Routine Doctor::ExposeTheFake() {
  co_await engine::WaitForSeconds{15};
  Reich& reich = Player();
  // The exposure costs 4 or 5 points, so a rating of 50 falls to 46 or 45.
  reich.SetRating(reich.Rating() - Roll(4, 6));
  Board("exposeTheLifespanFake");
  if (reich.society->compass) reich.society->compass->ModifyValue(CompassDirection::Right, 15);
}

}  // namespace game
