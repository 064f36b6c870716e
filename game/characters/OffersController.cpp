#include "game/characters/OffersController.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/core/LevelController.h"
#include "game/map/MapNavigation.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/OfferUI.h"

namespace game {

void OffersController::Awake() {
  AutoCleanupSingleton::Awake();
  offers.clear();
  offerUI = engine::Runtime::Current().FindObjectOfType<OfferUI>();
  StartRoutine(PickRandomOffer(4));
}

void OffersController::AddOffer(std::shared_ptr<Offer> offer) {
  if (!offer) return;
  offer->shownPrice.reset();  // priced afresh when the card next shows it
  if (canAddOffers && offer->urgent) {
    // It cannot wait its turn: the last of the waiting offers gives way when the queue is full.
    if (offers.size() >= kMaxQueued) offers.pop_back();
    offers.insert(offers.begin() + (headOnCard_ ? 1 : 0), std::move(offer));
  } else if (canAddOffers && offers.size() < kMaxQueued) {
    offers.push_back(std::move(offer));
  }
  TryToShowOffer();
}

bool OffersController::ReplaceAllWithFinalOffer(std::shared_ptr<Offer> offer) {
  if (!offer) return false;
  const bool open = canAddOffers;
  if (open) StopAllOffers();
  AddOffer(std::move(offer));  // a closed queue keeps nothing, but still shows what it holds
  canAddOffers = false;
  return open;
}

void OffersController::Close() {
  canAddOffers = false;
  canShowOffer = false;
  StopAllOffers();
}

bool OffersController::Holds(int senderId, int reactionId) const {
  return std::any_of(offers.begin(), offers.end(),
                     [&](const auto& offer) { return offer->senderId == senderId && offer->reactionId == reactionId; });
}

void OffersController::TryToShowOffer() {
  if (showInProgress || offers.empty() || !canShowOffer) return;
  _showNextOffer = StartRoutine(ShowNextOffer());
}

engine::Routine OffersController::ShowNextOffer() {
  showInProgress = true;
  co_await engine::WaitForSeconds{GetTimeOfferDelay()};
  if (offers.empty() || !offers.front()) co_return;
  // A player choosing where to march is not interrupted, nor one reading a screen that
  // holds the card back (a newspaper): a fresh delay, then another look.
  // The handle follows the retry, so stopping the queue stops the retry too.
  const auto* navigation = MapNavigation::Find();
  if (!canShowOffer || (navigation && navigation->selectingMode != SelectingMode::Idle)) {
    _showNextOffer = StartRoutine(ShowNextOffer());
    co_return;
  }
  if (!offerUI) offerUI = engine::Runtime::Current().FindObjectOfType<OfferUI>();
  if (!offerUI) co_return;
  offerUI->ShowOffer(*offers.front());
  headOnCard_ = true;
}

float OffersController::GetTimeOfferDelay() {
  const float r = engine::Runtime::Current().random.Range(4.2f, 8.5f);
  const float q = std::clamp(r / static_cast<float>(std::max<size_t>(1, offers.size())), 2.5f, 7.5f);
  return q * LevelController::offerMultiplier;
}

bool OffersController::TryRollCandidate(const Character& character) {
  return engine::Runtime::Current().random.Range(0.0f, character.additionalDelay + 1.0f) <= 1.0f;
}

engine::Routine OffersController::PickRandomOffer(double deltaTime) {
  if (deltaTime > 0)
    co_await engine::WaitForSeconds{deltaTime};
  else
    co_await engine::NextFrame{};
  auto& random = engine::Runtime::Current().random;
  // A closed queue keeps nothing, so it draws nothing: no draw action runs for an offer that cannot be queued.
  while (canAddOffers) {
    auto* registry = Characters::Instance();
    for (int attempt = 0; registry && !registry->instances.empty() && attempt < kDrawTries; ++attempt) {
      Character* candidate = registry->instances[static_cast<size_t>(random.Range(0, static_cast<int>(registry->instances.size())))];
      if (!TryRollCandidate(*candidate)) continue;
      if (auto offer = candidate->GetRandomOffer()) {
        AddOffer(std::move(offer));
        co_return;
      }
    }
    // Nobody had anything to say yet (no one has arrived, or every roll failed): ask again later.
    co_await engine::WaitForSeconds{kDrawRetry};
  }
}

void OffersController::Reacted(bool isAllowed) {
  ++answered;
  if (Offer* current = Current()) {
    if (auto* registry = Characters::Instance()) {
      if (const Character* sender = registry->GetCharacter(current->senderId)) ++answeredBy[std::string(sender->TypeName())];
      registry->React(current->reactionId, isAllowed, current->senderId);
    }
  }
  StopRoutine(_showNextOffer);
  showInProgress = false;
  headOnCard_ = false;
  if (!offers.empty()) offers.pop_front();
  TryToShowOffer();
  StartRoutine(PickRandomOffer(0));
}

void OffersController::RemoveCurrentOffer() {
  StopRoutine(_showNextOffer);
  showInProgress = false;
  TakeCardDown();
  if (!offers.empty()) offers.pop_front();
}

void OffersController::StopAllOffers() {
  StopRoutine(_showNextOffer);
  showInProgress = false;
  TakeCardDown();
  offers.clear();
}

// An offer that has left the queue must not stay on the card, where an answer would go
// to whatever replaced it.
void OffersController::TakeCardDown() {
  if (!headOnCard_) return;
  headOnCard_ = false;
  if (offerUI) offerUI->HideOffer();
  if (auto* indicators = IndicatorUI::instance()) indicators->HideDots();
}

}  // namespace game
