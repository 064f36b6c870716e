/*
 * Decides at the start of a level which rare events the reign may see, then tests them every ten
 * seconds for as long as the loop runs. An event needs its switch from Start, a late enough day
 * and a lucky roll on that pass, and some also need a certain character to be present. A flag, or
 * for Sealand the object itself, keeps a started event from starting again. ApplyBlindess stands
 * outside the loop and acts only when called.
 */
#include "game/core/GameEvents.h"

#include "engine/Log.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/characters/Character.h"
#include "game/core/Date.h"
#include "game/map/Hex.h"
#include "game/platform/GameServices.h"
#include "game/state/Dystopia.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Sealand.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"
#include "game/ui/OfferUI.h"

namespace game {

namespace {
int Roll(int a, int b) { return engine::Runtime::Current().random.Range(a, b); }
int Day() { return Date::Instance()->Day(); }
bool Present(int characterId) { return Character::Find(characterId) != nullptr; }
void Ask(int characterId, int offer) {
  if (auto* character = Character::Find(characterId)) character->StartOfferByNumber(offer);
}
}  // namespace

void GameEvents::Start() {
  doCreateSealand = Roll(0, 4) == 0;
  doStartSuicideWave = Roll(0, 7) == 0;
  doStartBalding = Roll(0, 9) == 0;
  doEnableMandela = Roll(0, 15) == 1;
  StartRoutine(CheckLoop());
}

engine::Routine GameEvents::CheckLoop() {
  for (;;) {
    co_await engine::WaitForSeconds{10};
    RunChecks();
  }
}

void GameEvents::RunChecks() {
  auto& runtime = engine::Runtime::Current();
  // The roll comes last, so it is made only on passes where Sealand could be founded: day 7 or
  // later, none standing yet, Stephan present.
  if (doCreateSealand && Day() >= minimumDayToBaseSealand && !runtime.FindObjectOfType<Sealand>() &&
      Present(CharacterIds::Stephan) && Roll(0, 10) == 0) {
    BaseSeeland();
    Ask(CharacterIds::Stephan, 9);
  }
  if (doEnableMandela && Present(CharacterIds::Angel) && !isMandelaEffectEnabled && Day() > 4 && Roll(0, 5) == 0)
    EnableMandelaEffect();
  if (doStartSuicideWave && !isSuicideVaweStarted && Day() > 8 && Roll(0, 10) == 1 && Present(CharacterIds::Angel)) {
    // Set before the Reich is looked up, so the wave counts as started even when there is no Reich
    // to suffer it.
    isSuicideVaweStarted = true;
    if (auto* reich = Reich::instance()) reich->StartMassiveSuicides(Roll(2, 5));
  }
  if (doStartBalding && !isBalding && Day() > 5 && Roll(0, 10) == 1) StartBalding();
}

void GameEvents::BaseSeeland() {
  auto& runtime = engine::Runtime::Current();
  auto* manager = BuildingManager::Instance();
  engine::GameObject* platform =
      manager ? manager->BuildInRandomPlace(BuildingData::Instance()->sealandPlatform, NeutralTerritory::Instance(), false)
              : nullptr;
  if (!platform) {
    // No free sea left: a state needs somewhere to stand, so Sealand is not founded this reign.
    engine::Log::Warning("Sealand has no free sea hex to stand on; it is not founded");
    // With no Sealand object to find, only this switch stops later passes from trying again.
    doCreateSealand = false;
    return;
  }
  auto* sealand = runtime.scene().CreateObject("Sealand").AddComponent<Sealand>();
  if (auto* government = platform->GetComponent<Building>()) {
    // The platform was placed for the neutral territory; both the building and its hex must change
    // hands.
    government->state = sealand;
    if (government->hex) government->hex->state = sealand;  // the look of the hex stays the sea's
  }
  // Each state rolls its own loss, so a roll of 3 takes a population of 20 to 17. States not in
  // the level are skipped.
  for (AState* state : std::initializer_list<AState*>{Reich::instance(), Utopia::instance(), Dystopia::instance()})
    if (state) state->society->SetPopulation(state->society->Population() - Roll(3, 4));
}

void GameEvents::EnableMandelaEffect() {
  // This flag keeps RunChecks from repeating the event; the static one on Character is separate
  // and must be raised with it.
  isMandelaEffectEnabled = true;
  Character::isMandelaEffectEnabled = true;
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard("mandela_enabled", true);
  GameServices::ReportAchievement("achievement_mandela_effect");
  Ask(CharacterIds::Angel, 2);
}

void GameEvents::StartBalding() {
  isBalding = true;
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard("balding", true);
}

void GameEvents::ApplyBlindess() {
  if (auto* card = OfferUI::instance()) card->ShowBlindZone();
}

}  // namespace game
