#pragma once
#include "game/characters/Character.h"

namespace game {

enum class AnonymousReactions {
  RevealedPedofleRing,
  ReadEmails,
};

// An informer without a face who trades in other people's secrets. Whatever the
// ruler answers, the leak he brings lands in the office as a report.
class Anonymous : public Character {
  Z_COMPONENT(Anonymous)
 public:
  Anonymous() : Character(CharacterIds::Anonymous, "anonymous") {}

  bool canRevilePedofile = true;
  bool canReadEmails = true;

  void React(int requestID, bool isAllowed) override;

  bool CanShowRevealedPedofileRing() const { return canRevilePedofile; }
  bool CanReadEmails() const { return canReadEmails; }

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  void FileRingReport();
};

}  // namespace game
