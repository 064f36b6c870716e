/*
 * Holds what the characters share: their texts in two versions, their offers, and the ways an
 * offer reaches the player. An offer either comes from GetRandomOffer, which rolls its way through
 * the offers list, or is fetched by reaction number from offersCalledOutside and queued. The
 * answer returns through the derived class's React, which can call PriceShownOr to charge what the
 * card displayed.
 */
#include "game/characters/Character.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/persistence/Localization.h"

namespace game {

std::string Character::GetSelfName() const { return isMandelaEffectEnabled ? mandelaName : selfName; }

std::string Character::GetBio() const { return isMandelaEffectEnabled ? mandelaBio : bio; }

std::shared_ptr<Offer> Character::GetRandomOffer() {
  auto& random = engine::Runtime::Current().random;
  auto* queue = OffersController::Instance();
  // Walks a copy, so a condition or draw action that edits the offers list cannot invalidate the
  // loop.
  for (const auto& offer : std::vector(offers)) {
    // Earlier offers shadow later ones: with two open gates at 0.1 and 0.15, the second is drawn
    // with a chance of 0.9 * 0.15, or 13.5 percent.
    if (random.Range(0.0f, 1.0f) > offer->probability) continue;
    if (!offer->offerCondition || !offer->offerCondition()) continue;
    // A one-off offer closes its gate only when answered: while it waits it is not asked again.
    if (queue && queue->Holds(offer->senderId, offer->reactionId)) continue;
    if (offer->doWhenOfferShown) offer->doWhenOfferShown();
    return offer;
  }
  return nullptr;
}

std::shared_ptr<Offer> Character::OfferCalledOutside(int reactionId) const {
  for (const auto& offer : offersCalledOutside)
    if (offer->reactionId == reactionId) return offer;
  engine::Log::Warning(nameKey + " has no offer number " + std::to_string(reactionId) + " to queue");
  return nullptr;
}

int Character::PriceShownOr(int freshDraw) const {
  const auto* queue = OffersController::Instance();
  const Offer* answered = queue ? queue->Current() : nullptr;
  // The sender check keeps a price from another character's card from being charged here.
  if (answered && answered->senderId == id && answered->shownPrice) return *answered->shownPrice;
  return freshDraw;
}

void Character::StartOfferByNumber(int reactionId) {
  if (auto offer = OfferCalledOutside(reactionId))
    if (auto* queue = OffersController::Instance()) queue->AddOffer(std::move(offer));
}

bool Character::StartFinalOfferByNumber(int reactionId) {
  auto* queue = OffersController::Instance();
  return queue && queue->ReplaceAllWithFinalOffer(OfferCalledOutside(reactionId));
}

std::shared_ptr<Offer> Character::GetOffer(const std::string& text) const {
  for (const auto& offer : offersCalledOutside)
    if (offer->text == text) return offer;
  return nullptr;
}

void Character::RemoveOfferFromList(int reactionId) {
  auto it = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o->reactionId == reactionId; });
  if (it != offers.end()) offers.erase(it);
}

double Character::CalculateDeltaTime(double p) {
  auto& runtime = engine::Runtime::Current();
  const double a = Player::Instance() ? Player::Instance()->averageAnswerTime : 0.0;
  const double q = OffersController::Instance() ? static_cast<double>(OffersController::Instance()->count()) : 0.0;
  const double n = Characters::Instance() ? static_cast<double>(Characters::Instance()->instances.size()) : 0.0;
  const double m = LevelController::offerMultiplier;
  // With an average answer time of 4, an empty queue, 10 characters, multiplier 1 and p = 2, t is
  // 4 + 7.5 * 11.1 = 87.25. The random share of up to 40 percent then gives a result between 87.25
  // and 122.15 seconds.
  const double t = a * (q + 1) + n * 0.75 * (3.5 + a * m + p * 1.8);
  return m * (t + runtime.random.RangeD(0.0, 0.4 * t));
}

void Character::LocalizeNames() {
  selfName = Localization::GetLocalized(nameKey + "_name");
  mandelaName = Localization::GetLocalized(nameKey + "_name_mandelaOn");
  bio = Localization::GetLocalized(nameKey + "_bio");
  mandelaBio = Localization::GetLocalized(nameKey + "_bio_mandelaOn");
}

Character* Character::Find(int characterId) {
  for (auto* character : engine::Runtime::Current().FindObjectsOfType<Character>())
    if (character->id == characterId) return character;
  return nullptr;
}

// StartCharacter is virtual, so the derived routine runs here; an override has to start the base
// routine itself, or the texts are not loaded at start-up.
void Character::Start() { StartRoutine(StartCharacter()); }

engine::Routine Character::StartCharacter() {
  co_await engine::WaitForSecondsRealtime{0.3};
  LocalizeNames();
}

}  // namespace game
