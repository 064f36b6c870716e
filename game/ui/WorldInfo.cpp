/*
 * Fills three side-by-side columns from the Reich, Utopia and Dystopia singletons, or swaps them
 * for a single alliances page. Opening the window, clicking a tab and relabelling all lead to
 * SwitchTab, which keeps the key in `tab` and rebuilds the texts from the states as they stand at
 * that moment. Start wires the tab bar to the same method.
 */
#include "game/ui/WorldInfo.h"

#include "game/audio/LevelAudio.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"

namespace game {

void WorldInfo::Start() {
  navigationBar.SetPrefix("ui_worldInfo_tab_", true);
  navigationBar.SetNavigationFunction([this](const std::string& key) { SwitchTab(key); });
  for (const char* key : tabs) navigationBar.AddButton(key);
  alliancesInfo.text = Localization::GetLocalized("ui_worldInfo_alliances");
  worldInfoButton.Show();
}

void WorldInfo::ClickShowWorldInfo() {
  PlaySound(SoundType::Click);
  SwitchTab("politics");
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  worldInfo.Show();
}

// The key picks at most one description. The alliances key has none here, and a state without its
// economy or society shows its name over an empty body.
std::string WorldInfo::Column(const AState* state, const std::string& key, bool showingPlayerState) {
  if (!state) return "";
  std::string description;
  if (key == "politics") description = state->GetPoliticalInfo(showingPlayerState);
  if (key == "economy" && state->economy) description = state->economy->GetDescription(showingPlayerState);
  if (key == "society" && state->society) description = state->society->GetDescription(showingPlayerState);
  return state->GetSelfName() + "\n" + description;
}

void WorldInfo::SwitchTab(const std::string& key) {
  alliancesContent.Hide();
  worldContent.Show();
  tab = key;
  if (key == "alliances") {
    worldContent.Hide();
    alliancesInfo.text = Localization::GetLocalized("ui_worldInfo_alliances");
    alliancesContent.Show();
    return;
  }
  reichInfo.text = Column(Reich::instance(), key, true);
  utopiaInfo.text = Column(Utopia::instance(), key, false);
  dystopiaInfo.text = Column(Dystopia::instance(), key, false);
}

void WorldInfo::Relabel() {
  navigationBar.Relabel();
  // `tab` stays empty until the window is first opened, and that opening fetches its texts anyway,
  // so there is no page to rebuild before then.
  if (!tab.empty()) SwitchTab(tab);
}

void WorldInfo::HideWorldInfo() {
  if (auto* ui = LevelUI::instance()) ui->HideDarkenBackground();
  worldContent.Hide();
  alliancesContent.Hide();
  worldInfo.Hide();
  PlaySound(SoundType::ClickDecline);
}

}  // namespace game
