/*
 * Picks one computer move for a soldier by trying choices in a fixed order: blow up, strike a
 * neighbour, take an empty enemy hex, step toward the enemy's centre. Each search returns null
 * when it finds nothing, and AITurn hands the final choice to Unit::MakeTurn, which can still
 * refuse it. AITurn calls Body first because the const searches read `solider` without looking it
 * up.
 */
#include "game/units/SoliderAI.h"

#include "engine/Log.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/state/AState.h"
#include "game/units/Solider.h"
#include "game/units/Tank.h"

namespace game {

void SoliderAI::Start() { solider = gameObject().GetComponent<Solider>(); }

Solider* SoliderAI::Body() {
  if (!solider) solider = gameObject().GetComponent<Solider>();
  return solider;
}

void SoliderAI::AITurn(AState* enemy) {
  Solider* self = Body();
  Map* map = AState::FindMap();
  if (!self || !map || !self->IsOnMap()) return;
  const std::vector<Hex*> neighbours = map->GetNeighbors(self->hex);
  // The tests run left to right, so the dice are rolled just for a soldier that can explode and
  // has 3 health or less.
  if (self->canExplode && self->health <= 3 && engine::Runtime::Current().random.Range(0, 2) == 0) {
    if (auto* tank = dynamic_cast<Tank*>(self))
      tank->Explode(neighbours);
    else
      Explode(neighbours);
    return;
  }
  Hex* target = SearchEnemyNeighbor(neighbours);
  // A find that CanMove accepts passes both checks untouched; a missing or unreachable one gives
  // way to the next search.
  if (ShallTryAnotherTarget(target)) target = SearchEnemyHexNeighbor(neighbours, enemy);
  if (ShallTryAnotherTarget(target)) target = GetEnemyCenter(enemy);
  if (target) self->MakeTurn(target);
}

void SoliderAI::Explode(const std::vector<Hex*>& neighbours) {
  if (Solider* self = Body()) self->Blast(neighbours, explosionDamage);
}

Hex* SoliderAI::SearchEnemyNeighbor(const std::vector<Hex*>& neighbours) const {
  const AState* own = solider ? solider->state : nullptr;
  // The first match wins, so the order of the neighbours decides between several foreign soldiers.
  for (Hex* hex : neighbours)
    if (dynamic_cast<Solider*>(hex->buildable) && hex->state != own) return hex;
  return nullptr;
}

bool SoliderAI::ShallTryAnotherTarget(const Hex* target) const {
  return !target || !solider || !solider->CanMove(target);
}

Hex* SoliderAI::SearchEnemyHexNeighbor(const std::vector<Hex*>& neighbours, const AState* enemy) const {
  for (Hex* hex : neighbours)
    if (hex->state == enemy && hex->IsEmpty()) return hex;
  return nullptr;
}

Hex* SoliderAI::GetEnemyCenter(const AState* enemy) const {
  Map* map = AState::FindMap();
  if (!map || !solider || !solider->hex) return nullptr;
  const Hex* centre = map->GetCenterX(enemy, enemyCenterRow, 0, false);
  if (!centre) {
    engine::Log::Warning("SoliderAI: no centre of the enemy to march to; " + gameObject().name + " holds its position");
    return nullptr;
  }
  // Columns alone are compared: from column 4 toward 9 the step is East, while an equal column
  // counts as West.
  const HexDirection way = solider->hex->column < centre->column ? HexDirection::East : HexDirection::West;
  Hex* next = map->GetNeighbor(solider->hex, way);
  return next && !next->buildable ? next : nullptr;
}

}  // namespace game
