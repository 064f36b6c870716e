#include "game/autoplay/DayReport.h"

#include "engine/Runtime.h"
#include "game/characters/OffersController.h"
#include "game/core/Date.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"

namespace game {

nlohmann::ordered_json DayReport::Day() {
  auto& runtime = engine::Runtime::Current();
  auto* date = Date::Instance();
  nlohmann::ordered_json line;
  line["day"] = date->Day();
  line["hours"] = date->hours;
  line["timeScale"] = runtime.time.timeScale;
  auto* queue = OffersController::Instance();
  line["offersAnswered"] = queue ? queue->answered : 0;
  line["queue"] = queue ? queue->count() : 0;
  return line;
}

std::string DayReport::Ending() {
  if (auto* endings = EndingsLevelUI::instance(); endings && endings->reached) return ToString(*endings->reached);
  auto* finish = FinishMenu::instance();
  auto* ui = LevelUI::instance();
  if ((finish && finish->loseMenu.shown) || (ui && ui->endMessage.shown)) return "finished";
  return "running";
}

nlohmann::ordered_json DayReport::Summary(unsigned long long seed) {
  nlohmann::ordered_json line;
  line["summary"] = true;
  line["seed"] = seed;
  line["day"] = Date::Instance()->Day();
  line["ending"] = Ending();
  return line;
}

}  // namespace game
