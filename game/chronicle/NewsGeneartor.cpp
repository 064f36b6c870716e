/*
 * Holds the stock of random articles and sends them to print one at a time, with a pause between
 * them. The texts and their table numbers lie in two parallel lists, which lets the texts be read
 * again without bringing printed articles back.
 */
#include "game/chronicle/NewsGeneartor.h"

#include <numeric>
#include <string>

#include "game/chronicle/NewsManager.h"
#include "game/core/Player.h"
#include "game/persistence/Localization.h"

namespace game {

void NewsGeneartor::ReadArticlesFromFile() {
  if (!stockBuilt_) {
    // The numbers run from 0 to 26, so the stock holds 27 articles.
    numbers_.resize(articlesCount + 1);
    std::iota(numbers_.begin(), numbers_.end(), 0);
    stockBuilt_ = true;
  }
  articles.clear();
  for (int number : numbers_) articles.push_back(GetArticleFromFile(number));
  // A second loop beside a running one would print at twice the pace.
  if (!engine::Runtime::Current().scheduler.IsRunning(presses_)) presses_ = StartRoutine(PublishRandomArticles());
}

Article NewsGeneartor::GetArticleFromFile(int number) {
  const std::string n = std::to_string(number);
  return {Localization::GetArticle("article_caption_" + n), Localization::GetArticle("article_text_" + n)};
}

float NewsGeneartor::GetTimeToAddNewspaper() const {
  auto& runtime = engine::Runtime::Current();
  const auto* player = runtime.FindObjectOfType<Player>();
  const float averageAnswerTime = player ? player->averageAnswerTime : 0.0f;
  // With an average answer time of 10 the pause is between 38 and 64 seconds; without a player it
  // is 23 to 49.
  return runtime.random.Range(0.0f, 26.0f) + 23 + 1.5f * averageAnswerTime;
}

// Once the stock is sold out the presses keep turning, printing nothing.
engine::Routine NewsGeneartor::PublishRandomArticles() {
  for (;;) {
    co_await engine::WaitForSeconds{GetTimeToAddNewspaper()};
    if (articles.empty()) continue;
    const int pick = engine::Runtime::Current().random.Range(0, static_cast<int>(articles.size()));
    if (auto* news = NewsManager::Instance()) news->CreateNewspaper(articles[static_cast<size_t>(pick)]);
    articles.erase(articles.begin() + pick);
    // Erased at the same index as the text, or the next reading would pair the wrong numbers.
    numbers_.erase(numbers_.begin() + pick);
  }
}

}  // namespace game
