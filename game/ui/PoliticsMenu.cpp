/*
 * Describes another state and offers the diplomatic actions open on it at that moment. Show stores
 * the state, writes the information and builds the buttons; ClickButton runs one action and, if
 * the menu is still up, builds both again. CreateButtons alone decides which actions appear, from
 * the war, the concern flags, the energy and the day, so a change in these shows only after a
 * redraw.
 */
#include "game/ui/PoliticsMenu.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/characters/Character.h"
#include "game/core/Extensions.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"

namespace game {

namespace {
std::string L(const std::string& key) { return Localization::GetLocalized(key); }

std::string Line(const std::string& key, const std::string& value) { return L(key) + ": " + value + "\n"; }
}  // namespace

void PoliticalActionButton::Initialize(AState*, const std::string& actionKey, PoliticalAction action) {
  key = actionKey;
  politicalAction = std::move(action);
  title.text = L("ui_politicalAction_" + key);
}

void PoliticalActionButton::Click(AState* shown) const {
  PlaySound(SoundType::Click);
  if (politicalAction) politicalAction(shown);
}

void PoliticsMenu::Show(AState* shown) {
  if (!shown) {
    engine::Log::Warning("PoliticsMenu: no state to show");
    return;
  }
  state = shown;
  menu.Show();
  baseInfo.text = GetBaseInfo();
  RedrawButtons();
}

void PoliticsMenu::Hide() {
  menu.Hide();
  state = nullptr;
  ClearButtons();
}

std::string PoliticsMenu::GetBaseInfo() const {
  AState* shown = state.get();
  auto* reich = Reich::instance();
  if (!shown || !reich) return {};
  Character* governor = shown->governor.get();
  // The border is read by the kind of state shown; one that is neither Dystopia nor Utopia reads
  // as closed.
  const bool borderOpen = (dynamic_cast<Dystopia*>(shown) && reich->IsBorderWithDystopiaOpened()) ||
                          (dynamic_cast<Utopia*>(shown) && reich->IsBorderWithUtopiaOpened());
  // War outranks cooperation: a state at war reads as war even with a cooperationRate of 7.
  // Without war, exactly 5.0 already counts as friendly.
  const char* relations = reich->IsInWarWith(shown)        ? "ui_politics_relations_war"
                          : shown->cooperationRate >= 5.0f ? "ui_politics_relations_friendly"
                                                           : "ui_politics_relations_neutral";
  return Line("ui_politics_governor", governor ? governor->GetSelfName() : std::string()) +
         Line("ui_politics_borderline",
              L(borderOpen ? "ui_politics_borderline_opened" : "ui_politics_borderline_closed")) +
         Line("ui_politics_relations", L(relations)) +
         Line("ui_politics_energy", Extensions::ToText(shown->energy) + " " + L("ui_hexInfo_energy_mw"));
}

void PoliticsMenu::AddButton(const std::string& key, PoliticalAction action) {
  PoliticalActionButton& button = buttons.emplace_back();
  button.Initialize(state.get(), key, std::move(action));
}

void PoliticsMenu::CreateButtons() {
  AState* shown = state.get();
  auto* reich = Reich::instance();
  if (!shown || !reich) return;
  const int today = AState::Today();
  if (reich->IsInWarWith(shown)) AddButton("FinishWar", [this](AState* s) { FinishWar(s); });
  // Concern is first voiced once the week is nearly out; after that it only needs its breath back.
  if (!ableToExpressConcern && today > concernOpensAfterDay) ableToExpressConcern = canExpressConcern = true;
  // ableToExpressConcern stays set once a day after 6 has been seen, so the line above cannot hand
  // the concern back during its cool-down; ConcernCoolDown does that.
  if (canExpressConcern) AddButton("ExpressConcern", [this](AState* s) { ExpressConcern(s); });
  // After a request on day 4, day 6 gives 2 and no button; day 7 gives 3 and the button returns if
  // our energy is 3 or less. dayAskedEnergy starts at 0, so the first request can come on day 3.
  if (reich->energy <= energyAskedBelow && today - dayAskedEnergy >= daysBetweenEnergyRequests)
    AddButton("AskEnergy", [this](AState* s) { AskEnergy(s); });
}

void PoliticsMenu::RedrawButtons() {
  ClearButtons();
  CreateButtons();
}

void PoliticsMenu::ClickButton(size_t index) {
  if (index >= buttons.size() || !state) return;
  // The rebuilt list replaces the pressed button, so it is pressed from a copy.
  const PoliticalActionButton pressed = buttons[index];
  pressed.Click(state.get());
  if (!menu.shown) return;
  baseInfo.text = GetBaseInfo();  // a war ended reads as ended at once
  RedrawButtons();
}

std::vector<AState*> PoliticsMenu::Neighbours() {
  std::vector<AState*> neighbours;
  // Looked up, never made: a scene without them has no one to talk to.
  auto& runtime = engine::Runtime::Current();
  for (AState* s : {static_cast<AState*>(runtime.FindObjectOfType<Utopia>()),
                    static_cast<AState*>(runtime.FindObjectOfType<Dystopia>())})
    if (s) neighbours.push_back(s);
  return neighbours;
}

void PoliticsMenu::ShowNext() {
  const auto neighbours = Neighbours();
  if (neighbours.empty()) return;
  // A closed menu searches for null, which the list never holds, so the first neighbour is taken.
  // With two neighbours, the first leads to the second and the second wraps round to the first.
  auto at = std::find(neighbours.begin(), neighbours.end(), menu.shown ? state.get() : nullptr);
  Show(at == neighbours.end() || ++at == neighbours.end() ? neighbours.front() : *at);
}

void PoliticsMenu::Relabel() {
  if (!menu.shown || !state) return;
  baseInfo.text = GetBaseInfo();
  RedrawButtons();
}

void PoliticsMenu::FinishWar(AState* enemy) {
  if (auto* reich = Reich::instance()) enemy->StopWar(reich);
}

void PoliticsMenu::ExpressConcern(AState*) {
  // Cleared at once, so the redraw that follows the click already leaves the button out.
  canExpressConcern = false;
  StartRoutine(ConcernCoolDown());
}

engine::Routine PoliticsMenu::ConcernCoolDown() {
  co_await engine::WaitForSeconds{concernCoolDown};
  canExpressConcern = true;
  // A ruler who waits at the open menu sees his concern come back.
  if (menu.shown) RedrawButtons();
}

void PoliticsMenu::AskEnergy(AState* enemy) {
  // Noted before the request is made, so the redraw after the click counts zero days and drops the
  // button.
  dayAskedEnergy = AState::Today();
  if (auto* reich = Reich::instance()) enemy->OnAskedEnergyRoutine(reich);
}

}  // namespace game
