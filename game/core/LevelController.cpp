/*
 * Runs a level from its opening to its end. Awake loads the settings, then Start launches a timed
 * sequence that asks for the gender, reads the articles and creates the airship. A reign ends
 * either through Finish or through StartNuclearWar, a routine that shows the bomb before it gives
 * its verdict. Interface objects are looked up at the moment of use and skipped when absent.
 */
#include "game/core/LevelController.h"

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/characters/OffersController.h"
#include "game/core/Date.h"
#include "game/core/EndingsHolder.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/map/Aerostat.h"
#include "game/map/CameraBehavior.h"
#include "game/persistence/Localization.h"
#include "game/persistence/SaveLoadData.h"
#include "game/platform/BuildSettings.h"
#include "game/platform/GameServices.h"
#include "game/state/Reich.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"

namespace game {

void LevelController::Awake() {
  AutoCleanupSingleton::Awake();
  Settings::Read();
  canSaveGame = false;
}

void LevelController::Start() { StartRoutine(StartSequence()); }

engine::Routine LevelController::StartSequence() {
  // The stored gender must be read first, since the menu opens only while the gender is None.
  Player::ReadGender();
  Player::ShowSelectGenderMenu();
  co_await engine::WaitForSecondsRealtime{1.5};
  // The flash and default shaders are the program's; nothing to look up here.
  co_await engine::WaitForSecondsRealtime{1.0};
  if (auto* localization = engine::Runtime::Current().FindObjectOfType<Localization>()) localization->ReadArticles();
  co_await engine::WaitForSecondsRealtime{1.5};
  auto& runtime = engine::Runtime::Current();
  if (auto* object = runtime.templates.Instantiate(runtime.scene(), "Aerostat", &gameObject())) {
    // Reached about four seconds into the level (1.5 + 1.0 + 1.5). Until then the pointer is null,
    // so code using it has to check.
    aerostat = object->GetComponent<Aerostat>();
    object->SetActive(true);
  }
}

engine::Routine LevelController::StartNuclearWar(AState* state) {
  auto& runtime = engine::Runtime::Current();
  // ZoomOut acts only if an earlier ZoomIn is still in force; otherwise the view stays as it is.
  if (auto* camera = runtime.FindObjectOfType<CameraBehavior>()) camera->ZoomOut();
  if (auto* offers = OffersController::Instance()) offers->Close();
  runtime.templates.Instantiate(runtime.scene(), "NuclearBomb");
  co_await engine::WaitForSeconds{1.5};
  if (auto* ui = LevelUI::instance()) ui->ShowNuclearWarScreen();
  PlaySound(SoundType::Explosion);
  co_await engine::WaitForSeconds{4.5};
  // The verdict falls six seconds after the bomb appears. The null test matters: without it a null
  // state would equal a missing Reich and count as the player's victory.
  if (state && state == Reich::instance()) {
    if (auto* ui = LevelUI::instance()) ui->ShowEndMessage("ui_youAreTheOnleAlive");
    GameServices::ReportAchievement("achievement_20yearsingovernment");
    if (auto* endings = EndingsLevelUI::instance()) endings->UnlockEnding(EndingType::NuclearBlackmail);
  } else {
    // The leaderboard hears nothing of a reign a neighbour's bomb ended; the hall of fame keeps it all the same.
    GameServices::RecordReign(Date::Instance()->Day());
    if (auto* finish = FinishMenu::instance()) finish->Show(Date::Instance()->Day());
  }
}

void LevelController::Finish() {
  // A reign ends once: a second verdict on the same day counts no second game.
  if (finished) return;
  // Raised before any of the reporting below, so a repeated call stops at the test above.
  finished = true;
  // Nothing more is put before a ruler who has left office.
  if (auto* offers = OffersController::Instance()) offers->Close();
  // Read once, so the leaderboard and the finish menu show the same number of days.
  const int day = Date::Instance()->Day();
  GameServices::ReportDaysInGovernment(day);
  PlaySound(SoundType::ShowOffer);
  Player::IncrementNuberPlayedGames();
  if (auto* finish = FinishMenu::instance()) finish->Show(day);
}

void LevelController::Explode(engine::GameObject& hexObject) {
  auto& runtime = engine::Runtime::Current();
  runtime.templates.Instantiate(runtime.scene(), "Explosion", &hexObject);
}

void LevelController::EnableAerostat() {
  if (aerostat) aerostat->gameObject().SetActive(true);
}

// Also false before the start sequence has created the airship.
bool LevelController::IsAerostatAvailabe() const { return aerostat && aerostat->isFree; }

void LevelController::RateGooglePlay() {
  auto& runtime = engine::Runtime::Current();
  // The mark is stored whether or not a store page can be opened.
  runtime.prefs.SetInt("GameRatedGooglePlay", 1);
  const std::string page = BuildSettings::Get("storePage");
  if (runtime.platform.browser && !page.empty()) runtime.platform.browser->OpenUrl(page);
}

void LevelController::OnApplicationQuit() { SaveLoadData::SavePaintings(); }

}  // namespace game
