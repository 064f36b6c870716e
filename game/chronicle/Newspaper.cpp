#include "game/chronicle/Newspaper.h"

#include <string>

#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"

namespace game {

void Newspaper::SetData(const Article& article) {
  mainText.text = article.content;
  caption.text = article.title;
  date.text = Date::Instance()->GetDate();
  // Which paper printed it changes nothing in the realm: a draw of looks only.
  const int paper = engine::Runtime::Current().cosmetic.Range(0, papersCount);
  companyName.text = Localization::GetLocalized("newspaper_name_" + std::to_string(paper));
}

void Newspaper::ClickTurnPage() {
  if (auto* news = NewsManager::Instance()) news->ShowNextNewspaper();
}

}  // namespace game
