#include "game/autoplay/AutoPlayer.h"

#include "game/core/Date.h"
#include "game/core/Player.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"

namespace game {

namespace {
enum Closable { kNone, kGender, kBoard, kNewDay };

int OpenClosable() {
  auto* ui = LevelUI::instance();
  if (ui && ui->genderMenu.shown) return kGender;
  if (ui && ui->informationBoard.shown) return kBoard;
  if (auto* menu = NewDayMenu::instance(); menu && menu->newDayMenu.shown) return kNewDay;
  return kNone;
}
}  // namespace

AutoplayMode ParseAutoplayMode(const std::string& text) {
  if (text == "accept") return AutoplayMode::Accept;
  if (text == "decline") return AutoplayMode::Decline;
  if (text == "none") return AutoplayMode::None;
  return AutoplayMode::Random;
}

void AutoPlayer::Start() {
  if (mode_ != AutoplayMode::None) StartRoutine(Answering());
}

void AutoPlayer::Update() {
  if (engine::Runtime::Current().scheduler.IsRunning(closing_)) return;
  const int open = OpenClosable();
  // Menus and reports get a moment of reading; they are closed on real time,
  // since the new-day report pauses the game.
  if (open != kNone) closing_ = StartRoutine(Close(open, HumanDelay(0.8, 2.5)));
}

engine::Routine AutoPlayer::Close(int what, double delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  if (what != OpenClosable()) co_return;
  switch (what) {
    case kGender:
      if (random_.Range(0, 2) == 0)
        Player::Instance()->SelectMaleGenderUI();
      else
        Player::Instance()->SelectFemaleGenderUI();
      break;
    case kBoard: LevelUI::instance()->HideInformationBoeard(); break;
    case kNewDay: Date::Instance()->ok(); break;
    default: break;
  }
}

engine::Routine AutoPlayer::Answering() {
  // Until offers reach the card, an answer is a pause to think and six hours gone.
  for (;;) {
    co_await engine::WaitForSeconds{HumanDelay(2.0, 4.5)};
    if (OpenClosable() != kNone) continue;
    Date::Instance()->Tick();
    ++answers;
  }
}

}  // namespace game
