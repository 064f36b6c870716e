/*
 * Plays one reign with an automatic player at a fixed tick, drawing nothing, and writes a line for
 * each day and a closing summary. The loading scene is stepped until the level is there; only then
 * are the player and the day listener added. It returns 0 when the reign ends or its seconds run
 * out, and 1 when the level did not load.
 */
#include "app/Headless.h"

#include <ostream>
#include <random>

#include "app/Game.h"
#include "engine/Log.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/DayReport.h"
#include "game/core/Date.h"
#include "game/ui/SceneLoader.h"

namespace app {

int RunHeadless(const Options& asked, const Paths& paths, std::ostream& out, double* secondsRun) {
  // A reign without a seed draws one and reports it, so that it can be run again.
  Options options = asked;
  if (!options.seedGiven) {
    options.seed = std::random_device{}();
    options.seedGiven = true;
  }
  GameRuntime game(options, paths, /*interactive=*/false);
  engine::Runtime& runtime = *game.runtime;
  runtime.drawn = false;
  const double frame = engine::FixedStep::kTick;

  runtime.LoadSceneNow(game::SceneLoader::LOADING);
  // At most 600 ticks, so a level that never arrives ends in an error and not in an endless loop.
  for (int guard = 0; runtime.scene().name() != game::SceneLoader::LEVEL && guard < 600; ++guard) runtime.Step(frame);
  if (runtime.scene().name() != game::SceneLoader::LEVEL) {
    engine::Log::Error("The level did not load");
    return 1;
  }

  const uint64_t seed = options.seed;
  auto* player = runtime.scene()
                     .CreateObject("Automatic player")
                     .AddComponent<game::AutoPlayer>(game::ParseAutoplayMode(options.autoplay), seed);
  player->moveSoldiers = options.moveSoldiers;
  player->answerAfter = options.answerAfter;
  game::Date::Instance()->OnDayTicked.push_back([&out] { out << game::DayReport::Day().dump() << "\n"; });

  const double start = runtime.time.unscaledTime;
  // The small margin absorbs rounding in the summed ticks, which could otherwise cost one step too
  // many.
  while (runtime.time.unscaledTime - start < options.seconds - 1e-9) {
    runtime.Step(frame);
    if (game::DayReport::IsOver()) break;
  }
  if (secondsRun) *secondsRun = runtime.time.unscaledTime - start;
  out << game::DayReport::Summary(seed).dump() << "\n";
  out.flush();
  return 0;
}

}  // namespace app
