/*
 * Handles the tempter's bargains, which trade people for money or gamble on a war, and counts the
 * ruler's refusals. BuildOffers sets up the bargains and React hands the answer to the method for
 * the deal. The counter links them: accepting souls, children or war first resets it to 0, Refused
 * raises it through SetTemptationsDeclined, and from 3 upwards that setter calls on the Angel.
 */
#include "game/characters/Satan.h"

#include "engine/Log.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Angel.h"
#include "game/characters/Dealings.h"
#include "game/characters/Dictator.h"
#include "game/chronicle/PaintingsController.h"
#include "game/core/Extensions.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
using namespace dealings;
// Pay takes a cost, so income goes through it with the sign turned.
void Earn(int amount) { Pay(-amount); }
void LosePeople(int amount) {
  Society& society = *Player().society;
  society.SetPopulation(society.Population() - amount);
}
}  // namespace

engine::Routine Satan::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.23f;
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

void Satan::BuildOffers() {
  using R = SatanReactions;
  using Dots = std::vector<int>;
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  offers = {
      Offer::Random(0.33f, &Character::AlwaysTrue, Tools::GetRandomString("exchangeSouls", 2), id(R::ExchangeSouls), me,
                    Dots{0, 3}),
      Offer::Random(0.25f, &Character::AlwaysTrue, "maybeMakeWar", id(R::MaybeMakeWar), me, Dots{2}),
      Offer::Random(0.15f, &Character::AlwaysTrue, "takeChildren", id(R::TakeChildren), me, Dots{2}),
      Offer::Random(0.1f, &Character::AlwaysTrue, "pluckPinkynHair", id(R::PluckPinkynHair), me),
  };
  offersCalledOutside = {
      Offer::Numbered("giveWavePainting", id(R::GiveWavePainting), me),
  };
}

// Stores the value before testing it, so the count is kept even when no Angel is present. The
// first two refusals leave 1 and 2 and return early; the third writes 3 and raises the Angel's
// offer.
void Satan::SetTemptationsDeclined(int value) {
  temptationsDeclined = value;
  if (value <= 2) return;
  if (Character* angel = Character::Find(CharacterIds::Angel))
    angel->StartOfferByNumber(static_cast<int>(AngelReactions::TemptationsDeclained));
  else
    engine::Log::Info("Satan: the ruler refused " + std::to_string(value) + " times, but no Angel is here to notice");
}

void Satan::React(int requestID, bool isAllowed) {
  using R = SatanReactions;
  switch (static_cast<R>(requestID)) {
    case R::ExchangeSouls:
      if (isAllowed)
        ExchangeSouls();
      else
        Refused();
      break;
    case R::MaybeMakeWar:
      // Declining the war neither raises nor resets the count, unlike declining souls or children.
      if (isAllowed) MaybeMakeWar();
      break;
    case R::TakeChildren:
      if (isAllowed)
        TakeChildren();
      else
        Refused();
      break;
    case R::PluckPinkynHair:
      PluckPinkynHair();
      break;
    case R::GiveWavePainting:
      PaintingsController::Instance()->UnlockPainting(PaintingTypes::Wave);
      break;
  }
}

void Satan::ExchangeSouls() {
  temptationsDeclined = 0;
  const int souls = Roll(7, 12);
  // People and money use separate rolls, so the rate differs between them: 10 souls with rolls of
  // 4 and 3 cost 40 people and bring in 30.
  LosePeople(souls * Roll(3, 5));
  Earn(souls * Roll(3, 5));
}

void Satan::TakeChildren() {
  temptationsDeclined = 0;
  const int children = Roll(2, 6);
  LosePeople(children);
  Earn(2 * children);
}

// A roll of 0 is the lie; any other result delivers soldiers. Delivery calls Refused right after
// the reset, so the count ends at 1 there and at 0 after a lie. As 1 is below the threshold, this
// path cannot summon the Angel.
void Satan::MaybeMakeWar() {
  temptationsDeclined = 0;
  Reich& reich = Player();
  if (Roll(0, 2) != 0) {
    // He delivers, and heaven still writes it down as the ruler's one refusal.
    Refused();
    StateBuildingController* city = reich.buildingController();
    if (city)
      city->PutArmyUnit(MapDirection::East, 0);
    else
      engine::Log::Warning("Satan: the ruler's state has no city builder to receive his soldiers");
    // Now and then a second one for the west; the dice fall even when nobody could receive him.
    if (Roll(0, 5) == 0 && city) city->PutArmyUnit(MapDirection::West, 0);
    return;
  }
  // He lied: no soldiers, only the signature and the papers that report it.
  Compass().ModifyValue(CompassDirection::Authoritarian, static_cast<float>(Roll(10, 15)));
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard("satan_liedWar", 10, true);
  reich.SetRating(reich.Rating() - Roll(3, 5));
  reich.militarynRate += 2;
  Print("satan_article_dealWithSatan");
}

// Runs whatever the ruler answered and leaves the refusal count alone.
void Satan::PluckPinkynHair() {
  if (Character* dictator = Character::Find(CharacterIds::Dictator))
    dictator->StartOfferByNumber(static_cast<int>(DictatorReactions::AreYouCrazyPluckedHair));
  else
    engine::Log::Info("Satan: no Dictator in the level to miss his hair");
}

}  // namespace game
