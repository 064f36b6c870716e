/*
 * Puts an offer on a card, types its text out and passes the player's answer to the offers queue.
 * ShowOffer fills the card and starts the player's timer; React takes the card down, reports the
 * answer and then ticks the date. Putting the card aside only swaps it for a button, so the same
 * offer can be brought back. Two routine handles hold the text reveals, and the old reveal is
 * stopped before a new one takes its place.
 */
#include "game/ui/OfferUI.h"

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/core/Date.h"
#include "game/core/Player.h"
#include "game/persistence/Localization.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/TextReveal.h"

namespace game {

OfferUI* OfferUI::instance() { return engine::Runtime::Current().FindObjectOfType<OfferUI>(); }

std::string OfferUI::TextOf(const Offer& offer) {
  // A composed text wins over the stored one and is used as it comes, without a look-up in the
  // translations.
  if (offer.composeText) return offer.composeText();
  return offer.doTranslate ? Localization::GetLocalized(offer.text) : offer.text;
}

void OfferUI::PlayFace(int senderId) {
  faceAnimation = "Face_" + std::to_string(senderId);
  faceAnimationStartedAt = engine::Runtime::Current().time.time;
}

void OfferUI::ShowOffer(const Offer& offer) {
  PlaySound(SoundType::ShowOffer);
  PlaySound(SoundType::Keyboard);
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  offerMenu.Show();
  // Each visitor is introduced afresh: the last one's biography goes with him.
  StopRoutine(renderInfo_);
  information.Hide();
  StopRoutine(renderSentence_);
  renderSentence_ = StartRoutine(RevealText(offerText, TextOf(offer)));
  const Character* sender = Characters::Instance()->GetCharacter(offer.senderId);
  characterName.text = sender ? sender->GetSelfName() : std::string();
  currentSenderId = offer.senderId;
  PlayFace(offer.senderId);
  auto* indicators = IndicatorUI::instance();
  if (indicators && offer.dots) indicators->ShowDots(*offer.dots);
  // The price is worked out here and kept on the offer, so the figure on the indicator is the one
  // stored in shownPrice.
  if (offer.calculatePrice) {
    offer.shownPrice = offer.calculatePrice();
    if (indicators) indicators->ShowPrice(*offer.shownPrice);
  }
  if (auto* player = Player::Instance()) player->StartTimer();
}

void OfferUI::React(bool isAllowed) {
  HideOffer();
  PlaySound(isAllowed ? SoundType::YesReaction : SoundType::NoReaction);
  OffersController::Instance()->Reacted(isAllowed);
  if (auto* indicators = IndicatorUI::instance()) {
    indicators->HideDots();
    indicators->RefreshWealth();
  }
  Date::Instance()->Tick();
}

void OfferUI::HideOffer() {
  StopRoutine(renderSentence_);
  // Stopping the reveal can leave the text cut partway, so the count goes back to -1, as Relabel
  // does for a biography set whole.
  offerText.visibleCharacters = -1;
  if (auto* ui = LevelUI::instance()) ui->HideDarkenBackground();
  if (auto* indicators = IndicatorUI::instance()) indicators->HidePrice();
  offerMenu.Hide();
  showOfferButton.Hide();
}

// The offer stays unanswered: the queue, the date and the running text reveal are not touched.
void OfferUI::ClickHideOffer() {
  offerMenu.Hide();
  if (auto* ui = LevelUI::instance()) ui->HideDarkenBackground();
  showOfferButton.Show();
  PlaySound(SoundType::ClickTiny);
}

void OfferUI::ClickShowHiddenOffer() {
  offerMenu.Show();
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  showOfferButton.Hide();
  PlayFace(currentSenderId);
}

void OfferUI::ShowInfoUI() {
  const Offer* head = OffersController::Instance()->Current();
  // With no head offer, or no character for its sender, the window still opens, with an empty
  // biography.
  const Character* sender = head ? Characters::Instance()->GetCharacter(head->senderId) : nullptr;
  information.Show();
  StopRoutine(renderInfo_);
  renderInfo_ = StartRoutine(RevealText(informationText, sender ? sender->GetBio() : std::string()));
  PlaySound(SoundType::ShowOffer);
}

void OfferUI::HideInfoUI() {
  PlaySound(SoundType::ClickDecline);
  information.Hide();
}

void OfferUI::ShowBlindZone() {
  engine::Log::Info("ShowBlindZone");
  blindZone.Show();
}

void OfferUI::Relocolize() {
  Localization::RelocalizeTextLabels();
  const Offer* head = OffersController::Instance()->Current();
  if (!head) return;
  StopRoutine(renderSentence_);
  renderSentence_ = StartRoutine(RevealText(offerText, TextOf(*head)));
}

// The card up when the language changes is typed out again in the new one, with
// its sender's name and, if the player is reading it, his biography.
void OfferUI::Relabel() {
  if (!offerMenu.shown) return;
  Relocolize();
  const Character* sender = Characters::Instance()->GetCharacter(currentSenderId);
  characterName.text = sender ? sender->GetSelfName() : std::string();
  if (information.shown) {
    // A biography still being typed would go on in the old language, so its reveal is stopped and
    // the new text is set whole, while the offer's text is typed again.
    StopRoutine(renderInfo_);
    informationText.text = sender ? sender->GetBio() : std::string();
    informationText.visibleCharacters = -1;
  }
}

void OfferUI::StartAutoReaction() { StartRoutine(AutoReaction()); }

engine::Routine OfferUI::AutoReaction() {
  auto& random = engine::Runtime::Current().random;
  co_await engine::WaitForSeconds{static_cast<double>(random.Range(5, 11))};
  if (OffersController::Instance()->Current()) React(random.Range(0, 2) == 0);
  if (auto* ui = LevelUI::instance()) ui->HideInformationBoeard();
  // The round starts its own successor, so reactions follow one another; a round that finds the
  // queue empty just leads to another wait.
  StartRoutine(AutoReaction());
}

}  // namespace game
