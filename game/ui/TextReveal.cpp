#include "game/ui/TextReveal.h"

#include "game/core/Settings.h"

namespace game {

engine::Routine RevealText(engine::Label& label, std::string text) {
  label.text = std::move(text);
  label.visibleCharacters = -1;
  if (Settings::letterByLetter != 0) co_return;
  // Counted from the clock rather than per wait, so a slow frame catches up.
  const auto& time = engine::Runtime::Current().time;
  const double start = time.time;
  const int total = label.CharacterCount();
  for (;;) {
    const int shown = static_cast<int>((time.time - start + 1e-9) / kRevealStep);
    if (shown >= total) break;
    label.visibleCharacters = shown;
    co_await engine::NextFrame{};
  }
  label.visibleCharacters = -1;
}

}  // namespace game
