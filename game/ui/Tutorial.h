#pragma once
#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/ui/Relabelled.h"

namespace game {

// The lessons at the start of a level: a few pages read with the clock stopped.
// They come back every level until the ruler has read them once and has also
// been voted out to nothing (the Tarvane ending); a ruler who has seen both needs
// no more teaching.
class Tutorial : public engine::AutoCleanupSingleton<Tutorial>, public Relabelled {
  Z_COMPONENT(Tutorial)
 public:
  static constexpr const char* shownKey = "IsTutorialShowed";
  static constexpr int lastPage = 5;
  // Only a level played at the program's window has someone to teach: a headless
  // reign, a screenshot or a test stopped for a lesson would only stand still.
  static inline bool isPlayerAtTheKeys = false;

  engine::Panel tutorial;
  engine::Label tutorialText;
  int tutorialPagesCount = lastPage;
  int tutorialPage = 0;

  // Whether this level opens with the lessons (asked once the first second has passed).
  static bool IsDue();
  // Stops the clock and opens the lessons at the page they are on.
  void StartTutorial();
  void ShowTutorial();
  void ShowNextTutorialUI();
  void SkipTutorial();
  void HideTutorial();
  void Relabel() override;

 protected:
  void Start() override { StartRoutine(StartSequence()); }

 private:
  engine::Routine StartSequence();
};

}  // namespace game
