/*
 * Turns the running game into JSON: Day gives a snapshot of the current day, Summary the closing
 * line of a reign. Day calls State for each entry of AState::DayTickOrder and adds the player's
 * figures, while Summary relies on Ending, which in turn asks IsOver. Both need a Date instance,
 * used without a null check, so a level must be up. Ordered JSON writes keys in the order they are
 * first assigned.
 */
#include "game/autoplay/DayReport.h"

#include "engine/Runtime.h"
#include <algorithm>
#include <map>

#include "game/buildings/Building.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/PaintingsController.h"
#include "game/core/Extensions.h"
#include "game/state/AState.h"
#include "game/state/Economy.h"
#include "game/state/Politics.h"
#include "game/state/Society.h"
#include "game/ui/NewDayMenu.h"
#include "game/core/Date.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"
#include "game/units/Solider.h"

namespace game {

namespace {

// A state without an economy, society or politics reports 0 for that figure, so the keys stay the
// same for each state.
nlohmann::ordered_json State(const AState& state) {
  nlohmann::ordered_json out;
  out["budget"] = state.economy ? state.economy->Budget() : 0;
  out["population"] = state.society ? state.society->Population() : 0;
  out["rating"] = state.politics ? state.politics->rulerRating : 0;
  out["energy"] = Extensions::RoundToDecimal(state.energy);
  out["ecology"] = state.ecology;
  out["cooperation"] = Extensions::RoundToDecimal(state.cooperationRate);
  out["hexes"] = state.CountHexes();
  // Empty references and soldiers off the map are left out, so this can be lower than the list's
  // size.
  out["soldiers"] = std::count_if(state.soliders.begin(), state.soliders.end(),
                                  [](const engine::Ref<Solider>& s) { return s && s->IsOnMap(); });
  std::map<std::string, int> buildings;
  // Scans the buildings of the whole runtime and keeps this state's. Two of one type give that
  // name a 2; a type with none has no entry. The map sorts the names, so their order does not
  // depend on the search.
  for (auto* building : engine::Runtime::Current().FindObjectsOfType<Building>())
    if (building->state == &state) ++buildings[std::string(building->TypeName())];
  out["buildings"] = buildings;
  nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
  for (const AState* enemy : state.enemies) enemies.push_back(std::string(enemy->TypeName()));
  out["enemies"] = enemies;
  return out;
}

}  // namespace

nlohmann::ordered_json DayReport::Day() {
  auto& runtime = engine::Runtime::Current();
  auto* date = Date::Instance();
  nlohmann::ordered_json line;
  line["day"] = date->Day();
  line["hours"] = date->hours;
  line["timeScale"] = runtime.time.timeScale;
  nlohmann::ordered_json states = nlohmann::ordered_json::object();
  // The type name is the key, so two states of the same type would share one entry, the later
  // replacing the earlier.
  for (AState* state : AState::DayTickOrder()) states[std::string(state->TypeName())] = State(*state);
  line["states"] = states;
  // Without the menu the "player" key is absent, unlike the counts below, which fall back to 0.
  if (auto* menu = NewDayMenu::instance()) {
    const BudgetRevenue& r = menu->budgetRevenueToday;
    const PopulationGrowth& g = menu->populationGrowthToday;
    line["player"] = {
        {"revenue",
         {{"individualTaxRevenue", r.individualTaxRevenue}, {"serviceSpeding", r.serviceSpeding},
          {"socialSpeding", r.socialSpeding}, {"buisnessTaxRevenue", r.buisnessTaxRevenue},
          {"prostitutionRevenue", r.prostitutionRevenue}}},
        {"growth",
         {{"born", g.born}, {"migrants", g.migrants}, {"died", g.died}, {"diedFromWars", g.diedFromWars},
          {"diedFromMuders", g.diedFromMuders}, {"diedFromSuicide", g.diedFromSuicide}, {"diedFromAge", g.diedFromAge},
          {"diedFromEpidemies", g.diedFromEpidemies}}}};
  }
  auto* queue = OffersController::Instance();
  line["offersAnswered"] = queue ? queue->answered : 0;
  line["queue"] = queue ? queue->count() : 0;
  auto* news = runtime.FindObjectOfType<NewsManager>();
  line["newspapers"] = news ? news->published : 0;
  auto* gallery = runtime.FindObjectOfType<PaintingsController>();
  line["paintings"] = gallery ? std::count_if(gallery->paintings.begin(), gallery->paintings.end(),
                                              [](const Painting& p) { return p.isOwned; })
                              : 0;
  return line;
}

bool DayReport::IsOver() {
  // A reign is over once its end is on screen: an ending decided but still waiting on
  // its card is play going on.
  auto* finish = FinishMenu::instance();
  auto* ui = LevelUI::instance();
  return (finish && finish->loseMenu.shown) || (ui && ui->endMessage.shown);
}

// An ending already reached still reads as "running" until IsOver sees the end on screen.
// "finished" covers a reign that is over with no ending recorded.
std::string DayReport::Ending() {
  if (!IsOver()) return "running";
  if (auto* endings = EndingsLevelUI::instance(); endings && endings->reached) return ToString(*endings->reached);
  return "finished";
}

nlohmann::ordered_json DayReport::Summary(unsigned long long seed) {
  nlohmann::ordered_json line;
  line["summary"] = true;
  line["seed"] = seed;
  line["day"] = Date::Instance()->Day();
  line["ending"] = Ending();
  // A reign ended by a message rather than an ending says which message it was.
  if (auto* ui = LevelUI::instance(); ui && ui->endMessage.shown) line["endMessage"] = ui->endMessageKey;
  auto* queue = OffersController::Instance();
  // Without a queue, an empty map keeps the key present as an empty object.
  line["offersBy"] = queue ? queue->answeredBy : std::map<std::string, int>{};
  return line;
}

}  // namespace game
