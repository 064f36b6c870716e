/*
 * Shows the news card and fills it with a bulletin in the current language. Download puts up a
 * loading text, then takes the packaged bulletin or asks the web host, and both ways end in
 * ShowText. One request is held at a time, and closing the card drops it.
 */
#include "game/menu/NewsReader.h"

#include "game/core/Settings.h"
#include "game/menu/MainScene.h"
#include "game/persistence/Localization.h"

namespace game {

NewsReader* NewsReader::Find() { return engine::Runtime::Current().FindObjectOfType<NewsReader>(); }

std::string NewsReader::FeedPath(int language) { return "utilitary/News" + SystemLanguage::Name(language) + ".txt"; }

std::string NewsReader::PackagedPath(int language) { return "News/News_" + SystemLanguage::Name(language); }

void NewsReader::ClickShowNews() {
  Download();
  newsCard.Show();
}

void NewsReader::HideNews() {
  newsCard.Hide();
  request_.reset();
}

void NewsReader::Relabel() {
  if (newsCard.shown) Download();
}

void NewsReader::Download() {
  content.text = Localization::GetLocalized("ui_news_loading");
  const int language = Settings::CurrentLanguage();
  if (!RemoteText::HasHost()) {
    ShowText(engine::Runtime::Current().resources.LoadText(PackagedPath(language)));
    return;
  }
  // The old request must go before Fetch is called; a plain assignment would still hold it during
  // the call.
  request_.reset();
  request_ = RemoteText::Fetch(RemoteText::Kind::News, FeedPath(language),
                               [this](std::optional<std::string> text) { ShowText(text); });
  // Another bulletin still on its way (one in the other language) leaves this one unasked.
  if (!request_) ShowText(std::nullopt);
}

void NewsReader::ShowText(const std::optional<std::string>& text) {
  if (!text) {
    content.text = Localization::GetLocalized("ui_news_error");
    return;
  }
  // The notice is decided when the text arrives, so a version answer that comes later does not add
  // it until the next download.
  auto* menu = MainScene::Find();
  const bool newer = menu && !menu->isGameUpdated;
  content.text = (newer ? Localization::GetLocalized("ui_newVersionIsAvailable") + "\n\n" : "") + *text;
}

}  // namespace game
