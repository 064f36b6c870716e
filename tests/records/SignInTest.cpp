#include <gtest/gtest.h>

#include <algorithm>

#include "game/RunState.h"
#include "game/platform/GameServices.h"
#include "support/TestRuntime.h"

using game::GameServices;

namespace {

// A game service whose sign-in answers as it is told, and counts the attempts.
struct AnsweringService : testing_support::FakeGameService {
  bool answer = false;
  int attempts = 0;
  void SignIn(std::function<void(bool)> done) override {
    ++attempts;
    done(answer);
  }
};

struct SignIn : ::testing::Test {
  explicit SignIn(engine::PrefMap prefs = {}) : t(7, std::move(prefs)) {
    t.runtime.platform.gameService = &service;
    t.Empty();
  }
  testing_support::TestRuntime t;
  AnsweringService service;
};

// A sign-in that failed is no sign-in: the next chance tries again, and only one
// that worked stops the trying.
TEST_F(SignIn, OnlyASignInThatWorkedCountsAsDone) {
  GameServices::Initialize();
  EXPECT_EQ(service.attempts, 1);
  EXPECT_FALSE(GameServices::isInitialized);
  GameServices::Initialize();
  EXPECT_EQ(service.attempts, 2);
  service.answer = true;
  GameServices::SignIn();
  EXPECT_TRUE(GameServices::isInitialized);
  GameServices::Initialize();
  GameServices::SignIn();
  EXPECT_EQ(service.attempts, 3);
}

// A platform with nothing to sign in to (the desktop's) is never signed in.
TEST_F(SignIn, APlatformWithNoServiceToSignInToIsNeverSignedIn) {
  testing_support::FakeGameService nothingToSignInTo;
  t.runtime.platform.gameService = &nothingToSignInTo;
  GameServices::Initialize();
  GameServices::SignIn();
  EXPECT_FALSE(GameServices::isInitialized);
  t.runtime.platform.gameService = nullptr;
  GameServices::SignIn();
  EXPECT_FALSE(GameServices::isInitialized);
}

// The menu tries to sign in at every visit; a failure is the same news each time,
// so the log hears of it once a run, whether the service said no or there is none.
TEST_F(SignIn, AFailedSignInIsLoggedOnceARunThoughEveryVisitTriesAgain) {
  AnsweringService* const platforms[] = {&service, nullptr};
  for (auto* platform : platforms) {
    game::ResetProgram();  // a fresh run of the program
    t.runtime.platform.gameService = platform;
    service.attempts = 0;
    testing_support::LogCapture log;
    for (int visit = 0; visit < 3; ++visit) GameServices::Initialize();
    EXPECT_EQ(service.attempts, platform ? 3 : 0);
    const auto told = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
      return line.find("achievements and reigns are kept on this computer") != std::string::npos;
    });
    EXPECT_EQ(told, 1) << (platform ? "a service that says no" : "no service at all");
  }
  // A sign-in that works later is still told.
  testing_support::LogCapture log;
  t.runtime.platform.gameService = &service;
  service.answer = true;
  GameServices::Initialize();
  EXPECT_TRUE(log.Contains("Signed in to the game service"));
}

struct SignInTurnedOff : SignIn {
  SignInTurnedOff() : SignIn({{"doInitializeOnStart", 1}}) {}
};

// The player turned signing in at the start off: the menu does not, but asking
// for the service's screens still does.
TEST_F(SignInTurnedOff, OnlyThePlayersOwnRequestSignsIn) {
  service.answer = true;
  GameServices::Initialize();
  EXPECT_EQ(service.attempts, 0);
  EXPECT_FALSE(GameServices::isInitialized);
  GameServices::SignIn();
  EXPECT_EQ(service.attempts, 1);
  EXPECT_TRUE(GameServices::isInitialized);
}

}  // namespace
