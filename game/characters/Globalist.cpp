/*
 * Offers the Globalist's three random cards and applies the answers. StartCharacter builds the
 * cards and draws whether the dating app can appear in this reign; React then hands each answer on
 * to the compass, the newspaper or the economy. Refusing to clear the libraries has the longest
 * trail: a follow-up card at once, then a party founded by a delayed routine.
 */
#include "game/characters/Globalist.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/characters/Dealings.h"
#include "game/characters/Stephan.h"
#include "game/state/Politics.h"
#include "game/state/Reich.h"

namespace game {

namespace {
using namespace dealings;
bool HasParty(const Reich& reich, const std::string& key) {
  const auto& parties = reich.politics->parties;
  return std::any_of(parties.begin(), parties.end(), [&](const Party& party) { return party.key == key; });
}
}  // namespace

// Libraries need an army chief to raid them.
bool Globalist::CanOfferToClearLibraries() { return Day() >= 14 && Character::Find(CharacterIds::Stephan); }
// The draw made in StartCharacter must have gone his way, and the day must be 13 or later.
bool Globalist::CanRunDimber() const { return doRunDimbler && !isDimberRunnung && Day() > 12; }
bool Globalist::CanOfferToProhibitPleas() const { return !isPleasProhibited && Day() > 14; }

engine::Routine Globalist::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.55f;
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
  // Drawn once, with one chance in three. It may follow BuildOffers because the card's condition
  // reads the field each time it is asked.
  doRunDimbler = Roll(0, 3) == 0;
}

void Globalist::BuildOffers() {
  using R = GlobalistReactions;
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  offers = {
      Offer::Random(0.1f, &CanOfferToClearLibraries, "clearLibraries", id(R::ClearLibraries), me),
      Offer::Random(
          0.1f, [this] { return CanRunDimber(); }, "launchDimber", id(R::LaunchDimber), me),
      Offer::Random(
          0.1f, [this] { return CanOfferToProhibitPleas(); }, "prohibitPleas", id(R::ProhibitPleas), me),
  };
  // This card has no condition of its own; RefuseToClearLibraries raises it by its number, so the
  // two must keep the same enum value.
  offersCalledOutside = {
      Offer::Numbered("globalist_onClearLibrariesDeclined", id(R::OnClearLibrariesDeclined), me),
  };
}

void Globalist::React(int requestID, bool isAllowed) {
  using R = GlobalistReactions;
  switch (static_cast<R>(requestID)) {
    case R::ClearLibraries:
      if (isAllowed)
        ClearLibraries();
      else
        RefuseToClearLibraries();
      break;
    case R::ProhibitPleas:
      // A refusal changes nothing, so the offer can come up again.
      if (!isAllowed) break;
      isPleasProhibited = true;
      Compass().ModifyValue(CompassDirection::Authoritarian, 10);
      Print("article_GraeffAgainstReformation");
      break;
    case R::LaunchDimber:
      if (!isAllowed) break;
      Player().AddDatingBuisness();
      isDimberRunnung = true;
      break;
    case R::MoveToReich:
    // These numbers need no action, whatever the answer.
    case R::OnClearLibrariesDeclined:
      break;
  }
}

void Globalist::ClearLibraries() {
  Compass().ModifyValue(CompassDirection::Authoritarian, 10);
  Compass().ModifyValue(CompassDirection::Left, 5);
  Print("article_decreeBooksBanning");
  // The offer required Stephan, but he may be gone by the time the player answers, so he is looked
  // up again.
  if (auto* stephan = static_cast<Stephan*>(Character::Find(CharacterIds::Stephan)))
    stephan->OnLibraryInvasionHappined();
  else
    engine::Log::Info("Globalist: Stephan is absent; nobody reports the library raid");
}

void Globalist::RefuseToClearLibraries() {
  StartOfferByNumber(static_cast<int>(GlobalistReactions::OnClearLibrariesDeclined));
  Compass().ModifyValue(CompassDirection::Libertarian, 7);
  Compass().ModifyValue(CompassDirection::Right, 3);
  Print("article_presidentAgainstSafety");
  StartRoutine(BaseParty(kPartyDelay));
}

// A man founds his party once: a second refusal finds him already in opposition.
engine::Routine Globalist::BaseParty(double delay) {
  // The check for an existing party has to come after the wait. Two refusals 20 seconds apart
  // start two routines; the first founds the party at 50 seconds, and the second finds it there at
  // 70 and stops.
  co_await engine::WaitForSeconds{delay};
  // The reign may have ended during the wait.
  if (!Reich::instance()) co_return;
  Reich& reich = Player();
  if (HasParty(reich, kPartyKey)) {
    engine::Log::Info("Globalist: his party already sits in parliament; he founds no second one");
    co_return;
  }
  reich.politics->parties.emplace_back(this, kPartyKey, -55.0f, 80.0f);
  Print("globalist_onPartyBased");
}

}  // namespace game
