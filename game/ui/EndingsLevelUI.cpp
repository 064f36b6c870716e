/*
 * Unlocks endings in the EndingsHolder registry and announces a newly unlocked one for five
 * seconds. The registry owns the titles, and the notice copies its text from there.
 */
#include "game/ui/EndingsLevelUI.h"

#include "engine/Log.h"
#include "game/core/EndingData.h"
#include "game/core/EndingsHolder.h"
#include "game/persistence/Localization.h"

namespace game {

bool EndingsLevelUI::IsEndingUnlocked(EndingType type) {
  engine::Log::Info(ToString(type));
  auto* holder = engine::Runtime::Current().FindObjectOfType<EndingsHolder>();
  if (!holder) {
    engine::Log::Error("EndingsHolder.Instance is null");
    return true;
  }
  auto it = holder->endings.find(type);
  return it == holder->endings.end() || it->second.IsUnlocked();
}

void EndingsLevelUI::UnlockEnding(EndingType type) {
  // Recorded before the early return, so an ending unlocked in an earlier reign still counts as
  // reached.
  reached = type;
  if (IsEndingUnlocked(type)) return;
  Ending& ending = EndingsHolder::Instance()->endings.at(type);
  ending.SetUnlocked(true);
  notificationText.text = ending.title;
  endingUnlockedNotification.Show();
  // Stops the timer of an earlier notice, which would otherwise hide this one before its five
  // seconds are over.
  StopRoutine(hide_);
  hide_ = StartRoutine(HideLater());
}

void EndingsLevelUI::Relabel() {
  auto* holder = engine::Runtime::Current().FindObjectOfType<EndingsHolder>();
  if (!holder) return;
  // The registry titles are renewed first because the open notice below reads its text from them.
  for (auto& [type, ending] : holder->endings) ending.title = Localization::GetLocalized(EndingData::TitleKey(type));
  if (endingUnlockedNotification.shown && reached) {
    if (auto it = holder->endings.find(*reached); it != holder->endings.end()) notificationText.text = it->second.title;
  }
}

engine::Routine EndingsLevelUI::HideLater() {
  co_await engine::WaitForSeconds{5};
  endingUnlockedNotification.Hide();
}

}  // namespace game
