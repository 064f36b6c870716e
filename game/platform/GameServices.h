#pragma once
#include <string>

namespace game {

// Achievements and the days-in-government leaderboard on the platform's game
// service (ids are settings of the build), and kept by the game itself as well:
// where there is no service, as on the desktop, the game's own records are all
// the player has.
struct GameServices {
  // Signed in to the game service during this run of the program. Only a sign-in
  // that worked counts: one that failed, or a platform with nothing to sign in
  // to, leaves it false and a later call tries again.
  static inline bool isInitialized = false;

  // Signs in when the main menu opens, unless the player turned that off.
  static void Initialize();
  // Signs in whatever the setting says: the player asked for the service's screens.
  static void SignIn();
  static void ReportAchievement(const std::string& settingKey);
  // The reign's days to the leaderboard, and the reign to the hall of fame.
  static void ReportDaysInGovernment(int days);
  // The reign to the hall of fame alone, for an end the leaderboard does not hear of.
  static void RecordReign(int days);
  // A fresh start of the program has signed in to nothing yet.
  static void ForgetSignIn() { isInitialized = signingIn_ = toldNotSignedIn_ = false; }

 private:
  static void TellNotSignedIn(const std::string& why);
  static inline bool signingIn_ = false;
  static inline bool toldNotSignedIn_ = false;
};

}  // namespace game
