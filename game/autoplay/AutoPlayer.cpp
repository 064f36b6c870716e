#include "game/autoplay/AutoPlayer.h"

#include "game/core/Date.h"
#include "game/core/Player.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/OfferUI.h"

namespace game {

namespace {
enum Closable { kNone, kGender, kBoard, kNewDay, kHiddenCard, kCard };

int OpenClosable() {
  auto* ui = LevelUI::instance();
  if (ui && ui->genderMenu.shown) return kGender;
  if (ui && ui->informationBoard.shown) return kBoard;
  if (auto* menu = NewDayMenu::instance(); menu && menu->newDayMenu.shown) return kNewDay;
  auto* card = OfferUI::instance();
  if (card && card->showOfferButton.shown) return kHiddenCard;
  if (card && card->offerMenu.shown) return kCard;
  return kNone;
}
}  // namespace

AutoplayMode ParseAutoplayMode(const std::string& text) {
  if (text == "accept") return AutoplayMode::Accept;
  if (text == "decline") return AutoplayMode::Decline;
  if (text == "none") return AutoplayMode::None;
  return AutoplayMode::Random;
}

void AutoPlayer::Update() {
  if (engine::Runtime::Current().scheduler.IsRunning(closing_)) return;
  const int open = OpenClosable();
  if (open == kNone || (open == kCard && mode_ == AutoplayMode::None)) return;
  // A card is read for a few seconds, a menu for a moment; on real time, since
  // the new-day report pauses the game.
  closing_ = StartRoutine(Close(open, open == kCard ? HumanDelay(1.5, 5.0) : HumanDelay(0.8, 2.5)));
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
    case kHiddenCard: OfferUI::instance()->ClickShowHiddenOffer(); break;
    case kCard: {
      const bool accept = mode_ == AutoplayMode::Accept || (mode_ == AutoplayMode::Random && random_.Range(0, 2) == 0);
      ++answers;
      OfferUI::instance()->React(accept);
      break;
    }
    default: break;
  }
}

}  // namespace game
