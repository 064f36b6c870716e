#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

using OfferCondition = std::function<bool()>;
using CalculatePrice = std::function<int()>;
using DoWhenOfferShown = std::function<void()>;
using ComposeText = std::function<std::string()>;

// One proposal a character puts before the player. A key offer's text is the
// key nameKey + "_" + text; a ready-text offer carries its finished text.
struct Offer {
  int senderId = 0;
  std::string text;
  int reactionId = 0;
  std::optional<std::vector<int>> dots;
  float probability = 0;
  OfferCondition offerCondition = [] { return true; };
  CalculatePrice calculatePrice;
  DoWhenOfferShown doWhenOfferShown;
  bool doTranslate = true;
  // Set on a text the character composes from several keys: it is put together again
  // at every showing, so a card drawn after a change of language speaks the new one.
  ComposeText composeText;
  // Shown before every offer still waiting: news that cannot wait its turn.
  bool urgent = false;
  // The price the card put before the player at this showing: what the answer charges.
  mutable std::optional<int> shownPrice;

  // Queued by number only.
  static std::shared_ptr<Offer> Numbered(const std::string& text, int reactionId, int senderId,
                                         std::optional<std::vector<int>> dots = std::nullopt,
                                         CalculatePrice calculatePrice = nullptr);
  // Drawn at random with its probability, while its condition holds.
  static std::shared_ptr<Offer> Random(float probability, OfferCondition offerCondition, const std::string& text,
                                       int reactionId, int senderId, std::optional<std::vector<int>> dots = std::nullopt,
                                       CalculatePrice calculatePrice = nullptr);
  // As Random, with an action run at the moment of the draw.
  static std::shared_ptr<Offer> RandomWithAction(float probability, OfferCondition offerCondition, const std::string& text,
                                                 int reactionId, int senderId, DoWhenOfferShown doWhenOfferShown,
                                                 std::optional<std::vector<int>> dots = std::nullopt,
                                                 CalculatePrice calculatePrice = nullptr);
  // A text the character composed itself, shown as it stands.
  static std::shared_ptr<Offer> Ready(int senderId, const std::string& localizedText, int reactionId,
                                      std::optional<std::vector<int>> dots = std::nullopt);

  // A ready text composed afresh whenever the card shows it.
  static std::shared_ptr<Offer> Composed(int senderId, ComposeText composeText, int reactionId,
                                         std::optional<std::vector<int>> dots = std::nullopt);

  std::string ToString() const;
};

}  // namespace game
