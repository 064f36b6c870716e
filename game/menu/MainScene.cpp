/*
 * Runs the main menu: opens its panels and other screens, leaves for the level, and makes two
 * checks when it starts. Start first asks whether the event card is due, which a routine then
 * shows after a delay, and afterwards requests the version file. That answer arrives in
 * ReadVersion and reaches the news card through isGameUpdated. The moment the card was last shown
 * and whether its link was opened are kept in the preferences, so they outlast a run of the
 * program.
 */
#include "game/menu/MainScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/core/EndingsHolder.h"
#include "game/persistence/DateCode.h"
#include "game/menu/NewsReader.h"
#include "game/platform/BuildSettings.h"
#include "game/platform/GameServices.h"
#include "game/records/AchievementsMenu.h"
#include "game/records/HallOfFameMenu.h"
#include "game/ui/EndingsMenuUI.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/Zentraviapedia.h"

namespace game {

namespace {

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs; }

// Does nothing when the build gives no address for the key or the platform has no browser.
void OpenLink(const std::string& key) {
  const std::string address = BuildSettings::OutsideLink(key);
  auto* browser = engine::Runtime::Current().platform.browser;
  if (!address.empty() && browser) browser->OpenUrl(address);
}

}  // namespace

MainScene* MainScene::Find() { return engine::Runtime::Current().FindObjectOfType<MainScene>(); }

void MainScene::Awake() {
  // The gallery reads the endings only while it is up.
  gallery_ = &gameObject().scene().CreateObject("Endings gallery", &gameObject(), false);
  gallery_->AddComponent<EndingsMenuUI>();
}

void MainScene::Start() {
  GameServices::Initialize();
  CheckEvent();
  // The letter is for the label alone: version 1.2 shows as 1.2m, while ReadVersion compares the
  // bare BuildVersion.
  version.text = BuildVersion() + "m";
  CheckIsUpToDate();
}

std::string MainScene::BuildVersion() {
  const auto* device = engine::Runtime::Current().platform.device;
  return device ? device->Version() : "";
}

bool MainScene::CanOpenSteam() { return BuildSettings::IsOutsideLink(BuildSettings::Get(storePageKey)); }

bool MainScene::CanOpenTelegram() { return BuildSettings::IsOutsideLink(BuildSettings::Get(chatKey)); }

// The tests run from the top panel down, the reverse of the MenuPanel order. With the credits open
// over the endings the answer is Credits, so one Esc closes the credits and the next the endings.
// A new panel needs its place both here and in ClickEscape.
MenuPanel MainScene::TopPanel() const {
  if (festEvent.shown) return MenuPanel::Event;
  if (auto* news = NewsReader::Find(); news && news->newsCard.shown) return MenuPanel::News;
  if (HallOfFameMenu::Find()) return MenuPanel::HallOfFame;
  if (AchievementsMenu::Find()) return MenuPanel::Achievements;
  if (credits.shown) return MenuPanel::Credits;
  if (endingsMenu.shown) return MenuPanel::Endings;
  return MenuPanel::None;
}

void MainScene::ClickEscape() {
  switch (TopPanel()) {
    case MenuPanel::Event: return HideEvent();
    // TopPanel has just found this reader in the same call, so the pointer is not null; the two
    // cases below rely on the same.
    case MenuPanel::News: return NewsReader::Find()->HideNews();
    case MenuPanel::HallOfFame: return HallOfFameMenu::Find()->ClickClose();
    case MenuPanel::Achievements: return AchievementsMenu::Find()->ClickClose();
    case MenuPanel::Credits: return HideCredits();
    case MenuPanel::Endings: return HideEndings();
    case MenuPanel::None: return;  // the door is a button: Esc never quits unasked
  }
}

void MainScene::ClickPlay() {
  // Time scale belongs to the whole runtime, so a value left by an earlier scene would otherwise
  // carry over into the level.
  engine::Runtime::Current().time.timeScale = 1;
  PlaySound(SoundType::Click);
  SceneLoader::Load(SceneLoader::LEVEL);
}

void MainScene::ClickEncyclopedia() {
  PlaySound(SoundType::Click);
  Zentraviapedia::Open();
}

void MainScene::ClickSettings() {
  PlaySound(SoundType::Click);
  if (SettingsUI::Open()) return;
  gameObject().scene().CreateObject("Settings", &gameObject()).AddComponent<SettingsUI>()->Show();
}

void MainScene::ShowEndings() {
  PlaySound(SoundType::Click);
  endingsMenu.Show();
  gallery_->SetActive(true);
}

void MainScene::HideEndings() {
  PlaySound(SoundType::ClickDecline);
  endingsMenu.Hide();
  gallery_->SetActive(false);
}

void MainScene::ShowCredits() {
  credits.Show();
  PlaySound(SoundType::Click);
}

