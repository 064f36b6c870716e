#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/platform/RemoteText.h"

namespace game {

// The panels of the main menu that lie over its buttons, from the bottom up.
enum class MenuPanel { None, Endings, Credits, Achievements, HallOfFame, News, Event };

// The main menu: play, the encyclopedia, the settings, the endings, the credits,
// the news, the achievements, the hall of fame, the maker's pages and the door. It checks on opening whether a newer
// version is out, and at most once a day shows the card for the desktop edition.
class MainScene : public engine::Component {
  Z_COMPONENT(MainScene)
 public:
  static MainScene* Find();
  static inline const std::string readEventKey = "ReadSteamEvent";
  static inline const std::string lastSeenDateKey = "lastSeenDate";
  static inline const std::string visitedSteamKey = "visitedZentraviaSteam";
  static inline const std::string storePageKey = "desktopStorePage";
  static inline const std::string chatKey = "communityChat";
  static constexpr double eventDelay = 1.6;  // real seconds
  // The card's link was opened during this run of the program.
  static inline bool showedEventThisSession = false;

  engine::Panel festEvent;
  engine::Panel credits;
  engine::Panel endingsMenu;
  engine::Label version;
  std::optional<int64_t> lastSeenDate;  // UTC ticks
  std::string lastVersion;
  bool isGameUpdated = true;

  void ClickPlay();
  void ClickEncyclopedia();
  void ClickSettings();
  void ShowEndings();
  void HideEndings();
  void ShowCredits();
  void HideCredits();
  void ClickEvent();
  void HideEvent();
  void OpenSteam();
  void OpenTelegram();
  // The game service's screens; on the desktop, the records the game keeps itself.
  void ShowLeaderboard();
  void ShowAchivements();
  void Exit();
  // Esc puts away the panel on top; on the bare menu it does nothing.
  void ClickEscape();

  // A link with no address in this build has no button.
  static bool CanOpenSteam();
  static bool CanOpenTelegram();
  MenuPanel TopPanel() const;
  // Whether the card is due now, by the stored moment it was last shown.
  bool IsEventDue() const;
  // The stored moment the card was last shown; an unreadable or future one counts as none.
  static std::optional<int64_t> StoredLastSeen(int64_t now);
  static std::string BuildVersion();
  void CheckEvent();
  void ShowEvent();
  void CheckIsUpToDate();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine ShowEventLater();
  void ReadVersion(const std::optional<std::string>& text);
  engine::GameObject* gallery_ = nullptr;
  std::unique_ptr<RemoteText::Request> versionRequest_;
};

// Builds the main menu scene.
void BuildMenuScene(engine::Scene& scene);

}  // namespace game
