#pragma once
#include "engine/Runtime.h"

namespace engine {

// Keeps its object alive across scene loads; later copies remove themselves, so
// the first one lives on.
class DDOL : public Component {
  Z_COMPONENT(DDOL)
 protected:
  void Start() override {
    Runtime& runtime = Runtime::Current();
    runtime.DontDestroyOnLoad(gameObject());
    if (runtime.FindObjectsOfType<DDOL>().size() > 1) runtime.scene().Destroy(gameObject());
  }
};

}  // namespace engine
