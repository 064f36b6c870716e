#pragma once
#include <string>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/ui/NavigationBar.h"
#include "game/ui/Relabelled.h"

namespace game {

class AState;

// The three states side by side, as the ruler's own statisticians see them: the
// ruler's column in full, the neighbours' in what their embassies admit to; and a
// page on who is friends with whom.
class WorldInfo : public engine::AutoCleanupSingleton<WorldInfo>, public Relabelled {
  Z_COMPONENT(WorldInfo)
 public:
  static constexpr const char* tabs[] = {"politics", "economy", "society", "alliances"};

  engine::Panel worldInfoButton;
  engine::Panel worldInfo;
  engine::Panel worldContent;
  engine::Label reichInfo;
  engine::Label utopiaInfo;
  engine::Label dystopiaInfo;
  engine::Panel alliancesContent;
  engine::Label alliancesInfo;
  NavigationBar navigationBar;
  std::string tab;  // the page shown

  void ClickShowWorldInfo();
  void SwitchTab(const std::string& key);
  void HideWorldInfo();
  void Relabel() override;

 protected:
  void Start() override;

 private:
  // A state's name over one of its descriptions; a state missing from the level leaves its column empty.
  static std::string Column(const AState* state, const std::string& key, bool showingPlayerState);
};

}  // namespace game
