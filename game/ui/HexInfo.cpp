/*
 * Describes a tapped hex in a panel that closes itself after a given time, and offers demolition
 * or foreign politics where they apply. ShowHexInfo sets selectedHex, from which the text, the
 * buttons and the later clicks all work. A single hideRoutine holds the pending close, and each
 * new timer replaces the one before it.
 */
#include "game/ui/HexInfo.h"

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/buildings/Buildable.h"
#include "game/buildings/Government.h"
#include "game/buildings/House.h"
#include "game/buildings/PowerGenerator.h"
#include "game/buildings/Wall.h"
#include "game/core/LevelController.h"
#include "game/map/Hex.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/state/Reich.h"
#include "game/ui/PoliticsMenu.h"

namespace game {

namespace {
std::string L(const std::string& key) { return Localization::GetLocalized(key); }
}  // namespace

HexInfo* HexInfo::instance() { return engine::Runtime::Current().FindObjectOfType<HexInfo>(); }

void HexInfo::ShowHexInfo(Hex* hex, double duration) {
  // A timer left from the previous hex would close the panel early for this one.
  StopPendingHide();
  selectedHex = hex;
  hexInfo.Show();
  ShowDescription();
  ShowButtons();
  hideRoutine = StartRoutine(HideHexInfo(duration));
}

void HexInfo::ShowDescription() {
  if (!selectedHex) {
    hexInfoText.text.clear();
    return;
  }
  const Hex& hex = *selectedHex;
  std::string text = L("ui_hexInfo_region") + ": " +
                     (hex.state ? L("region_" + std::string(hex.state->TypeName())) : std::string());
  if (!hex.buildable) {
    // A hex without a building may still be reserved, which is shown as construction in progress
    // instead of as empty.
    if (hex.isReserved)
      text += "\n" + L("ui_hexInfo_currentlyBuilding");
    else
      text += "\n" + L("ui_hexInfo_building") + ": " + L("buildingType_Empty");
  } else {
    text += "\n" + L("ui_hexInfo_building") + ": " + L("buildingType_" + std::string(hex.buildable->TypeName()));
    text += "\n" + hex.buildable->GetDescription();
  }
  if (hex.wall) text += "\n" + hex.wall->GetDescription();
  hexInfoText.text = text;
}

void HexInfo::ShowButtons() {
  if (CanBeDemolished())
    demolishButton.Show();
  else
    demolishButton.Hide();
  // Both conditions matter: a Government building in the Reich gets no politics button, nor does
  // any other building abroad.
  const bool foreignGovernment = selectedHex && dynamic_cast<Government*>(selectedHex->buildable) &&
                                 !dynamic_cast<Reich*>(selectedHex->state);
  if (foreignGovernment)
    politicsButton.Show();
  else
    politicsButton.Hide();
}

// Only buildings on the Reich's hexes qualify. Government buildings and power generators are
// excluded, and so is a house that reports the whole state population living in it.
bool HexInfo::CanBeDemolished() const {
  if (!selectedHex || !selectedHex->buildable || !dynamic_cast<Reich*>(selectedHex->state)) return false;
  Buildable* occupant = selectedHex->buildable;
  if (dynamic_cast<Government*>(occupant) || dynamic_cast<PowerGenerator*>(occupant)) return false;
  if (auto* house = dynamic_cast<House*>(occupant); house && house->IsAllStatePopulationLivesHere()) return false;
  return true;
}

engine::Routine HexInfo::HideHexInfo(double deltaTime) {
  co_await engine::WaitForSeconds{deltaTime};
  PlaySound(SoundType::ClickDecline);
  hexInfo.Hide();
}

// Closes at once; the pending timer is stopped first so that it does not play the sound and hide
// the panel again later.
void HexInfo::HideHexInfo() {
  StopPendingHide();
  PlaySound(SoundType::ClickDecline);
  hexInfo.Hide();
}

void HexInfo::StopPendingHide() {
  if (hideRoutine) StopRoutine(hideRoutine);
  hideRoutine = {};
}

void HexInfo::Demolish() {
  // Checked again here because the buttons are set only when the panel is shown, and the hex may
  // have changed since.
  if (!selectedHex || !CanBeDemolished()) {
    engine::Log::Warning("Demolish: nothing here may be pulled down");
    return;
  }
  selectedHex->ClearBuilding();
  // The blast belongs where the building stood, even if another hex is tapped meanwhile.
  StartRoutine(ExpoldeDleyed(explosionDelay, selectedHex));
  // The panel closes after 0.2 seconds and the blast follows at 0.4. The blast is not kept in
  // hideRoutine, so stopping the hide timer leaves it running.
  StopPendingHide();
  hideRoutine = StartRoutine(HideHexInfo(closeAfterDemolish));
}

engine::Routine HexInfo::ExpoldeDleyed(double deltaTime, engine::Ref<Hex> hex) {
  co_await engine::WaitForSeconds{deltaTime};
  // Tested after the wait, since the hex may have gone in the meantime.
  if (!hex) co_return;
  if (auto* controller = engine::Runtime::Current().FindObjectOfType<LevelController>())
    controller->Explode(hex->gameObject());
}

void HexInfo::ShowPoliticsManagement() {
  if (!selectedHex || !selectedHex->state) return;
  PoliticsMenu::Instance()->Show(selectedHex->state);
}

}  // namespace game
