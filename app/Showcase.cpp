/*
 * Brings the running game into a state worth a picture: where a window needs content, sample
 * entries go in first, and then the window is opened. The menu and level objects are looked up at
 * each call and tested for null, so a call made while one is absent leaves it out. The samples go
 * into the game's own state and records, and nothing here takes them back.
 */
#include "app/Showcase.h"

#include "engine/Runtime.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterData.h"
#include "game/core/EndingsHolder.h"
#include "game/core/GameConfig.h"
#include "game/core/Settings.h"
#include "game/menu/MainScene.h"
#include "game/menu/NewsReader.h"
#include "game/persistence/Localization.h"
#include "game/platform/GameServices.h"
#include "game/records/AchievementsMenu.h"
#include "game/records/HallOfFame.h"
#include "game/records/HallOfFameMenu.h"
#include "game/state/Reich.h"
#include "game/ui/BuisnessesList.h"
#include "game/ui/EndingsMenuUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PauseMenu.h"

namespace app {

void ShowSettingsWindow() {
  if (auto* pause = game::PauseMenu::instance()) {
    // SwitchPause is called only while the level is not paused, so a level already paused stays
    // so.
    if (!pause->isPaused) pause->SwitchPause();
    pause->ClickSettings();
  }
}

void ShowBusinessList() {
  auto* reich = game::Reich::instance();
  auto* list = game::BuisnessesList::instance();
  // Tested before the first change: with one piece absent, neither the economy nor the parties get
  // a sample.
  if (!reich || !reich->economy || !reich->politics || !list) return;
  namespace CharacterIds = game::CharacterIds;
  reich->economy->AddBuisness(
      game::Buisness("fishing", 20, 0.15f, game::Character::Find(CharacterIds::Captain), game::BuisnessArea::Food));
  reich->economy->AddBuisness(game::Buisness("woodwork", 15, 0.3f, game::Character::Find(CharacterIds::Mamontov),
                                             game::BuisnessArea::Production));
  reich->politics->parties.emplace_back(game::Character::Find(CharacterIds::Joe), "AverageMan", -30.0f, -18.0f);
  // The ruler's question would cover the register.
  if (auto* ui = game::LevelUI::instance()) ui->HideGenderMenu();
  list->ShowButton();
  list->ClickShowList();
}

// Endings the holder does not list are skipped, and the gallery is made even without a holder.
// Each call creates a new gallery object in the current scene, so one call per scene is enough.
void ShowEndingsGallery() {
  auto& runtime = engine::Runtime::Current();
  if (auto* holder = runtime.FindObjectOfType<game::EndingsHolder>())
    for (auto type : {game::EndingType::PoorEconomy, game::EndingType::Democrat})
      if (auto it = holder->endings.find(type); it != holder->endings.end()) it->second.SetUnlocked(true);
  auto* gallery = runtime.scene().CreateObject("Endings gallery").AddComponent<game::EndingsMenuUI>();
  gallery->RenderAllEndings();
}

void ShowCredits() {
  if (auto* menu = game::MainScene::Find()) menu->ShowCredits();
}

void ShowNewsCard() {
  if (auto* news = game::NewsReader::Find()) news->ClickShowNews();
}

void ShowEventCard() {
  if (auto* menu = game::MainScene::Find()) menu->festEvent.Show();
}

namespace {
// The event card of a first start would lie over the records.
void PutTheEventCardAway() {
  if (auto* menu = game::MainScene::Find()) menu->festEvent.Hide();
}
}  // namespace

// The wins are reported before the menu opens, so they are already in when it is shown.
void ShowAchievements() {
  PutTheEventCardAway();
  for (const char* setting : {"achievement_democrat", "achievement_pooreconomy"})
    game::GameServices::ReportAchievement(setting);
  game::AchievementsMenu::Open();
}

void ShowHallOfFame() {
  PutTheEventCardAway();
  const bool russian = game::Settings::CurrentLanguage() == game::SystemLanguage::Russian;
  const auto& names = russian ? game::GameConfig::namesRussianMale : game::GameConfig::namesEnglishMale;
  const struct {
    int days;
    const char* end;
  } reigns[] = {{64, "Democrat"}, {23, "Poisoned"}, {131, "NuclearBlackmail"}, {9, "NeighboursWar"}};
  size_t name = 0;
  // The names are taken in turn and wrap round: with three names, the four reigns get names 0, 1,
  // 2 and 0 again. The list must hold at least one, as its size is the divisor.
  for (const auto& reign : reigns) {
    // Called before each record and once more after the last, so no sample reign follows on from
    // the one before it or from the reign being played.
    game::HallOfFame::ForgetReign();
    game::HallOfFame::RecordReign(reign.days, reign.end, names[name++ % names.size()]);
  }
  game::HallOfFame::ForgetReign();
  game::HallOfFameMenu::Open();
}

}  // namespace app
