#pragma once
#include "engine/AutoCleanupSingleton.h"

namespace game {

// The rare world events of a reign: decided once at the start, then checked
// every 10 seconds of game time.
class GameEvents : public engine::AutoCleanupSingleton<GameEvents> {
  Z_COMPONENT(GameEvents)
 public:
  static constexpr int minimumDayToBaseSealand = 7;

  bool doEnableMandela = false;
  bool isMandelaEffectEnabled = false;
  bool doStartSuicideWave = false;
  bool isSuicideVaweStarted = false;
  bool doStartBalding = false;
  bool isBalding = false;
  bool doCreateSealand = false;

  void BaseSeeland();
  void EnableMandelaEffect();
  void StartBalding();
  void ApplyBlindess();
  // The four checks of one pass of the loop, in their order.
  void RunChecks();

 protected:
  void Start() override;

 private:
  engine::Routine CheckLoop();
};

}  // namespace game
