#pragma once
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/ui/EndingElementUI.h"
#include "game/ui/Relabelled.h"

namespace game {

// The gallery of endings: every ending the game knows, reached or still locked.
class EndingsMenuUI : public engine::Component, public Relabelled {
  Z_COMPONENT(EndingsMenuUI)
 public:
  static EndingsMenuUI* instance();
  std::string locked = "ending_locked";
  std::vector<EndingElementUI> endingsParent;

  void RenderAllEndings();
  void RenderEnding(EndingType type, int index);
  void Relabel() override;

 protected:
  void Start() override;

 private:
  // The registry fills itself a moment after the program starts.
  engine::Routine WaitForRegistry();
};

}  // namespace game
