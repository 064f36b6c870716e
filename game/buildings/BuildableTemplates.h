#pragma once
#include <string>

namespace game {

// What a template puts on a hex. A hex must know it before it makes a copy: a
// building reserves and needs a free hex, a wall needs a hex without a wall.
enum class TemplateKind { Other, Building, Wall, Unit };

namespace BuildableTemplates {
void SetKind(const std::string& templateName, TemplateKind kind);
TemplateKind KindOf(const std::string& templateName);
}  // namespace BuildableTemplates

}  // namespace game
