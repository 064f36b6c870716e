/*
 * Ends a reign in five different ways and checks that the hall of fame then holds one entry with
 * the right ending, day count and ruler. A table row supplies the action that ends the reign, the
 * ending name to expect and the number of scores posted. The test loads the level, lets it run,
 * performs the row's action and compares the saved hall with the live game.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/records/HallOfFame.h"
#include "game/state/Reich.h"
#include "game/ui/EndingsLevelUI.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

// A stand-in for the neighbour that launches.
class Launcher : public engine::Component {
  Z_COMPONENT(Launcher)
};

struct WayOut {
  const char* name;
  std::function<void(engine::Runtime&)> end;
  std::string recordedAs;
  size_t scoresPosted;
};
void PrintTo(const WayOut& w, std::ostream* out) { *out << w.name; }

void EndWith(EndingType ending) {
  EndingsLevelUI::instance()->UnlockEnding(ending);
  LevelController::Instance()->Finish();
}

// The table is built before a level exists, so the lambdas look up the singletons when they run
// instead of capturing them.
const WayOut kWaysOut[] = {
    {"Deposed", [](engine::Runtime&) { EndWith(EndingType::Tarvane); }, "Tarvane", 1},
    {"Bankrupt", [](engine::Runtime&) { EndWith(EndingType::PoorEconomy); }, "PoorEconomy", 1},
    // The end message and the finish both tell the leaderboard.
    {"Poisoned", [](engine::Runtime&) { Reich::instance()->PoisonedToDeath("information_finish_poisonedByDogsAndRats"); },
     "Poisoned", 2},
    {"NeighboursBomb",
     [](engine::Runtime& runtime) {
       auto* launcher = runtime.scene().CreateObject("Dystopia stand-in").AddComponent<Launcher>();
       launcher->StartRoutine(LevelController::Instance()->StartNuclearWar(nullptr));
       // The war is a routine that needs game time, and the hall is checked as soon as this lambda
       // returns, so 6.5 seconds must carry it to its end.
       runtime.Run(6.5);
     },
     "NeighboursWar", 0},
    {"OwnBomb",
     [](engine::Runtime& runtime) {
       auto* level = LevelController::Instance();
       level->StartRoutine(level->StartNuclearWar(Reich::instance()));
       runtime.Run(6.5);
     },
     "NuclearBlackmail", 1},
};

struct ReignEnd : testing_support::LevelFixture, ::testing::WithParamInterface<WayOut> {
  ReignEnd() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
};

// However the reign ends, the hall of fame holds it once, with how it ended, its
// days and its ruler.
TEST_P(ReignEnd, EveryWayOutOfOfficeIsOneEntryOfTheHall) {
  LoadLevel();
  Run(4.5);
  GetParam().end(runtime());
  EXPECT_EQ(t.platform.gameService.scores.size(), GetParam().scoresPosted);
  const auto entries = HallOfFame::Load().entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].end, GetParam().recordedAs);
  EXPECT_EQ(entries[0].days, Date::Instance()->Day());
  ASSERT_NE(runtime().FindObjectOfType<Player>(), nullptr);
  EXPECT_EQ(entries[0].ruler, runtime().FindObjectOfType<Player>()->selfName);
  EXPECT_FALSE(entries[0].ruler.empty());
}

// GoogleTest accepts letters, digits and underscores here and wants the names unique, so a new row
// needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(Ways, ReignEnd, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
