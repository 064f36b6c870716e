#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/characters/OfferHold.h"
#include "game/chronicle/Article.h"

namespace game {

class Newspaper;

// The level's pile of newspapers behind the news button. The player opens the
// pile and reads it page by page; while a page lies open, visitors wait at the
// door.
class NewsManager : public engine::AutoCleanupSingleton<NewsManager> {
  Z_COMPONENT(NewsManager)
 public:
  // The double article about the suicide wave.
  static constexpr int suicidesArticle = 10;

  // Shown exactly while the pile holds a page.
  engine::Panel newsButton;
  // The backdrop behind an open page.
  engine::Panel NpBackground;
  // The pile; its first page is the one read next.
  std::vector<Newspaper*> newspapers;
  // Pages put on the pile since the level began, read or not.
  int published = 0;

  // Prints an event's article: "<baseKey>_caption" over "<baseKey>_text".
  void CreateArticle(const std::string& baseKey);
  static Article GetDoubleArticle(int order, int numberToPaste);
  void CreateNewspaperDoubleArticle(int order, int numberToPaste);
  void CreateNewspaper(const Article& article);
  void NewsClick();
  void ShowNextNewspaper();
  void CloseNews();

  // The page before the player now, or null.
  Newspaper* OpenPage() const;

 protected:
  void Start() override;

 private:
  void ShowFirstPage();
  void RemoveFirstPage();
  OfferHold offersHeld_;  // the open page keeps the card back
};

}  // namespace game
