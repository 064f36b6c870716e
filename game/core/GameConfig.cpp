/*
 * Works out the map's dimensions from the chosen size and the screen, and the ruler's name from
 * the player's input or from a list for the language and gender.
 */
#include "game/core/GameConfig.h"

#include "engine/Display.h"
#include "engine/Runtime.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/persistence/Localization.h"

namespace game {

std::pair<int, int> GameConfig::GetMapSize() {
  auto& runtime = engine::Runtime::Current();
  int columns = 18, rows = 10, tallScreenRows = 2;
  switch (mapSize) {
    case MapSize::Small: columns = 16, rows = 9, tallScreenRows = 1; break;
    case MapSize::Medium: columns = 18, rows = 10; break;
    case MapSize::Big: columns = 20, rows = 12; break;
  }
  const auto* device = runtime.platform.device;
  const bool hasCamera = runtime.FindObjectOfType<engine::Camera>() != nullptr && device && device->HasCamera();
  // Without a device or a screen height the aspect is 0, which avoids dividing by zero and counts
  // as a tall screen below.
  const float aspect = device && device->ScreenHeight() > 0
                           ? static_cast<float>(device->ScreenWidth()) / static_cast<float>(device->ScreenHeight())
                           : 0.0f;
  // A 1920 by 1080 screen has an aspect of about 1.78, so a Medium map grows from 10 rows to 12
  // and a Small one from 9 to 10.
  if (!hasCamera || aspect <= 1.8f) rows += tallScreenRows;
  return {columns, rows};
}

std::string GameConfig::GetSelfName() {
  if (!inputedSelfName.empty()) return inputedSelfName;
  const GenderType gender = Player::Gender();
  const std::vector<std::string>* names = nullptr;
  if (Settings::CurrentLanguage() == SystemLanguage::English)
    names = gender == GenderType::Male ? &namesEnglishMale : gender == GenderType::Female ? &namesEnglishFemale : nullptr;
  else if (Settings::CurrentLanguage() == SystemLanguage::Russian)
    names = gender == GenderType::Male ? &namesRussianMale : gender == GenderType::Female ? &namesRussianFemale : nullptr;
  // A language or gender without a list gives an empty name.
  if (!names) return {};
  // A name changes nothing in the reign: it is drawn from the cosmetic source.
  return (*names)[static_cast<size_t>(engine::Runtime::Current().cosmetic.Range(0, static_cast<int>(names->size())))];
}

}  // namespace game
