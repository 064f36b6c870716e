#pragma once

namespace engine {
class Templates;
}

namespace game {

// The recipes of the war: the tank and the floating damage number.
void RegisterUnitTemplates(engine::Templates& templates);

}  // namespace game
