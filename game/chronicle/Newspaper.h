#pragma once
#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/chronicle/Article.h"

namespace game {

// One page of the pile: the story, its headline, the day it was printed and
// the paper that printed it.
class Newspaper : public engine::Component {
  Z_COMPONENT(Newspaper)
 public:
  // The papers of the realm; each page comes from one of them, at random.
  static constexpr int papersCount = 6;

  engine::Label mainText;
  engine::Label caption;
  engine::Label date;
  engine::Label companyName;

  void SetData(const Article& article);
  // The page's turn-page button.
  void ClickTurnPage();
};

}  // namespace game
