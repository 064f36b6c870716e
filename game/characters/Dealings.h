#pragma once
#include "engine/Runtime.h"
#include "game/core/Date.h"
#include "game/state/Economy.h"
#include "game/state/PoliticalCompass.h"
#include "game/state/Reich.h"

// The few words every character's answers are written in: the rules' dice, the
// player's state, its compass and treasury, and the day.
namespace game::dealings {

inline int Roll(int a, int b) { return engine::Runtime::Current().random.Range(a, b); }
inline Reich& Player() { return *Reich::instance(); }
inline int Day() { return Date::Instance()->Day(); }
inline PoliticalCompass& Compass() { return Player().stateCourseCompass; }
inline void Pay(int amount) { Player().economy->SetBudget(Player().economy->Budget() - amount); }

}  // namespace game::dealings
