/*
 * Shows one of two political compasses with its description, both drawn through the same
 * PoliticalCompassUI. Tab clicks and opening go through SwitchTab, which records the tab, while
 * SetContent only redraws, so Relabel can reuse it. Opening darkens the background and holds
 * offers back; HideCompass undoes both.
 */
#include "game/ui/CompassMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/persistence/Localization.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"

namespace game {

void CompassMenu::Awake() {
  AutoCleanupSingleton::Awake();
  const engine::Templates& templates = engine::Runtime::Current().templates;
  // The sizes come from the templates, with 256 and 20 used when no value is given there.
  commonCompassUI = PoliticalCompassUI(templates.Value("CompassMenu", "compassWidth", 256.0f),
                                       templates.Value("CompassMenu", "markerWidth", 20.0f));
  navigationBar.SetPrefix(keyPrefix, true);
  navigationBar.SetNavigationFunction([this](const std::string& key) { SwitchTab(key); });
  navigationBar.AddButton("state");
  navigationBar.AddButton("society");
  title.text = Localization::GetLocalized("ui_compass_title");
}

void CompassMenu::Relabel() {
  title.text = Localization::GetLocalized("ui_compass_title");
  navigationBar.Relabel();
  // currentTab is empty until the menu is first opened, so before that there is no content to
  // translate.
  if (!currentTab.empty()) SetContent(currentTab);
}

void CompassMenu::ClickShowCompass() {
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  // Opened in the language now spoken, whatever it was when the level began.
  title.text = Localization::GetLocalized("ui_compass_title");
  SwitchTab("state");
  // Paired with Release in HideCompass; closing the panel by another path would leave the offers
  // held.
  offersHeld_.Hold();
  compassMenu.Show();
  PlaySound(SoundType::Click);
}

void CompassMenu::SwitchTab(const std::string& key) {
  currentTab = key;
  SetContent(key);
}

void CompassMenu::SetContent(const std::string& key) {
  // The tab key completes the prefix, so "state" looks up "ui_compass_tab_state".
  description.text = Localization::GetLocalized(keyPrefix + key);
  auto* reich = Reich::instance();
  if (!reich) return;
  if (key == "state") Render(reich->stateCourseCompass);
  if (key == "society" && reich->society && reich->society->compass) Render(*reich->society->compass);
}

void CompassMenu::Render(const PoliticalCompass& compass) { commonCompassUI.Render(compass); }

void CompassMenu::HideCompass() {
  offersHeld_.Release();
  if (auto* ui = LevelUI::instance()) ui->HideDarkenBackground();
  compassMenu.Hide();
  PlaySound(SoundType::ClickDecline);
}

}  // namespace game
