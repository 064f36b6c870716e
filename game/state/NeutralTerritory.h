#pragma once
#include "game/state/AState.h"

namespace game {

// The water of the map: it owns the lake and nobody lives there.
class NeutralTerritory : public AState {
  Z_COMPONENT(NeutralTerritory)
 public:
  static NeutralTerritory* Instance() { return CachedState<NeutralTerritory>::Get(); }

 protected:
  void Awake() override {
    AState::Awake();
    CachedState<NeutralTerritory>::RejectNewcomer(this);
  }
  void OnDestroy() override { CachedState<NeutralTerritory>::Forget(this); }
};

}  // namespace game
