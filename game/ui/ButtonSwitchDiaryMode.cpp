/*
 * Steps the diary window through its views and names the current one on the button. The mode
 * itself lives in DiaryUI: this class reads it, works out the next one and hands it back through
 * UpdateText.
 */
#include "game/ui/ButtonSwitchDiaryMode.h"

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/persistence/Localization.h"
#include "game/ui/DiaryUI.h"

namespace game {

void ButtonSwitchDiaryMode::Start() {
  diaryUI = engine::Runtime::Current().FindObjectOfType<DiaryUI>();
  // Without a window diaryUI stays null, which ClickSwitchMode and Relabel both check before using
  // it.
  if (!diaryUI) {
    engine::Log::Error("ButtonSwitchDiaryMode: the level has no diary window");
    return;
  }
  ShowMode(diaryUI->mode);
}

void ButtonSwitchDiaryMode::ClickSwitchMode() {
  if (!diaryUI) {
    engine::Log::Warning("ButtonSwitchDiaryMode: no diary window to switch");
    return;
  }
  const DiaryMode next = Next(diaryUI->mode);
  // The label takes next directly, since diaryUI->mode still holds the old view until UpdateText
  // runs.
  ShowMode(next);
  PlaySound(SoundType::Click);
  diaryUI->UpdateText(next);
}

DiaryMode ButtonSwitchDiaryMode::Next(DiaryMode mode) {
  switch (mode) {
    case DiaryMode::Global:
      return DiaryMode::Local;
    case DiaryMode::Local:
      return DiaryMode::Log;
    case DiaryMode::Log:
      // Log leaves the switch and reaches the return below, which closes the cycle at Global.
      break;
  }
  return DiaryMode::Global;
}

std::string ButtonSwitchDiaryMode::ModeKey(DiaryMode mode) {
  switch (mode) {
    case DiaryMode::Global:
      return "ui_DiaryMode_Global";
    case DiaryMode::Local:
      return "ui_DiaryMode_Local";
    case DiaryMode::Log:
      return "ui_DiaryMode_Log";
  }
  return "ui_DiaryMode_Global";
}

void ButtonSwitchDiaryMode::ShowMode(DiaryMode mode) { modeText.text = Localization::GetLocalized(ModeKey(mode)); }

void ButtonSwitchDiaryMode::Relabel() {
  if (diaryUI) ShowMode(diaryUI->mode);
}

}  // namespace game
