#pragma once
#include "engine/AutoCleanupSingleton.h"

namespace game {

class AState;
class Aerostat;
class Hex;

// The one controller of a level: level-wide switches, the start sequence, the
// nuclear war that ends a reign, and the ordinary end of a game.
class LevelController : public engine::AutoCleanupSingleton<LevelController> {
  Z_COMPONENT(LevelController)
 public:
  static inline float offerMultiplier = 1;
  static inline int dayToUnlockWar = 5;

  bool doAutoReact = false;
  Aerostat* aerostat = nullptr;
  bool canSaveGame = false;
  // The sprite drawn over a soldier that can still act this turn.
  std::string unitCanTurnIcon = "unit_can_turn";

  engine::Routine StartNuclearWar(AState* state);
  void Finish();
  void Explode(engine::GameObject& hexObject);
  void EnableAerostat();
  bool IsAerostatAvailabe() const;
  static void RateGooglePlay();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

 private:
  engine::Routine StartSequence();
  bool finished = false;
};

}  // namespace game
