#pragma once
#include <optional>
#include <string>

#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/persistence/Localization.h"
#include "game/state/Reich.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/OfferUI.h"
#include "support/LevelFixture.h"

namespace ui_tests {

// A visitor whose answers change nothing, so a test may answer as often as it likes.
class Visitor : public game::Character {
  Z_COMPONENT(Visitor)
 public:
  Visitor() : Character(game::CharacterIds::Omega, "omega") {}
  void React(int, bool) override {}
};

// A level in which the card shows only what the test puts on it; texts appear whole.
struct CardLevel : testing_support::LevelFixture {
  explicit CardLevel(int language = game::SystemLanguage::English)
      : LevelFixture({{"Language", language}, {"GenderSession", 1}, {"letterByLetter", 1}}) {}

  void SetUp() override {
    LoadLevel();
    Run(0.5);
    auto* registry = game::Characters::Instance();
    registry->StopAllRoutines();
    queue = game::OffersController::Instance();
    queue->canShowOffer = false;
    visitor = registry->gameObject().scene().CreateObject("Visitor").AddComponent<Visitor>();
    registry->instances.push_back(visitor);
    Run(0.5);  // the visitor has learnt its name and biography
    card = game::OfferUI::instance();
    hud = game::IndicatorUI::instance();
  }

  // Queues an offer and puts it on the card, as the queue does once its delay is up.
  void Show(const std::string& text, std::optional<int> price = std::nullopt) {
    auto offer = game::Offer::Ready(visitor->id, text, 0);
    if (price) offer->calculatePrice = [value = *price] { return value; };
    queue->AddOffer(offer);
    card->ShowOffer(*queue->Current());
  }
  void SetBudget(int value) { game::Reich::instance()->economy->SetBudget(value); }

  game::OffersController* queue = nullptr;
  Visitor* visitor = nullptr;
  game::OfferUI* card = nullptr;
  game::IndicatorUI* hud = nullptr;
};

// The same level for each case of a table; a case names its `language`.
template <class Case>
struct CardLevelIn : CardLevel, ::testing::WithParamInterface<Case> {
  CardLevelIn() : CardLevel(this->GetParam().language) {}
};

}  // namespace ui_tests
