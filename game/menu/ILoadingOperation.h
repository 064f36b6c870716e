#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace game {

// One step of the program's start-up queue, run on the loading screen under its bar.
class ILoadingOperation {
 public:
  virtual ~ILoadingOperation() = default;
  // What the loading screen says while the step runs.
  virtual std::string Description() const = 0;
  // The step itself, as a routine the loading screen runs; `onProgress` hears of
  // its progress, from 0 to 1.
  virtual engine::Routine Load(std::function<void(float)> onProgress) = 0;
};

}  // namespace game
