/*
 * Ties a unit to its hex and carries out its moves. MakeTurn has CanMove and IsBusy approve the
 * request, spends a turn, declares war if the hex belongs to a state still at peace, and then
 * either strikes the occupant or takes the hex and steps in. ResetTurns, started by each accepted
 * move, later gives the turns back.
 */
#include "game/units/Unit.h"

#include "engine/Log.h"
#include "game/core/LevelController.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/state/AState.h"
#include "game/state/Reich.h"
#include "game/units/Solider.h"

namespace game {

void Unit::OnBuilt(Hex* newHex) {
  hex = newHex;
  if (newHex) {
    newHex->buildable = this;
    state = newHex->state;
  }
  turnsLeftToday = turnsPerDay;
  sprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

bool Unit::CanMove(const Hex* target) const {
  if (!target || !hex || turnsLeftToday <= 0 || target == hex) return false;
  // Soldiers do not wade into the sea: a step there would pave it and declare war on the fish.
  if (target->reliefType != ReliefType::Plain) return false;
  if (!target->buildable) {
    // A building on its way owns its hex already: it would find a soldier there.
    if (target->builders) return false;
    const Map* map = AState::FindMap();
    // Without a map there are no walls to ask about, and the step is allowed.
    return !map || map->CanMoveWallCheck(hex, target);
  }
  // An occupied hex can be entered just as an attack: soldier against soldier, on a hex of another
  // state.
  return dynamic_cast<const Solider*>(this) && dynamic_cast<const Solider*>(target->buildable) &&
         target->state != state;
}

bool Unit::CanAttack(const Hex* target) const {
  const auto* occupant = target ? dynamic_cast<const Solider*>(target->buildable) : nullptr;
  return occupant && occupant->state != state;
}

TurnUnitResult Unit::MakeTurn(Hex* target) {
  // CanMove also rejects a null target and a unit without a hex, so both can be used freely below.
  if (!CanMove(target) || IsBusy()) return TurnUnitResult::None;
  --turnsLeftToday;
  HideCanMoveLabel();
  lastDayMoved = AState::Today();
  StartRoutine(ResetTurns());
  const engine::Vec3 from = hex->Position();
  if (target->state != state) {
    AState* owner = target->state;
    if (owner && state && !owner->IsInWarWith(state)) state->StartWar(owner);
    if (dynamic_cast<Solider*>(this) && CanAttack(target)) {
      StartAttack(target);
      FaceToward(from, target->Position());
      return TurnUnitResult::Attack;
    }
    // A foreign hex changes hands before the unit is placed on it; a move within the unit's own
    // state skips this whole block.
    target->SetData(state, ReliefType::Plain);
  }
  if (!target->SetUnit(this)) return TurnUnitResult::None;
  target->CheckNeighborsSurrounded();
  // The unit already stands on the target, so the facing is judged from where it came.
  FaceToward(from, target->Position());
  return TurnUnitResult::Move;
}

void Unit::CheckMovementDirection(const Hex* target) {
  if (target && hex) FaceToward(gameObject().WorldPosition(), target->Position());
}

void Unit::FaceToward(engine::Vec3 from, engine::Vec3 to) {
  if (!sprite) sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  const bool toTheLeft = to.x < from.x;
  // Equal x counts as not left, so a straight vertical move faces the unit right.
  sprite->flipX = defaultDirection == 1 ? toTheLeft : !toTheLeft;
}

engine::Routine Unit::ResetTurns() {
  // Real seconds pass even with the game clock stopped. The day is checked every 4 s, and the
  // routine starts itself again until the day is later than that of the last move.
  co_await engine::WaitForSecondsRealtime{4};
  if (lastDayMoved < AState::Today()) {
    turnsLeftToday = turnsPerDay;
    ShowCanMoveLabel();
  } else {
    StartRoutine(ResetTurns());
  }
}

void Unit::ShowCanMoveLabel() {
  // The icon is for the player's units: for a state that is not the Reich, or none at all, the
  // cast gives null.
  if (!canPlayerMove || !dynamic_cast<Reich*>(state)) return;
  if (label) {
    label->SetActive(true);
    return;
  }
  auto* controller = engine::Runtime::Current().FindObjectOfType<LevelController>();
  // Made once as a child of the unit, so it travels along, and afterwards just switched on and
  // off.
  label = &gameObject().scene().CreateObject("ShowCanMoveLabel", &gameObject());
  label->transform.localPosition = {0, labelHeight, 0};
  auto* icon = label->AddComponent<engine::SpriteRenderer>();
  icon->sprite = controller ? controller->unitCanTurnIcon : std::string("unit_can_turn");
  icon->sortingOrder = labelSortingOrder;
}

void Unit::HideCanMoveLabel() {
  if (label) label->SetActive(false);
}

}  // namespace game
