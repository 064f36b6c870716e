#include "game/autoplay/DayReport.h"

#include "engine/Runtime.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/Date.h"

namespace game {

nlohmann::ordered_json DayReport::Day() {
  auto& runtime = engine::Runtime::Current();
  auto* date = Date::Instance();
  nlohmann::ordered_json line;
  line["day"] = date->Day();
  line["hours"] = date->hours;
  line["timeScale"] = runtime.time.timeScale;
  if (auto* player = runtime.FindObjectOfType<AutoPlayer>()) line["answers"] = player->answers;
  return line;
}

std::string DayReport::Ending() { return "running"; }

nlohmann::ordered_json DayReport::Summary(unsigned long long seed) {
  nlohmann::ordered_json line;
  line["summary"] = true;
  line["seed"] = seed;
  line["day"] = Date::Instance()->Day();
  line["ending"] = Ending();
  return line;
}

}  // namespace game
