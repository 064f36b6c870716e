#pragma once
#include "game/characters/Character.h"

namespace game {

enum class GlobalistReactions {
  MoveToReich,
  ClearLibraries,
  ProhibitPleas,
  OnClearLibrariesDeclined,
  LaunchDimber,
};

// A citizen of the world who has settled in ours. He would tidy the libraries,
// launch a dating app and close the complaints window; a ruler who keeps the
// books gets a complaint and, a little later, an opposition party.
class Globalist : public Character {
  Z_COMPONENT(Globalist)
 public:
  Globalist() : Character(CharacterIds::Globalist, "globalist") {}

  static constexpr const char* kPartyKey = "Gebnya";
  // Seconds between a refused clearing and the party it provokes.
  static constexpr double kPartyDelay = 50;

  bool isDimberRunnung = false;
  // Only in some reigns does he bring a dating app at all; drawn when he arrives.
  bool doRunDimbler = false;
  bool isPleasProhibited = false;

  void React(int requestID, bool isAllowed) override;

  static bool CanOfferToClearLibraries();
  bool CanRunDimber() const;
  bool CanOfferToProhibitPleas() const;

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  void ClearLibraries();
  void RefuseToClearLibraries();
  engine::Routine BaseParty(double delay);
};

}  // namespace game
