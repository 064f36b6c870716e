#include "game/ui/CompassMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/characters/OffersController.h"
#include "game/persistence/Localization.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"

namespace game {

void CompassMenu::Awake() {
  AutoCleanupSingleton::Awake();
  const engine::Templates& templates = engine::Runtime::Current().templates;
  commonCompassUI = PoliticalCompassUI(templates.Value("CompassMenu", "compassWidth", 256.0f),
                                       templates.Value("CompassMenu", "markerWidth", 20.0f));
  tabs = {"state", "society"};
  title.text = Localization::GetLocalized("ui_compass_title");
}

std::string CompassMenu::TabLabel(const std::string& key) { return Localization::GetLocalized(keyPrefix + key); }

void CompassMenu::Relabel() {
  title.text = Localization::GetLocalized("ui_compass_title");
  if (!currentTab.empty()) SetContent(currentTab);
}

void CompassMenu::ClickTab(const std::string& key) {
  SwitchTab(key);
  PlaySound(SoundType::ClickTiny);
}

void CompassMenu::ClickShowCompass() {
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  // Opened in the language now spoken, whatever it was when the level began.
  title.text = Localization::GetLocalized("ui_compass_title");
  SwitchTab("state");
  // Only a queue that was open is held, and only that one is let go again: a reign that
  // has ended keeps its queue shut.
  if (auto* offers = engine::Runtime::Current().FindObjectOfType<OffersController>();
      offers && offers->canShowOffer && !holdsOffers_) {
    offers->canShowOffer = false;
    holdsOffers_ = true;
  }
  compassMenu.Show();
  PlaySound(SoundType::Click);
}

void CompassMenu::SwitchTab(const std::string& key) {
  currentTab = key;
  SetContent(key);
}

void CompassMenu::SetContent(const std::string& key) {
  description.text = TabLabel(key);
  auto* reich = Reich::instance();
  if (!reich) return;
  if (key == "state") Render(reich->stateCourseCompass);
  if (key == "society" && reich->society && reich->society->compass) Render(*reich->society->compass);
}

void CompassMenu::Render(const PoliticalCompass& compass) { commonCompassUI.Render(compass); }

void CompassMenu::HideCompass() {
  if (holdsOffers_) {
    holdsOffers_ = false;
    auto* offers = engine::Runtime::Current().FindObjectOfType<OffersController>();
    if (offers && offers->canAddOffers) offers->canShowOffer = true;
  }
  if (auto* ui = LevelUI::instance()) ui->HideDarkenBackground();
  compassMenu.Hide();
  PlaySound(SoundType::ClickDecline);
}

}  // namespace game
