#pragma once
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "game/chronicle/Article.h"

namespace game {

// The level's stock of random articles. Every so often one of them goes to
// print; a player who ponders his answers reads the papers less often.
class NewsGeneartor : public engine::AutoCleanupSingleton<NewsGeneartor> {
  Z_COMPONENT(NewsGeneartor)
 public:
  // The number of the last random article of the table.
  static constexpr int articlesCount = 26;

  // The articles not printed yet.
  std::vector<Article> articles;

  // Builds the stock from the articles table and starts the presses. The table
  // may be read again (a reading that failed, a new language): then the texts of
  // the articles still waiting are read anew, and the presses keep their pace.
  void ReadArticlesFromFile();
  static Article GetArticleFromFile(int number);
  // Seconds until the next random article goes to print.
  float GetTimeToAddNewspaper() const;

 private:
  engine::Routine PublishRandomArticles();
  // The table number of each article of the stock, in the same order.
  std::vector<int> numbers_;
  bool stockBuilt_ = false;
  engine::RoutineHandle presses_;
};

}  // namespace game
