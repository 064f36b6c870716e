/*
 * Builds an ending for each type in kAll, then loads their flags and titles after a second wait;
 * both waits use real time, so a pause does not delay them.
 */
#include "game/core/EndingsHolder.h"

namespace game {

void EndingsHolder::Start() { StartRoutine(Fill()); }

engine::Routine EndingsHolder::Fill() {
  endings.clear();
  co_await engine::WaitForSecondsRealtime{0.6};
  for (EndingType type : kAll) {
    Ending ending(ToString(type));
    ending.type = type;
    endings.emplace(type, std::move(ending));
  }
  co_await engine::WaitForSecondsRealtime{0.8};
  for (auto& [type, ending] : endings) ending.Initialize();
  engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

}  // namespace game
