/*
 * Invites the player to places outside the game, all driven by one table that ties an offer to its
 * address setting, its preference and its flag. The start reads addresses and preferences, then
 * builds offers whose conditions consult both at draw time. An answer may open the address and
 * write the preference, which the next start turns back into a flag.
 */
#include "game/characters/Omega.h"

#include "engine/Log.h"
#include "game/characters/Dealings.h"
#include "game/core/Extensions.h"
#include "game/platform/BuildSettings.h"

namespace game {

namespace {
using namespace dealings;
using R = OmegaReactions;

// Each offer's address among the build's settings, and the preference that remembers the player has dealt with it.
struct OutsideOffer {
  R reaction;
  const char* setting;
  const char* remembered;
  // A pointer to member lets ReadPreferences set a different flag for each row in one loop.
  bool Omega::*field;
};
// A reaction without a row gets no address and no answer. A new one needs a row here and a case in
// React.
constexpr OutsideOffer kOutsideOffers[] = {
    {R::JoinTelegramChat, "communityChat", "ShowedTelegramChat", &Omega::showedTelegramChat},
    {R::RateGP, "storePage", "GameRatedGooglePlay", &Omega::ratedGooglePlay},
    {R::CheckOutSteam, "desktopStorePage", "visitedZentraviaSteam", &Omega::visitedZentraviaSteam},
    {R::IWorkOnBrindle, "otherGamePage", "showedBrindleGame", &Omega::showedBrindleGame},
};

// Points into the constant table, so the result stays valid; null means there is no such row.
const OutsideOffer* OutsideOfferOf(R reaction) {
  for (const auto& offer : kOutsideOffers)
    if (offer.reaction == reaction) return &offer;
  return nullptr;
}

void Remember(const OutsideOffer& offer) { engine::Runtime::Current().prefs.SetInt(offer.remembered, 1); }
}  // namespace

engine::Routine Omega::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  // TryRollCandidate rolls from 0 to 1.6 and accepts up to 1, so he passes about 62 percent of the
  // draws that pick him.
  additionalDelay = 0.6f;
  co_await engine::WaitForSecondsRealtime{1};
  ReadLinks();
  ReadPreferences();
  BuildOffers();
  MarkOffersBuilt();
}

// Only raises flags, never lowers them; a preference other than 1 leaves its flag alone.
void Omega::ReadPreferences() {
  const auto& prefs = engine::Runtime::Current().prefs;
  for (const auto& offer : kOutsideOffers)
    if (prefs.GetInt(offer.remembered) == 1) this->*offer.field = true;
}

void Omega::ReadLinks() {
  links_.clear();
  for (const auto& offer : kOutsideOffers) links_[offer.reaction] = BuildSettings::OutsideLink(offer.setting);
}

// ReadLinks stores an entry even for an empty address, so being in the map is not enough.
bool Omega::HasLink(R reaction) const {
  auto it = links_.find(reaction);
  return it != links_.end() && !it->second.empty();
}

// The Brindle action raises its flag at the draw, so a second copy is not drawn while the first
// waits. The preference is written only on a yes, so after a refusal a later start can offer it
// again.
void Omega::BuildOffers() {
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  offers = {
      Offer::Random(
          0.013f, [this] { return !showedTelegramChat && HasLink(R::JoinTelegramChat); }, "joinTelegramChat",
          id(R::JoinTelegramChat), me),
      Offer::Random(
          0.23f, [this] { return HasLink(R::RateGP) && Day() >= 6 && !ratedGooglePlay; },
          Tools::GetRandomString("rateGP", 2), id(R::RateGP), me),
      Offer::Random(
          0.35f, [this] { return !visitedZentraviaSteam && HasLink(R::CheckOutSteam); }, "checkOutSteam",
          id(R::CheckOutSteam), me),
      Offer::RandomWithAction(
          0.3f, [this] { return !showedBrindleGame && HasLink(R::IWorkOnBrindle); }, "iWorkOnBrindle",
          id(R::IWorkOnBrindle), me, [this] { showedBrindleGame = true; }),
  };
}

// Checks the address itself, as an answer arrives by number and does not pass through the offer's
// condition.
void Omega::Open(R reaction) const {
  auto it = links_.find(reaction);
  if (it == links_.end() || it->second.empty()) {
    engine::Log::Warning("Omega: offer " + std::to_string(static_cast<int>(reaction)) +
                         " has no usable address; nothing is opened");
    return;
  }
  auto* browser = engine::Runtime::Current().platform.browser;
  if (!browser) {
    engine::Log::Warning("Omega: no browser on this platform; " + it->second + " is not opened");
    return;
  }
  browser->OpenUrl(it->second);
}

void Omega::React(int requestID, bool isAllowed) {
  const auto reaction = static_cast<R>(requestID);
  const OutsideOffer* offer = OutsideOfferOf(reaction);
  // Number 1, for example, has no row. Returning here means the cases below can use the row
  // without a check.
  if (!offer) {
    engine::Log::Warning("Omega has no answer number " + std::to_string(requestID));
    return;
  }
  switch (reaction) {
    case R::JoinTelegramChat:
      // An invitation to the chat is made once, whatever the answer.
      Remember(*offer);
      if (isAllowed) Open(reaction);
      break;
    case R::RateGP:
    case R::CheckOutSteam:
    case R::IWorkOnBrindle:
      // A refusal writes nothing, so these three may be offered again after a later start.
      if (!isAllowed) break;
      Open(reaction);
      Remember(*offer);
      break;
  }
}

}  // namespace game
