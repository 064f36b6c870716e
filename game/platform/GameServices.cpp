#include "game/platform/GameServices.h"

#include "engine/Runtime.h"
#include "game/platform/BuildSettings.h"

namespace game {

void GameServices::ReportAchievement(const std::string& settingKey) {
  auto* service = engine::Runtime::Current().platform.gameService;
  const std::string id = BuildSettings::Get(settingKey);
  if (service && !id.empty()) service->ReportAchievement(id);
}

void GameServices::ReportDaysInGovernment(int days) {
  auto* service = engine::Runtime::Current().platform.gameService;
  const std::string board = BuildSettings::Get("leaderboard_daysInGovernment");
  if (service && !board.empty()) service->ReportScore(board, days);
}

}  // namespace game
