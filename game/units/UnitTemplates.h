#pragma once

namespace engine {
class Templates;
class TemplateValues;
}  // namespace engine

namespace game {

class Solider;

// The recipes of the war: the tank and the floating damage number.
void RegisterUnitTemplates(engine::Templates& templates);
// A fighting unit's designer values: health, damage, explosions, upkeep, turns, facing.
void ApplySoliderValues(Solider& unit, const engine::TemplateValues& values);

}  // namespace game
