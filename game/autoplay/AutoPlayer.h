#pragma once
#include <string>

#include "engine/Random.h"
#include "engine/Runtime.h"

namespace game {

struct Offer;

enum class AutoplayMode { Random, Accept, Decline, None };
AutoplayMode ParseAutoplayMode(const std::string& text);

// A stand-in player for headless runs and tests. It closes what a player would
// close (the gender menu, boards, the new-day report) after a short human-like
// delay, and answers the offers on the card. Its chance is its own, so its
// choices never disturb the reign's dice.
class AutoPlayer : public engine::Component {
  Z_COMPONENT(AutoPlayer)
 public:
  AutoPlayer(AutoplayMode mode, uint64_t seed) : mode_(mode), random_(seed ^ 0xA070A1A7ull) {}

  int answers = 0;
  // From the day war is allowed, also march the player's soldiers, one tap pair at a time.
  bool moveSoldiers = false;
  int marches = 0;
  // A slow player: game seconds each card stays up before it is answered. Negative: a reader's pace.
  double answerAfter = -1;

 protected:
  void Update() override;

 private:
  engine::Routine Close(int what, double delay);
  void Answer();
  void ReadTheOffice();
  void WatchCard();
  void March();
  void ConsiderTheButton();
  int buttonConsideredOnDay_ = 0;
  engine::RoutineHandle marching_;
  double nextMarchAt_ = 0;
  double HumanDelay(double low, double high) { return random_.RangeD(low, high); }

  AutoplayMode mode_;
  engine::Random random_;
  engine::RoutineHandle closing_;
  // The offer on the card and the game time it came up.
  const Offer* readingCard_ = nullptr;
  double cardUpSince_ = 0;
};

}  // namespace game
