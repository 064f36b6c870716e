/*
 * Builds the endings gallery once the EndingsHolder registry is complete, with one element for
 * each type in kAll. Start launches a routine that checks the registry once a frame, and later
 * language changes only retitle the existing elements.
 */
#include "game/ui/EndingsMenuUI.h"

#include "engine/Log.h"
#include "game/core/EndingsHolder.h"

namespace game {

namespace {
bool RegistryReady() {
  auto* holder = engine::Runtime::Current().FindObjectOfType<EndingsHolder>();
  // A full count is not enough: the loop below also waits until each title is filled in.
  if (!holder || holder->endings.size() < std::size(EndingsHolder::kAll)) return false;
  for (const auto& [type, ending] : holder->endings)
    if (ending.title.empty()) return false;
  return true;
}
}  // namespace

EndingsMenuUI* EndingsMenuUI::instance() { return engine::Runtime::Current().FindObjectOfType<EndingsMenuUI>(); }

void EndingsMenuUI::Start() { StartRoutine(WaitForRegistry()); }

engine::Routine EndingsMenuUI::WaitForRegistry() {
  while (!RegistryReady()) co_await engine::NextFrame{};
  RenderAllEndings();
}

void EndingsMenuUI::RenderAllEndings() {
  engine::Log::Info("Endings: " + std::to_string(std::size(EndingsHolder::kAll)));
  // Rendering again replaces the gallery instead of appending a second set.
  endingsParent.clear();
  for (EndingType type : EndingsHolder::kAll) RenderEnding(type, static_cast<int>(type));
}

void EndingsMenuUI::RenderEnding(EndingType type, int index) {
  EndingElementUI& element = endingsParent.emplace_back();
  element.index = index;
  element.Initialize(EndingData::For(type), locked);
}

void EndingsMenuUI::Relabel() {
  for (auto& element : endingsParent) element.Relabel();
}

}  // namespace game
