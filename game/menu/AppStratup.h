#pragma once
#include "engine/Runtime.h"

namespace game {

// The program's start: hands the start-up queue to the loading screen it shares a scene with.
class AppStratup : public engine::Component {
  Z_COMPONENT(AppStratup)
 public:
  // Opens the program's first scene: the loading screen with its start-up queue.
  static void Launch();

 protected:
  void Start() override;
};

}  // namespace game
