/*
 * Signs in to the platform's game service and passes achievements and reign lengths on to it,
 * after entering each in the game's own records. Static flags shared by the sign-in methods stop a
 * second sign-in while one is under way or done. Reporting does not look at those flags, only at
 * whether a service and an id exist.
 */
#include "game/platform/GameServices.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/platform/BuildSettings.h"
#include "game/records/Achievements.h"
#include "game/records/HallOfFame.h"
#include "game/records/ReignEnd.h"

namespace game {

void GameServices::Initialize() {
  if (engine::Runtime::Current().prefs.GetInt("doInitializeOnStart") != 0) return;
  SignIn();
}

void GameServices::SignIn() {
  if (isInitialized || signingIn_) return;
  auto* service = engine::Runtime::Current().platform.gameService;
  if (!service) {
    TellNotSignedIn("No game service to sign in to");
    return;
  }
  // Set before the call: if the service ran the callback inside SignIn, setting it afterwards
  // would leave it true and block later tries.
  signingIn_ = true;
  service->SignIn([](bool signedIn) {
    signingIn_ = false;
    isInitialized = signedIn;
    if (signedIn)
      engine::Log::Info("Signed in to the game service");
    else
      TellNotSignedIn("Not signed in to the game service");
  });
}

// Every visit of the menu tries again; the log hears of the failure once a run.
void GameServices::TellNotSignedIn(const std::string& why) {
  if (toldNotSignedIn_) return;
  toldNotSignedIn_ = true;
  engine::Log::Info(why + "; achievements and reigns are kept on this computer");
}

void GameServices::ReportAchievement(const std::string& settingKey) {
  Achievements::Win(settingKey);
  auto* service = engine::Runtime::Current().platform.gameService;
  const std::string id = BuildSettings::Get(settingKey);
  // With no service or an empty id, the local record above still stands.
  if (service && !id.empty()) service->ReportAchievement(id);
}

void GameServices::ReportDaysInGovernment(int days) {
  RecordReign(days);
  auto* service = engine::Runtime::Current().platform.gameService;
  const std::string board = BuildSettings::Get("leaderboard_daysInGovernment");
  if (service && !board.empty()) service->ReportScore(board, days);
}

void GameServices::RecordReign(int days) { HallOfFame::RecordReign(days, HowTheReignEnded(), RulerOfTheReign()); }

}  // namespace game
