#include <gtest/gtest.h>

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
