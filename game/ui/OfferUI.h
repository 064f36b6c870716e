#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/ui/Relabelled.h"

namespace game {

struct Offer;
class IndicatorUI;

// The card on which the head offer of the queue is put before the player.
class OfferUI : public engine::Component, public Relabelled {
  Z_COMPONENT(OfferUI)
 public:
  static OfferUI* instance();

  engine::Panel offerMenu;
  engine::Label offerText;
  engine::Label characterName;
  engine::Panel showOfferButton;
  engine::Panel information;
  engine::Label informationText;
  engine::Panel blindZone;
  int currentSenderId = -1;
  // The portrait animation playing ("Face_<id>") and the game time it began.
  std::string faceAnimation;
  double faceAnimationStartedAt = 0;

  void ShowOffer(const Offer& currentOffer);
  void ClickedAllow() { React(true); }
  void ClickedCancel() { React(false); }
  void React(bool isAllowed);
  void HideOffer();
  void ClickHideOffer();
  void ClickShowHiddenOffer();
  void ShowInfoUI();
  void HideInfoUI();
  void ShowBlindZone();
  void Relocolize();
  void Relabel() override;
  void StartAutoReaction();

 private:
  void PlayFace(int senderId);
  static std::string TextOf(const Offer& offer);
  engine::Routine AutoReaction();
  engine::RoutineHandle renderSentence_;
  engine::RoutineHandle renderInfo_;
};

}  // namespace game
