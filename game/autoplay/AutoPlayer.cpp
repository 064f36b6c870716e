#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/characters/OffersController.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/core/LevelController.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/map/MapNavigation.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/ui/HexInfo.h"
#include "game/units/Solider.h"

#include "game/core/Date.h"
#include "game/core/Player.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/NuclearButton.h"
#include "game/ui/OfferUI.h"

namespace game {

namespace {
enum Closable { kNone, kGender, kBoard, kNewDay, kNewspaper, kHiddenCard, kCard, kNewsPile, kOffice };

int OpenClosable() {
  auto* ui = LevelUI::instance();
  if (ui && ui->genderMenu.shown) return kGender;
  if (ui && ui->informationBoard.shown) return kBoard;
  if (auto* menu = NewDayMenu::instance(); menu && menu->newDayMenu.shown) return kNewDay;
  auto* news = engine::Runtime::Current().FindObjectOfType<NewsManager>();
  if (news && news->OpenPage()) return kNewspaper;
  if (auto* office = PresidentOffice::Find(); office && office->office.shown) return kOffice;
  auto* card = OfferUI::instance();
  if (card && card->showOfferButton.shown) return kHiddenCard;
  if (card && card->offerMenu.shown) return kCard;
  // With nothing else before him, the player picks up the papers now and then.
  if (news && news->newsButton.shown) return kNewsPile;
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
  if (moveSoldiers) March();
  if (mode_ == AutoplayMode::Random) ConsiderTheButton();
  WatchCard();
  auto& runtime = engine::Runtime::Current();
  if (runtime.scheduler.IsRunning(closing_)) return;
  const int open = OpenClosable();
  if (open == kNone || (open == kCard && mode_ == AutoplayMode::None)) return;
  if (open == kCard && answerAfter >= 0) {
    // Counted in game time, so a pause holds the card too; menus and boards are closed meanwhile.
    if (runtime.time.time - cardUpSince_ >= answerAfter) Answer();
    return;
  }
  // A card is read for a few seconds, a menu for a moment; on real time, since
  // the new-day report pauses the game.
  const double delay = open == kCard        ? HumanDelay(1.5, 5.0)
                       : open == kNewspaper ? HumanDelay(2.0, 6.0)
                       : open == kNewsPile  ? HumanDelay(4.0, 12.0)
                                            : HumanDelay(0.8, 2.5);
  closing_ = StartRoutine(Close(open, delay));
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
    case kNewspaper: engine::Runtime::Current().FindObjectOfType<NewsManager>()->ShowNextNewspaper(); break;
    case kNewsPile: engine::Runtime::Current().FindObjectOfType<NewsManager>()->NewsClick(); break;
    case kCard: Answer(); break;
    case kOffice: ReadTheOffice(); break;
    default: break;
  }
}

// In the office the player reads the pile page by page, then goes back to work.
void AutoPlayer::ReadTheOffice() {
  auto* office = PresidentOffice::Find();
  if (office->CurrentReport())
    office->CloseReport();
  else if (office->reportPageButton.shown)
    office->ShowReport();
  else
    office->LeaveOffice();
}

void AutoPlayer::Answer() {
  // A player who reads the card's shortfall line does not sign what the treasury cannot pay.
  const auto* indicators = IndicatorUI::instance();
  const bool affordable = !indicators || indicators->Shortfall() <= 0;
  const bool accept = mode_ == AutoplayMode::Accept ||
                      (mode_ == AutoplayMode::Random && random_.Range(0, 2) == 0 && affordable);
  ++answers;
  OfferUI::instance()->React(accept);
}

// A card put aside is still the same card; a new offer on it starts the reading again.
void AutoPlayer::WatchCard() {
  auto* card = OfferUI::instance();
  const bool up = card && (card->offerMenu.shown || card->showOfferButton.shown);
  const Offer* onCard = up ? OffersController::Instance()->Current() : nullptr;
  if (onCard == readingCard_) return;
  readingCard_ = onCard;
  cardUpSince_ = engine::Runtime::Current().time.time;
}

// ---- marching ---------------------------------------------------------------
// The stand-in general taps like a player: the soldier's hex, then one of the hexes
// the map offers. It strikes a foreign soldier next door, else takes a foreign hex
// next door, else steps toward the nearest foreign land; a soldier with nothing
// better to do stays put.

namespace {

float Gap(const Hex* a, const Hex* b) {
  const engine::Vec3 d = a->Position() - b->Position();
  return std::sqrt(d.x * d.x + d.y * d.y);
}

bool IsForeignLand(const Hex* hex, const AState* own) {
  return hex->state && hex->state != own && hex->reliefType == ReliefType::Plain &&
         !dynamic_cast<const NeutralTerritory*>(hex->state);
}

float DistanceToForeignLand(const Map& map, const Hex* from, const AState* own) {
  float best = std::numeric_limits<float>::max();
  for (const auto& column : map.hexes)
    for (const Hex* hex : column)
      if (hex && IsForeignLand(hex, own)) best = std::min(best, Gap(from, hex));
  return best;
}

Hex* ChooseStep(const Map& map, const Solider& solider, const std::vector<Hex*>& offered) {
  std::vector<Hex*> steps;
  for (Hex* hex : offered)
    if (solider.CanMove(hex)) steps.push_back(hex);
  for (Hex* hex : steps)
    if (solider.CanAttack(hex)) return hex;
  for (Hex* hex : steps)
    if (IsForeignLand(hex, solider.state) && !hex->buildable) return hex;
  Hex* best = nullptr;
  float bestDistance = DistanceToForeignLand(map, solider.hex, solider.state);
  for (Hex* hex : steps) {
    if (hex->buildable) continue;
    const float distance = DistanceToForeignLand(map, hex, solider.state);
    if (distance < bestDistance - 1e-4f) {
      best = hex;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

// A random ruler with the bomb on the desk is tempted once a morning: one morning in
// kButtonTemptation he pulls the flap out and presses.
void AutoPlayer::ConsiderTheButton() {
  constexpr int kButtonTemptation = 12;
  auto* date = Date::Instance();
  if (!date || date->Day() == buttonConsideredOnDay_ || !NuclearButton::IsInstalled()) return;
  buttonConsideredOnDay_ = date->Day();
  if (random_.Range(0, kButtonTemptation) != 0) return;
  auto* button = NuclearButton::Instance();
  if (!button->isPulledOut) button->PullOutUI();
  button->ClickNuclearButtonUI();
}

void AutoPlayer::March() {
  auto& runtime = engine::Runtime::Current();
  if (runtime.time.timeScale <= 0 || runtime.time.time < nextMarchAt_) return;
  if (AState::Today() < LevelController::dayToUnlockWar) return;
  const int open = OpenClosable();
  if (open != kNone && open != kCard && open != kNewsPile) return;
  auto* navigation = MapNavigation::Find();
  Reich* reich = Reich::instance();
  Map* map = AState::FindMap();
  if (!navigation || !reich || !map) return;
  nextMarchAt_ = runtime.time.time + HumanDelay(1.5, 3.5);
  for (const auto& ref : std::vector(reich->soliders)) {
    Solider* solider = ref.get();
    if (!solider || !solider->IsOnMap() || solider->turnsLeftToday <= 0 || solider->isUnderAttack) continue;
    navigation->SelectHex(solider->hex);
    if (navigation->selectingMode != SelectingMode::SelectingHexToMove) continue;
    Hex* step = ChooseStep(*map, *solider, navigation->selectedHexesToMove);
    // The second tap: on the chosen hex, or back on the soldier to let go.
    if (auto* panel = HexInfo::instance()) panel->HideHexInfo();
    navigation->ClickOnTarget(step ? step : solider->hex);
    if (step) {
      ++marches;
      return;  // one march a turn of the hand, as a player would
    }
  }
}

}  // namespace game
