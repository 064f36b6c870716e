/*
 * Keeps a house's capacity, tenants and ecology cost in step with its state. OnBuilt adds the
 * house to the state's totals and list, and OnDemolish takes the same amounts back. In between,
 * tenants move in and out by random draws, and their number sets the daily waste that is spread
 * over the state's dumpsters.
 */
#include "game/buildings/House.h"

#include <algorithm>
#include <cmath>

#include "game/buildings/Dumpster.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"

namespace game {

void House::OnBuilt(Hex* newHex) {
  Building::OnBuilt(newHex);
  if (!state) return;
  state->ecology -= ecologyCost;
  if (state->society) {
    state->society->maxPeopleAvailable += capacity;
    // Only a Reich sees the notice, and not on day 1, so the starting city's houses go up without
    // one. The lambda keeps its own copy of the number.
    if (dynamic_cast<Reich*>(state) && AState::Today() > 1)
      if (auto* ui = LevelUI::instance())
        ui->ShowInformationBoard([room = state->society->maxPeopleAvailable] {
          return Localization::GetLocalized("information_maxAvailablePeopleIncreased") + " " + std::to_string(room);
        });
  }
  state->houses.push_back(this);
}

void House::OnDemolish() {
  // Set even without a state, so GenerateWasteForDay stops at once.
  demolished_ = true;
  if (!state) return;
  if (state->society) {
    state->society->maxPeopleAvailable -= capacity;
    // The evicted are simply gone: no board, no recount of the other houses.
    state->society->population -= tenants;
  }
  state->ecology += ecologyCost;
  std::erase(state->houses, this);
}

void House::OnDestroy() {
  Building::OnDestroy();
  if (gameObject().scene().IsUnloading() || !state) return;
  // A house already removed by OnDemolish is simply not found, so erasing twice does no harm.
  std::erase(state->houses, this);
}

std::string House::GetDescription() {
  return Localization::GetLocalized("ui_hexInfo_capacity") + ": " + std::to_string(capacity) + "\n" +
         Localization::GetLocalized("ui_hexInfo_tenants") + ": " + std::to_string(tenants) + "\n" +
         Localization::GetLocalized("ui_hexInfo_serviceCost") + ": " + std::to_string(serviceCost);
}

// Returns how many moved in, not how many are left. With capacity 15, 12 tenants and n = 10, three
// places are free, so 0 to 3 move in.
int House::AddRandomTenantsAndReturnLeft(int n) {
  const int a = engine::Runtime::Current().random.Range(0, std::min(n, FreePlace()) + 1);
  tenants += a;
  return a;
}

// Takes n with either sign and returns the change as a negative number: with 5 tenants and n = 8,
// the result lies between -5 and 0.
int House::RemoveRandomTenantsAndReturnLeft(int n) {
  n = std::abs(n);
  const int a = engine::Runtime::Current().random.Range(0, std::min(tenants, n) + 1);
  tenants -= a;
  return -a;
}

// The sign of n picks the direction, and the result is the signed change in tenants.
int House::RecalculateTenantsAndReturnRemains(int n) {
  return n < 0 ? RemoveRandomTenantsAndReturnLeft(-n) : AddRandomTenantsAndReturnLeft(n);
}

// Also true when population and tenants are both zero.
bool House::IsAllStatePopulationLivesHere() const {
  return state && state->society && state->society->Population() == tenants;
}

void House::GenerateWasteForDay() {
  if (demolished_ || !state) return;
  const float amount =
      state->wastePerPersonPerDay * static_cast<float>(tenants) * engine::Runtime::Current().random.Range(0.88f, 1.22f);
  AddDump(amount);
}

void House::AddDump(float amount) {
  Map* map = AState::FindMap();
  if (!map || !state) return;
  // Waste goes to the dumpsters in map order; what finds no room is dropped.
  for (Dumpster* dumpster : map->GetBuildings<Dumpster>(state)) {
    if (amount <= 0) break;
    // volume is the room still left: of 5 units of waste, a dumpster with 3 left takes 3 and
    // passes on 2.
    const float taken = std::min(amount, dumpster->volume);
    dumpster->volume = std::max(0.0f, dumpster->volume - taken);
    amount -= taken;
  }
}

// The surcharge grows with the square root of the day: on day 9 it is drawn between 0 and 9, for a
// price of 65 to 74.
int House::GetPrice() {
  const double d = AState::Today();
  return static_cast<int>(65 + engine::Runtime::Current().random.Range(0.0f, static_cast<float>(std::sqrt(d) + 6)));
}

// The object shows the dark windows, so it is switched on when the light goes off.
void House::DisableLight() {
  if (unlightedWindows) unlightedWindows->SetActive(true);
}

void House::EnableLight() {
  if (unlightedWindows) unlightedWindows->SetActive(false);
}

}  // namespace game