void MainScene::HideCredits() {
  PlaySound(SoundType::Click);
  credits.Hide();
}

std::optional<int64_t> MainScene::StoredLastSeen(int64_t now) {
  if (!Prefs().HasKey(lastSeenDateKey)) return std::nullopt;
  const std::string stored = Prefs().GetString(lastSeenDateKey);
  const auto seen = DateCode::Decode(stored);
  if (!seen) {
    engine::Log::Warning("lastSeenDate \"" + stored + "\" is not a moment; the event card counts as never shown");
    return std::nullopt;
  }
  // A clock put back, or a hand-edited file, must not hide the card for years.
  if (*seen > now) {
    engine::Log::Warning("lastSeenDate lies in the future; the event card counts as never shown");
    return std::nullopt;
  }
  return seen;
}

// The card is refused for good once its link has been opened, and otherwise waits a full day.
// Shown 23 hours ago, it is 828,000,000,000 ticks old, short of the 864,000,000,000 in a day, so
// it is not due; at exactly 24 hours it is. With no usable stored moment it is due at once.
bool MainScene::IsEventDue() const {
  if (showedEventThisSession || Prefs().GetInt(readEventKey) != 0) return false;
  // The card is all about its link: without one there is nothing to show.
  if (!CanOpenSteam()) return false;
  const int64_t now = DateCode::NowTicks();
  const auto seen = StoredLastSeen(now);
  return !seen || now - *seen >= DateCode::kTicksPerDay;
}

void MainScene::CheckEvent() {
  if (IsEventDue()) ShowEvent();
}

void MainScene::ShowEvent() { StartRoutine(ShowEventLater()); }

engine::Routine MainScene::ShowEventLater() {
  // The wait counts real seconds, so the menu's time scale does not stretch it.
  co_await engine::WaitForSecondsRealtime{eventDelay};
  PlaySound(SoundType::FlipNewspaper);
  festEvent.Show();
  // The moment is taken once the card is up, so a run that ends during the wait leaves the card
  // due.
  lastSeenDate = DateCode::NowTicks();
  Prefs().SetString(lastSeenDateKey, DateCode::Encode(*lastSeenDate));
}

// Opening the link retires the card: the preference stops it in later runs, the static flag in
// this one. HideEvent sets neither, so a card that was merely closed comes back after a day.
void MainScene::ClickEvent() {
  OpenLink(storePageKey);
  Prefs().SetInt(readEventKey, 1);
  showedEventThisSession = true;
}

void MainScene::HideEvent() {
  PlaySound(SoundType::ClickDecline);
  festEvent.Hide();
}

void MainScene::OpenSteam() {
  PlaySound(SoundType::Click);
  Prefs().SetInt(visitedSteamKey, 1);
  OpenLink(storePageKey);
}

void MainScene::OpenTelegram() { OpenLink(chatKey); }

void MainScene::ShowLeaderboard() {
  PlaySound(SoundType::Click);
  GameServices::SignIn();
  HallOfFameMenu::Open();
}

void MainScene::ShowAchivements() {
  PlaySound(SoundType::Click);
  GameServices::SignIn();
  AchievementsMenu::Open();
}

void MainScene::Exit() {
  PlaySound(SoundType::ClickDecline);
  if (auto* device = engine::Runtime::Current().platform.device) device->Quit();
}

void MainScene::CheckIsUpToDate() {
  // No host, no request: this build then counts as the latest.
  versionRequest_ = RemoteText::Fetch(RemoteText::Kind::Version, "utilitary/Version.txt",
                                      [this](std::optional<std::string> text) { ReadVersion(text); });
}

// Line feeds are removed first because a text file usually ends in one: "1.2" and a line feed must
// equal build "1.2". The test is plain inequality and does not rank versions. Nothing here sets
// isGameUpdated back to true.
void MainScene::ReadVersion(const std::optional<std::string>& text) {
  if (!text) return;  // offline or refused: nothing is known, so nothing changes
  lastVersion = *text;
  std::erase(lastVersion, '\n');
  const std::string build = BuildVersion();
  const bool differs = lastVersion != build;
  engine::Log::Info("Version file: " + std::to_string(lastVersion.size()) + " characters; lastVersion != " +
                    "Application.version: " + (differs ? "true" : "false") + " (\"" + lastVersion + "\" against \"" +
                    build + "\")");
  if (differs) isGameUpdated = false;
}

void BuildMenuScene(engine::Scene& scene) {
  // The registry of endings outlives the scene; a copy beside a living one removes itself.
  scene.CreateObject("Endings").AddComponent<EndingsHolder>();
  // The menu and the news reader share one object but reach each other through Find, which
  // searches by type.
  auto& canvas = scene.CreateObject("Main menu");
  canvas.AddComponent<MainScene>();
  canvas.AddComponent<NewsReader>();
}

}  // namespace game
