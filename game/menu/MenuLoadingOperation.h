#pragma once
#include "game/menu/ILoadingOperation.h"

namespace game {

// The start-up step that brings up the main menu.
class MenuLoadingOperation : public ILoadingOperation {
 public:
  std::string Description() const override;
  engine::Routine Load(std::function<void(float)> onProgress) override;
};

}  // namespace game
