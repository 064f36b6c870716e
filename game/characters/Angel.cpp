/*
 * Runs a character who makes offers to the player and applies the answers. StartCharacter() hooks
 * him up to the Reich, waits briefly, fills the offer lists and only then marks them as built.
 * Offers go out by number, and React() gets the same number back with the player's decision, so
 * the AngelReactions values tie the two together. The effects land on the player's rating, money,
 * population and compass.
 */
#include "game/characters/Angel.h"

#include "engine/Log.h"
#include "game/characters/Dealings.h"
#include "game/chronicle/PaintingsController.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"

namespace game {

namespace {
using namespace dealings;
void ChangeRating(int delta) { Player().SetRating(Player().Rating() + delta); }
}  // namespace

engine::Routine Angel::StartCharacter() {
  // Started without being awaited, so the base routine runs alongside this one.
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.25f;
  ListenForSuicides();
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

void Angel::ListenForSuicides() {
  Reich* reich = Reich::instance();
  if (!reich) {
    engine::Log::Warning("Angel: no ruler's state to watch over; his request about the book will not come");
    return;
  }
  // Asked through the registry when the wave comes, so an Angel gone from the level asks nothing.
  reich->links.askToProhibitBook = [](double deltaTime) {
    if (auto* angel = dynamic_cast<Angel*>(Character::Find(CharacterIds::Angel)))
      angel->AskToProhibitBook(deltaTime);
    else
      engine::Log::Info("Angel: absent; nobody asks to ban the book");
  };
}

engine::Routine Angel::AskToProhibitBookRoutine(double deltaTime) {
  // The request appears only after the given delay.
  co_await engine::WaitForSeconds{deltaTime};
  StartOfferByNumber(static_cast<int>(AngelReactions::ProhibitBook));
}

// The range widens as days pass: on day 10 the draw lies between 5 and 15, so the price is 18 to
// 28.
int Angel::CalculateHeavenCost() {
  const float day = static_cast<float>(Day());
  return static_cast<int>(13 + engine::Runtime::Current().random.Range(0.5f * day, 3 + 1.2f * day));
}

void Angel::BuildOffers() {
  using R = AngelReactions;
  using Dots = std::vector<int>;
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  offers = {
      Offer::Random(0.6f, &Character::AlwaysTrue, "contract", id(R::Contract), me, Dots{2, 3}, &CalculateHeavenCost),
      Offer::Random(0.5f, &Character::AlwaysTrue, "peopleFromHeaven", id(R::PeopleFromHeaven), me, Dots{0}),
      Offer::Random(0.03f, &Character::AlwaysTrue, "transcendence", id(R::Transcendence), me),
  };
  // These are kept apart from the random offers and carry no chance or condition; prohibitBook,
  // for one, is started by number from AskToProhibitBookRoutine.
  offersCalledOutside = {
      Offer::Numbered("mandelaEnabled", id(R::MandelaEnabled), me),
      Offer::Numbered("prohibitBook", id(R::ProhibitBook), me, Dots{2}),
      Offer::Numbered("temptationsDeclained", id(R::TemptationsDeclained), me),
  };
}

void Angel::React(int requestID, bool isAllowed) {
  using R = AngelReactions;
  switch (static_cast<R>(requestID)) {
    case R::Contract:
      if (isAllowed)
        SignContract();
      else
        ChangeRating(-2);
      break;
    case R::PeopleFromHeaven:
      // A refusal costs nothing here, unlike with the contract.
      if (isAllowed) {
        Society& society = *Player().society;
        society.SetPopulation(society.Population() + Roll(2, Day() + 5));
      }
      break;
    case R::ProhibitBook:
      if (isAllowed)
        ProhibitBook();
      else
        KeepBook();
      break;
    case R::TemptationsDeclained:
      // Unlocked whatever the answer, since isAllowed is not consulted.
      PaintingsController::Instance()->UnlockPainting(PaintingTypes::SaintAnthony);
      break;
    // Listed so that these offers are accepted as known but have no effect.
    case R::MandelaEnabled:
    case R::Transcendence:
      break;
  }
}

void Angel::SignContract() {
  // The fallback price is worked out before PriceShownOr is entered, so signing draws from the
  // random generator even if the shown price is used.
  Pay(PriceShownOr(CalculateHeavenCost()));
  ChangeRating(Roll(3, 6));
}

// The ban pleases the Angel but also moves the compass 8 towards Authoritarian.
void Angel::ProhibitBook() {
  Reich& reich = Player();
  reich.isBookLegal = false;
  ChangeRating(2);
  Compass().ModifyValue(CompassDirection::Authoritarian, 8);
}

void Angel::KeepBook() {
  // The book stays on the shelves, and its readers keep following its last chapter.
  Player().StartSuicideVawe(Roll(1, 3));
  // Refusing costs as much rating as a ban would bring.
  ChangeRating(-2);
}

}  // namespace game
