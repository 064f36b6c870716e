/*
 * Piles up newspapers and leads the player through them one page at a time. Each way of printing
 * ends in CreateNewspaper, which adds a page at the back, while reading takes pages from the
 * front. NewsClick holds the offers and shows the backdrop; turning the last page or closing the
 * news undoes both.
 */
#include "game/chronicle/NewsManager.h"

#include "game/audio/LevelAudio.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/Newspaper.h"
#include "game/persistence/Localization.h"
#include "game/state/Reich.h"

namespace game {

void NewsManager::Start() {
  // The state counts its suicides; the press prints them.
  if (auto* reich = engine::Runtime::Current().FindObjectOfType<Reich>())
    reich->links.printSuicidesNewspaper = [](int suicidesCommited) {
      // The manager is looked up at each call rather than captured, so the callback does nothing
      // if the manager is gone by then.
      if (auto* news = NewsManager::Instance()) news->CreateNewspaperDoubleArticle(suicidesArticle, suicidesCommited);
    };
}

void NewsManager::CreateArticle(const std::string& baseKey) {
  CreateNewspaper({Localization::GetLocalized(baseKey + "_caption"), Localization::GetLocalized(baseKey + "_text")});
}

Article NewsManager::GetDoubleArticle(int order, int numberToPaste) {
  // The number stands between two halves of the text: for order 10 they are
  // article_double_text_10_part_0 and article_double_text_10_part_1.
  const std::string prefix = "article_double_text_" + std::to_string(order);
  return {Localization::GetArticle("article_double_caption_" + std::to_string(order)),
          Localization::GetArticle(prefix + "_part_0") + " " + std::to_string(numberToPaste) + " " +
              Localization::GetArticle(prefix + "_part_1")};
}

void NewsManager::CreateNewspaperDoubleArticle(int order, int numberToPaste) {
  CreateNewspaper(GetDoubleArticle(order, numberToPaste));
}

void NewsManager::CreateNewspaper(const Article& article) {
  auto& page = gameObject().scene().CreateObject("Newspaper", &gameObject(), false);
  auto* newspaper = page.AddComponent<Newspaper>();
  newspaper->SetData(article);
  // Added at the back, so a paper that arrives during reading does not displace the open page.
  newspapers.push_back(newspaper);
  ++published;
  newsButton.Show();
}

void NewsManager::NewsClick() {
  if (newspapers.empty()) return;
  PlaySound(SoundType::CloseNewspaper);
  offersHeld_.Hold();
  NpBackground.Show();
  ShowFirstPage();
}

// The next page comes up at once, and the card waits until the last one is read.
// Only the page before the player is turned or put down; the pile behind it is unread.
void NewsManager::ShowNextNewspaper() {
  if (!OpenPage()) return;
  PlaySound(SoundType::FlipNewspaper);
  RemoveFirstPage();
  if (!newspapers.empty()) return ShowFirstPage();
  NpBackground.Hide();
  offersHeld_.Release();
}

void NewsManager::CloseNews() {
  PlaySound(SoundType::CloseNewspaper);
  // Only the open page is thrown away; the unread ones stay for the next click.
  if (OpenPage()) RemoveFirstPage();
  NpBackground.Hide();
  offersHeld_.Release();
}

Newspaper* NewsManager::OpenPage() const {
  if (!NpBackground.shown || newspapers.empty()) return nullptr;
  Newspaper* first = newspapers.front();
  // The front page counts as open only once ShowFirstPage has made it active.
  return first->gameObject().activeSelf() ? first : nullptr;
}

void NewsManager::ShowFirstPage() { newspapers.front()->gameObject().SetActive(true); }

void NewsManager::RemoveFirstPage() {
  // Needs a pile that is not empty. The page is destroyed before the erase, which drops the
  // pointer to it.
  gameObject().scene().Destroy(newspapers.front()->gameObject());
  newspapers.erase(newspapers.begin());
  newsButton.shown = !newspapers.empty();
}

}  // namespace game
