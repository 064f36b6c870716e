#include "game/ui/Tutorial.h"

#include "game/audio/LevelAudio.h"
#include "game/core/Ending.h"
#include "game/persistence/Localization.h"

namespace game {

namespace {
engine::Preferences& Prefs() { return engine::Runtime::Current().prefs; }
}  // namespace

// The ending is read from its stored record, not from the registry of endings: on
// the program's first level that registry is still reading the store when the
// first second is up, and would call every ending locked.
bool Tutorial::IsDue() {
  if (!isPlayerAtTheKeys) return false;
  const bool tarvane = Ending::IntToBool(Prefs().GetInt(ToString(EndingType::Tarvane)));
  return !(tarvane && Prefs().GetInt(shownKey) != 0);
}

engine::Routine Tutorial::StartSequence() {
  tutorialPagesCount = lastPage;
  co_await engine::WaitForSeconds{1};
  if (IsDue()) StartTutorial();
}

void Tutorial::StartTutorial() {
  engine::Runtime::Current().time.timeScale = 0;
  ShowTutorial();
}

void Tutorial::ShowTutorial() {
  PlaySound(SoundType::ShowOffer);
  Relabel();
  tutorial.Show();
  Prefs().SetInt(shownKey, 1);
}

void Tutorial::Relabel() { tutorialText.text = Localization::GetLocalized("tutorial_" + std::to_string(tutorialPage)); }

void Tutorial::ShowNextTutorialUI() {
  if (++tutorialPage > tutorialPagesCount)
    HideTutorial();
  else
    ShowTutorial();
  PlaySound(SoundType::Click);
}

void Tutorial::SkipTutorial() {
  PlaySound(SoundType::ClickDecline);
  HideTutorial();
}

// The lesson over, the reign runs at its ordinary pace, whatever held it before.
void Tutorial::HideTutorial() {
  engine::Runtime::Current().time.timeScale = 1;
  tutorial.Hide();
  tutorialPage = 0;
}

}  // namespace game
