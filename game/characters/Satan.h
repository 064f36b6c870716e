#pragma once
#include "game/characters/Character.h"

namespace game {

enum class SatanReactions {
  ExchangeSouls,
  MaybeMakeWar,
  TakeChildren,
  PluckPinkynHair,
  GiveWavePainting,
};

// The tempter: souls and children for cash, a war stirred up on credit, a lock of the
// Dictator's hair. He keeps count of the ruler's refusals, and so does heaven.
class Satan : public Character {
  Z_COMPONENT(Satan)
 public:
  Satan() : Character(CharacterIds::Satan, "satan") {}

  int TemptationsDeclined() const { return temptationsDeclined; }
  // Past the second refusal in a row the Angel comes with his reward, and again at every further one.
  void SetTemptationsDeclined(int value);

  void React(int requestID, bool isAllowed) override;

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  void Refused() { SetTemptationsDeclined(temptationsDeclined + 1); }
  void ExchangeSouls();
  void MaybeMakeWar();
  void TakeChildren();
  void PluckPinkynHair();

  int temptationsDeclined = 0;
};

}  // namespace game
