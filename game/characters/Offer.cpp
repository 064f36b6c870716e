/*
 * Builds offers in two families. Keyed offers start in Numbered, and Random and RandomWithAction
 * each add their fields to the result of the one before; finished texts start in Ready, which
 * Composed extends.
 */
#include "game/characters/Offer.h"

#include "engine/Log.h"
#include "game/characters/Character.h"

namespace game {

// With the nameKey "mamontov" and the text "noBudget" the key is "mamontov_noBudget". The result
// is never null: for an absent sender the error is logged and the key begins with "?" instead.
std::shared_ptr<Offer> Offer::Numbered(const std::string& text, int reactionId, int senderId,
                                       std::optional<std::vector<int>> dots, CalculatePrice calculatePrice) {
  auto offer = std::make_shared<Offer>();
  offer->senderId = senderId;
  const Character* sender = Character::Find(senderId);
  if (!sender) engine::Log::Error("Offer " + text + " is built for character " + std::to_string(senderId) + ", who is absent");
  offer->text = (sender ? sender->nameKey : std::string("?")) + "_" + text;
  offer->reactionId = reactionId;
  offer->dots = std::move(dots);
  offer->calculatePrice = std::move(calculatePrice);
  return offer;
}

// The condition must be callable, since it replaces the default one that always returns true.
std::shared_ptr<Offer> Offer::Random(float probability, OfferCondition offerCondition, const std::string& text,
                                     int reactionId, int senderId, std::optional<std::vector<int>> dots,
                                     CalculatePrice calculatePrice) {
  auto offer = Numbered(text, reactionId, senderId, std::move(dots), std::move(calculatePrice));
  offer->probability = probability;
  offer->offerCondition = std::move(offerCondition);
  return offer;
}

std::shared_ptr<Offer> Offer::RandomWithAction(float probability, OfferCondition offerCondition, const std::string& text,
                                               int reactionId, int senderId, DoWhenOfferShown doWhenOfferShown,
                                               std::optional<std::vector<int>> dots, CalculatePrice calculatePrice) {
  auto offer = Random(probability, std::move(offerCondition), text, reactionId, senderId, std::move(dots),
                      std::move(calculatePrice));
  offer->doWhenOfferShown = std::move(doWhenOfferShown);
  return offer;
}

// The sender is not looked up, so the character need not exist yet. Clearing doTranslate marks the
// text as finished rather than a key.
std::shared_ptr<Offer> Offer::Ready(int senderId, const std::string& localizedText, int reactionId,
                                    std::optional<std::vector<int>> dots) {
  auto offer = std::make_shared<Offer>();
  offer->senderId = senderId;
  offer->text = localizedText;
  offer->reactionId = reactionId;
  offer->dots = std::move(dots);
  offer->doTranslate = false;
  return offer;
}

std::shared_ptr<Offer> Offer::Composed(int senderId, ComposeText composeText, int reactionId,
                                       std::optional<std::vector<int>> dots) {
  // The text is composed once here, so whatever composeText uses must be ready by now; an empty
  // function gives an empty text. The function is moved into the offer only after this call.
  auto offer = Ready(senderId, composeText ? composeText() : std::string(), reactionId, std::move(dots));
  offer->composeText = std::move(composeText);
  return offer;
}

std::string Offer::ToString() const {
  return "Id: " + std::to_string(senderId) + " OfferNumber " + std::to_string(reactionId) + " " + text;
}

}  // namespace game
