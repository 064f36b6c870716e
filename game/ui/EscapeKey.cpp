#include "game/ui/EscapeKey.h"

#include "engine/Runtime.h"
#include "game/core/Date.h"
#include "game/map/MapNavigation.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/PauseMenu.h"

namespace game {

void PressEscape() {
  auto* pause = PauseMenu::instance();
  if (pause && pause->isPaused) return pause->SwitchPause();
  auto* ui = LevelUI::instance();
  if (ui && ui->informationBoard.shown) return ui->HideInformationBoeard();
  if (auto* menu = NewDayMenu::instance(); menu && menu->newDayMenu.shown) {
    if (menu->additionalInfoMenu.shown) return menu->CloseAdditionalInfo();
    return Date::Instance()->ok();
  }
  // The gender choice, the end message and the end screen want an answer, not Esc.
  if (ui && (ui->genderMenu.shown || ui->endMessage.shown)) return;
  if (auto* finish = FinishMenu::instance(); finish && finish->loseMenu.shown) return;
  // A selection on the map is let go of before Esc means a pause.
  if (auto* navigation = MapNavigation::Find(); navigation && navigation->HasSelection())
    return navigation->CancelSelection();
  if (pause) pause->SwitchPause();
}

bool IsCardCovered() {
  auto* pause = PauseMenu::instance();
  auto* ui = LevelUI::instance();
  auto* menu = NewDayMenu::instance();
  auto* finish = FinishMenu::instance();
  return (pause && pause->isPaused) || (ui && (ui->genderMenu.shown || ui->endMessage.shown || ui->informationBoard.shown)) ||
         (menu && menu->newDayMenu.shown) || (finish && finish->loseMenu.shown);
}

}  // namespace game
