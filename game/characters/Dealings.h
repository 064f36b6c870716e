#pragma once
#include <string>

#include "engine/Runtime.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/state/Economy.h"
#include "game/state/PoliticalCompass.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"

// The few words every character's answers are written in: the rules' dice, the
// player's state, its compass and treasury, the day, the papers and the notices.
namespace game::dealings {

inline int Roll(int a, int b) { return engine::Runtime::Current().random.Range(a, b); }
inline Reich& Player() { return *Reich::instance(); }
inline int Day() { return Date::Instance()->Day(); }
inline PoliticalCompass& Compass() { return Player().stateCourseCompass; }
inline void Pay(int amount) { Player().economy->SetBudget(Player().economy->Budget() - amount); }
// An event's article: "<baseKey>_caption" over "<baseKey>_text".
inline void Print(const std::string& baseKey) {
  if (auto* news = NewsManager::Instance()) news->CreateArticle(baseKey);
}
// A notice the player closes himself, its text looked up by key.
inline void Board(const std::string& key) {
  if (auto* ui = LevelUI::instance()) ui->ShowInformationBoard(key, true);
}

}  // namespace game::dealings
