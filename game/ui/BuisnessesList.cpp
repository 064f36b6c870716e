/*
 * Fills a three-column table with either the businesses or the parties of the Reich and shows it
 * over a darkened background. Opening, a tab click and a change of language all end in SwitchTab,
 * which rebuilds the columns from the Reich's current data. Nothing is cached except currentTab,
 * which tells Relabel what to rebuild.
 */
#include "game/ui/BuisnessesList.h"

#include "game/audio/LevelAudio.h"
#include "game/persistence/Localization.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"

namespace game {

BuisnessesList* BuisnessesList::instance() { return engine::Runtime::Current().FindObjectOfType<BuisnessesList>(); }

void BuisnessesList::Start() {
  // The Reich shows or hides the HUD button through this callback; if no Reich exists when Start
  // runs, the callback is not installed.
  if (auto* reich = Reich::instance())
    reich->links.showBuisnessListButton = [this](bool show) { show ? ShowButton() : HideButton(); };
  navigationBar.SetPrefix("ui_stateInfo_tab_", true);
  navigationBar.SetNavigationFunction([this](const std::string& key) { SwitchTab(key); });
  navigationBar.AddButton(kBuisnessTab);
  navigationBar.AddButton(kPartiesTab);
}

void BuisnessesList::ClickShowList() {
  PlaySound(SoundType::Click);
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  buisnessesListMenu.Show();
  SwitchTab(kBuisnessTab);
}

void BuisnessesList::ClickClose() {
  PlaySound(SoundType::ClickDecline);
  if (auto* ui = LevelUI::instance()) ui->HideDarkenBackground();
  buisnessesListMenu.Hide();
}

void BuisnessesList::SwitchTab(const std::string& key) {
  const bool buisnesses = key == kBuisnessTab;
  // An unknown key leaves both the table and currentTab as they were.
  if (!buisnesses && key != kPartiesTab) return;
  currentTab = key;
  // Each column starts again from its header, so a second visit lists nothing twice.
  const auto header = [](engine::Label& column, const char* headerKey) {
    column.text = Localization::GetLocalized(headerKey) + "\n";
  };
  const auto row = [this](const std::string& first, const std::string& second, const std::string& third) {
    // Each row brings its own leading newline and the header ends with one, so a blank line
    // separates them: "Name", an empty line, then the first entry. All three labels grow together,
    // which keeps the rows level.
    firstRow.text += "\n" + first;
    secondRow.text += "\n" + second;
    thirdRow.text += "\n" + third;
  };
  header(firstRow, buisnesses ? "ui_buinesses_name" : "ui_party_name");
  header(secondRow, buisnesses ? "ui_buinesses_owner" : "ui_party_founder");
  header(thirdRow, buisnesses ? "ui_buinesses_capital" : "ui_party_slogan");
  auto* reich = Reich::instance();
  if (!reich) return;
  if (buisnesses && reich->economy && reich->economy->buisnesses) {
    for (const auto& buisness : *reich->economy->buisnesses)
      // The name again from its key, so a change of language reaches it.
      row(Localization::GetLocalized("buisness_" + buisness.nameKey()), buisness.GetOwnerName(),
          std::to_string(buisness.capital));
  } else if (!buisnesses && reich->politics) {
    for (const auto& party : reich->politics->parties) row(party.GetSelfName(), party.GetFounder(), party.GetSlogan());
  }
}

void BuisnessesList::Relabel() {
  navigationBar.Relabel();
  // A hidden table needs no refill, because ClickShowList rebuilds it on opening.
  if (buisnessesListMenu.shown) SwitchTab(currentTab);
}

}  // namespace game
