#include "game/characters/OffersController.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/core/LevelController.h"
#include "game/map/MapNavigation.h"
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
  if (canAddOffers && offers.size() < kMaxQueued) offers.push_back(std::move(offer));
  TryToShowOffer();
}

void OffersController::TryToShowOffer() {
  if (showInProgress || offers.empty() || !canShowOffer) return;
  _showNextOffer = StartRoutine(ShowNextOffer());
}

engine::Routine OffersController::ShowNextOffer() {
  showInProgress = true;
  co_await engine::WaitForSeconds{GetTimeOfferDelay()};
  if (offers.empty() || !offers.front()) co_return;
  // A player choosing where to march is not interrupted: a fresh delay, then another look.
  // The handle follows the retry, so stopping the queue stops the retry too.
  if (auto* navigation = MapNavigation::Find(); navigation && navigation->selectingMode != SelectingMode::Idle) {
    _showNextOffer = StartRoutine(ShowNextOffer());
    co_return;
  }
  if (!offerUI) offerUI = engine::Runtime::Current().FindObjectOfType<OfferUI>();
  if (offerUI) offerUI->ShowOffer(*offers.front());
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
  for (;;) {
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
    if (auto* registry = Characters::Instance()) registry->React(current->reactionId, isAllowed, current->senderId);
  }
  StopRoutine(_showNextOffer);
  showInProgress = false;
  if (!offers.empty()) offers.pop_front();
  TryToShowOffer();
  StartRoutine(PickRandomOffer(0));
}

void OffersController::RemoveCurrentOffer() {
  StopRoutine(_showNextOffer);
  showInProgress = false;
  if (!offers.empty()) offers.pop_front();
}

void OffersController::StopAllOffers() {
  StopRoutine(_showNextOffer);
  showInProgress = false;
  offers.clear();
}

}  // namespace game
