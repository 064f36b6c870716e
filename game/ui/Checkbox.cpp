/*
 * Keeps a ticked option in step with the preferences, writing every change at once.
 */
#include "game/ui/Checkbox.h"

#include "engine/Runtime.h"
#include "game/audio/LevelAudio.h"

namespace game {

void Checkbox::Start() {
  auto& prefs = engine::Runtime::Current().prefs;
  bool state = IsCheckedDefault;
  // With a default of true, a stored 0 reads as ticked and 1 as unticked; with false, the reverse.
  if (prefs.HasKey(keyToSave)) state = prefs.GetInt(keyToSave) == (IsCheckedDefault ? 0 : 1);
  SetStateChecked(state);
}

void Checkbox::SetStateChecked(bool value) {
  StateChecked = value;
  engine::Runtime::Current().prefs.SetInt(keyToSave, value != IsCheckedDefault ? 1 : 0);
}

void Checkbox::Switch() {
  SetStateChecked(!StateChecked);
  PlaySound(SoundType::Click);
}

}  // namespace game
